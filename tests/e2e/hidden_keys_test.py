#!/usr/bin/env python3
"""Hidden reads stay hidden after Ctrl+Z and fg, in a pseudo-terminal.

Two reads turn echo off: operation 7's key read in stream mode (standard
input a terminal, standard output a file) and the typed code of
`--set-access-code`. Each runs from an interactive bash in the terminal;
while the read waits, Ctrl+Z stops it (bash takes the terminal back in
`icanon echo`) and `fg` continues it. Then `stty -F` must show `-echo`
again, the keys typed next must not come back from the terminal, the run
must go on with them, and at its end the terminal must be in the modes it
started with. The keys typed before Ctrl+Z stay typed.

A signal that ends the program during such a read gives the modes back as
well: SIGTERM at the key read (stream mode's own handler: status 143) and
Ctrl+C at the hidden prompt (SIGINT, status 130).

Usage: hidden_keys_test.py /path/to/toecalc
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pexpect

BIN = os.path.abspath(sys.argv[1])
CODE = "k7Q"
WAIT = 10.0


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


def stty(tty):
    return subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True,
                          check=True).stdout.split()


def wait_until(what, pred):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        if pred():
            return
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def drain(child):
    """What the terminal has sent back so far (the echo, if any)."""
    got = ""
    while True:
        try:
            got += child.read_nonblocking(4096, timeout=0.3)
        except (pexpect.TIMEOUT, pexpect.EOF):
            return got


PROMPT = "READY> "


def stop_and_continue(shell, tty):
    """Ctrl+Z, then fg."""
    shell.send("\x1a")
    shell.expect(PROMPT)
    shell.send("fg\r")
    wait_until("echo off again after fg", lambda: "-echo" in stty(tty))
    drain(shell)  # bash's own echo of "fg" and the job

def start_shell(env):
    """An interactive bash in a fresh terminal, for job control."""
    env = dict(env, PS1=PROMPT, TERM="dumb")
    shell = pexpect.spawn("bash", ["--norc", "--noprofile", "-i"], env=env, encoding="utf-8",
                          timeout=WAIT)
    shell.expect(PROMPT)
    tty = os.readlink(f"/proc/{shell.pid}/fd/0")
    return shell, tty


def run_in_shell(shell, command):
    """Notes the terminal modes, then starts `command`."""
    shell.send("s=$(stty -g)\r")
    shell.expect(PROMPT)
    shell.send(command + "\r")


def finish_shell(shell, what, expected_status=0):
    """After `command`: its status, and whether the modes are as they were
    (a job stopped and continued ends the command line it stood in, so this
    is a command line of its own)."""
    shell.expect(PROMPT)
    shell.send('echo "status=$? same=$([ "$s" = "$(stty -g)" ] && echo yes)"; exit\r')
    shell.expect(r"status=(\d+) same=(\w*)")
    status, same = int(shell.match.group(1)), shell.match.group(2)
    shell.expect(pexpect.EOF)
    if status != expected_status:
        fail(f"{what}: exit status {status}, not {expected_status}")
    if same != "yes":
        fail(f"{what}: the terminal modes were not given back")


def stream_mode_key_read(work):
    out = os.path.join(work, "out.txt")
    child, tty = start_shell(os.environ)
    run_in_shell(child, f'TOECALC_ACCESS_CODE={CODE} "{BIN}" >"{out}"')
    wait_until("the program", lambda: "-echo" not in stty(tty))
    child.send("\r7\r\r")  # title, operation 7, the lock's blank prompt
    wait_until("the key read", lambda: "-icanon" in stty(tty))
    drain(child)  # the lines typed so far were echoed; they do not count
    stop_and_continue(child, tty)
    modes = stty(tty)
    if "-icanon" not in modes:
        fail("stream mode: line buffering came back after SIGCONT: " + " ".join(modes))
    child.send(CODE)
    wait_until("the lock to open", lambda: "-icanon" not in stty(tty))
    echoed = drain(child)
    if any(c in echoed for c in CODE):
        fail(f"stream mode: the code was echoed: {echoed!r}")
    # One branch: E = 10 at 0 degrees, J = 0, R = 5, X = 0; then the end.
    child.send("1\r10\r0\r0\r5\r0\r\r")
    finish_shell(child, "stream mode")
    with open(out, encoding="utf-8") as f:
        transcript = f.read()
    if "Eэ =   10.000 Вольт," not in transcript:
        fail("stream mode: no answer screen after the code:\n" + transcript)
    print("ok: stream mode key read hidden after SIGTSTP/SIGCONT")


def start_set_access_code(xdg):
    """--set-access-code in a shell, with its configuration under `xdg`,
    waiting at the first hidden prompt."""
    env = dict(os.environ, XDG_CONFIG_HOME=xdg)
    env.pop("TOECALC_ACCESS_CODE", None)
    child, tty = start_shell(env)
    run_in_shell(child, f'"{BIN}" --set-access-code')
    child.expect("Новый код доступа")
    wait_until("echo off", lambda: "-echo" in stty(tty))
    return child, tty


def set_access_code(work):
    child, tty = start_set_access_code(os.path.join(work, "xdg"))
    # The keys typed before Ctrl+Z count: had they been lost, the one key
    # after fg would be refused at once as too short.
    child.send(CODE[:2])
    drain(child)
    stop_and_continue(child, tty)
    child.send(CODE[2:] + "\r")
    child.expect("Повторите код доступа: ")
    if CODE in child.before:
        fail(f"--set-access-code: the code was echoed: {child.before!r}")
    child.send(CODE + "\r")
    child.expect("Код доступа сохранён")
    if CODE in child.before:
        fail(f"--set-access-code: the code was echoed: {child.before!r}")
    finish_shell(child, "--set-access-code")
    with open(os.path.join(work, "xdg", "toecalc", "config")) as f:
        config = f.read()
    if not config.startswith("access_code_hash = $argon2id$") or CODE in config:
        fail("--set-access-code: unexpected configuration " + repr(config))
    print("ok: --set-access-code hidden after SIGTSTP/SIGCONT, the keys before it kept")


def set_access_code_refusals(work):
    """A code of the wrong length is refused at its first entry; a
    directory as standard input is a read error with its cause."""
    child, _ = start_set_access_code(os.path.join(work, "xdg-short"))
    child.send("ab\r")
    child.expect("ровно из трёх символов")
    if "Повторите" in child.before:
        fail("a short code was asked for again")
    finish_shell(child, "a short code", 1)
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "xdg-dir"))
    fd = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
    try:
        got = subprocess.run([BIN, "--set-access-code"], stdin=fd, env=env, capture_output=True,
                             text=True)
    finally:
        os.close(fd)
    if got.returncode != 1 or got.stderr != "toecalc: ошибка чтения стандартного ввода: Is a directory\n":
        fail(f"a directory as input: status {got.returncode}, stderr {got.stderr!r}")
    print("ok: --set-access-code refuses a short code at once and names a read error")


def signals_end_hidden_reads(work):
    out = os.path.join(work, "out.txt")
    child, tty = start_shell(os.environ)
    run_in_shell(child, f'TOECALC_ACCESS_CODE={CODE} "{BIN}" >"{out}"')
    wait_until("the program", lambda: "-echo" not in stty(tty))
    child.send("\r7\r\r")
    wait_until("the key read", lambda: "-icanon" in stty(tty))
    program = int(subprocess.run(["pgrep", "-P", str(child.pid)], capture_output=True,
                                 text=True, check=True).stdout)
    os.kill(program, 15)
    finish_shell(child, "SIGTERM at the key read", 143)

    child, _ = start_set_access_code(os.path.join(work, "xdg-break"))
    child.send("k\x03")
    finish_shell(child, "Ctrl+C at the hidden prompt", 130)
    if os.path.exists(os.path.join(work, "xdg-break")):
        fail("Ctrl+C at the hidden prompt: a configuration was written")
    print("ok: SIGTERM and Ctrl+C during hidden reads give the terminal back")


def main():
    work = tempfile.mkdtemp(prefix="toecalc-hidden-")
    try:
        stream_mode_key_read(work)
        set_access_code(work)
        set_access_code_refusals(work)
        signals_end_hidden_reads(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
