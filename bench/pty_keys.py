#!/usr/bin/python3
"""Terminal figures from a pseudo-terminal of 80x30.

    pty_keys.py [--rounds R] [--keys K] PROGRAM

Starts PROGRAM (toecalc) and its pair, `cat` with the terminal in raw mode,
each on a fresh pseudo-terminal with TERM as set in the environment, R times
alternately. For toecalc it counts the bytes of the first paint (everything
written until the output has been quiet for 0.3 s) and the CPU time used
while it then waits 1 s for a key. For both it types K keys, a digit and a
Backspace in turn, waiting for each key's output before the next, and takes
the CPU time the process used for them (/proc/PID/schedstat, nanoseconds)
and the bytes written after each digit. Prints min / median / max over the
rounds and the ratio of toecalc's CPU per key to cat's.
"""
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import sys
import termios
import time


def cpu_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def drain(fd, first_timeout, quiet):
    """Bytes read until `quiet` seconds pass without any (after the first)."""
    total = 0
    timeout = first_timeout
    while True:
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return total
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return total
        if not chunk:
            return total
        total += len(chunk)
        timeout = quiet


def start(argv):
    pid, fd = pty.fork()
    if pid == 0:
        try:
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 80, 0, 0))
    return pid, fd


def stop(pid, fd):
    os.kill(pid, signal.SIGTERM)
    drain(fd, 0.5, 0.05)
    os.waitpid(pid, 0)
    os.close(fd)


def type_keys(pid, fd, keys):
    """CPU nanoseconds for `keys` keys, and the bytes written after each digit."""
    digit_bytes = []
    before = cpu_ns(pid)
    for i in range(keys):
        os.write(fd, b"7" if i % 2 == 0 else b"\x7f")
        got = drain(fd, 2.0, 0.003)
        if i % 2 == 0:
            digit_bytes.append(got)
    return cpu_ns(pid) - before, digit_bytes


def measure_program(argv, keys):
    pid, fd = start(argv)
    time.sleep(0.05)  # the size is set before the program looks at it
    paint = drain(fd, 5.0, 0.3)
    idle_before = cpu_ns(pid)
    time.sleep(1.0)
    idle = cpu_ns(pid) - idle_before
    cpu, digit_bytes = type_keys(pid, fd, keys)
    stop(pid, fd)
    return paint, idle, cpu / keys, statistics.mean(digit_bytes)


def measure_cat(keys):
    pid, fd = start(["sh", "-c", "stty raw -echo; echo ready; exec cat"])
    drain(fd, 5.0, 0.2)
    cpu, _ = type_keys(pid, fd, keys)
    stop(pid, fd)
    return cpu / keys


def spread(values, fmt):
    return "/".join(fmt % v for v in (min(values), statistics.median(values), max(values)))


def main():
    args = sys.argv[1:]
    rounds, keys = 5, 400
    while args and args[0].startswith("--"):
        if args[0] == "--rounds":
            rounds = int(args[1])
        elif args[0] == "--keys":
            keys = int(args[1])
        args = args[2:]
    program = args
    paints, idles, key_cpu, digit, cat_cpu, ratios = [], [], [], [], [], []
    for _ in range(rounds):
        paint, idle, per_key, per_digit = measure_program(program, keys)
        cat_key = measure_cat(keys)
        paints.append(paint)
        idles.append(idle / 1e6)
        key_cpu.append(per_key / 1e3)
        digit.append(per_digit)
        cat_cpu.append(cat_key / 1e3)
        ratios.append(per_key / cat_key)
    term = os.environ.get("TERM", "")
    print(f"  TERM={term}, {rounds} rounds, {keys} keys a round (min/median/max)")
    print(f"  first paint: {spread(paints, '%d')} bytes")
    print(f"  CPU while waiting 1 s for a key: {spread(idles, '%.3f')} ms")
    print(f"  bytes per typed digit: {spread(digit, '%.1f')}")
    print(f"  CPU per key: toecalc {spread(key_cpu, '%.1f')} us, cat (raw) {spread(cat_cpu, '%.1f')} us")
    print(f"  ratio toecalc / cat per key: {spread(ratios, '%.2f')}")


if __name__ == "__main__":
    main()
