#!/usr/bin/python3
"""Terminal figures from a pseudo-terminal of 80x30.

    pty_keys.py [--rounds R] [--keys K] PROGRAM

Starts PROGRAM (toecalc) and its pair, `cat` with the terminal in raw mode,
each on a fresh pseudo-terminal with TERM as set in the environment, R times
alternately. For toecalc it counts the bytes of the first paint (everything
written until the output has been quiet for 0.3 s) and the CPU time used
while it then waits 1 s for a key. For both it types K digits and then K
Backspaces (K at most 255, the length of a typed line), waiting for each
key's output before the next, and takes the CPU time the process used for
each kind of key (/proc/PID/schedstat, nanoseconds) and the bytes written
after each. Prints min / median / max over the rounds and the ratios of
toecalc's CPU per key to cat's.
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


def type_keys(pid, fd, key, count):
    """CPU nanoseconds per key for `count` presses of `key`, and the mean
    number of bytes written after each."""
    written = 0
    before = cpu_ns(pid)
    for _ in range(count):
        os.write(fd, key)
        written += drain(fd, 2.0, 0.003)
    return (cpu_ns(pid) - before) / count, written / count


def type_digits_and_backspaces(pid, fd, keys):
    return type_keys(pid, fd, b"7", keys), type_keys(pid, fd, b"\x7f", keys)


def measure_program(argv, keys):
    pid, fd = start(argv)
    time.sleep(0.05)  # the size is set before the program looks at it
    paint = drain(fd, 5.0, 0.3)
    idle_before = cpu_ns(pid)
    time.sleep(1.0)
    idle = cpu_ns(pid) - idle_before
    typed = type_digits_and_backspaces(pid, fd, keys)
    stop(pid, fd)
    return paint, idle, typed


def measure_cat(keys):
    pid, fd = start(["sh", "-c", "stty raw -echo; echo ready; exec cat"])
    drain(fd, 5.0, 0.2)
    typed = type_digits_and_backspaces(pid, fd, keys)
    stop(pid, fd)
    return typed


def spread(values, fmt):
    return "/".join(fmt % v for v in (min(values), statistics.median(values), max(values)))


def main():
    args = sys.argv[1:]
    rounds, keys = 5, 200
    while args and args[0].startswith("--"):
        if args[0] == "--rounds":
            rounds = int(args[1])
        elif args[0] == "--keys":
            keys = int(args[1])
        args = args[2:]
    keys = min(keys, 255)
    program = args
    paints, idles = [], []
    kinds = {"digit": 0, "Backspace": 1}
    cpu = {kind: ([], [], []) for kind in kinds}  # toecalc, cat, ratio
    written = {kind: [] for kind in kinds}
    for _ in range(rounds):
        paint, idle, typed = measure_program(program, keys)
        cat_typed = measure_cat(keys)
        paints.append(paint)
        idles.append(idle / 1e6)
        for kind, k in kinds.items():
            ours, theirs = typed[k][0], cat_typed[k][0]
            cpu[kind][0].append(ours / 1e3)
            cpu[kind][1].append(theirs / 1e3)
            cpu[kind][2].append(ours / theirs)
            written[kind].append(typed[k][1])
    term = os.environ.get("TERM", "")
    print(f"  TERM={term}, {rounds} rounds of {keys} digits, then {keys} Backspaces (min/median/max)")
    print(f"  first paint: {spread(paints, '%d')} bytes")
    print(f"  CPU while waiting 1 s for a key: {spread(idles, '%.3f')} ms")
    for kind in kinds:
        ours, theirs, ratio = cpu[kind]
        print(f"  per {kind}: {spread(written[kind], '%.1f')} bytes; CPU toecalc "
              f"{spread(ours, '%.1f')} us, cat (raw) {spread(theirs, '%.1f')} us, "
              f"ratio {spread(ratio, '%.2f')}")


if __name__ == "__main__":
    main()
