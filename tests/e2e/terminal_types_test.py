#!/usr/bin/env python3
# Terminal types, on a pseudo-terminal driven by pexpect, with the program
# inside `bash -c 'stty -g >before; toecalc; echo $? >status; stty -g >after'`:
#   - a TERM that cannot show the screen (dumb, unset, unknown): status 78,
#     one line on stderr, not one byte to the terminal, settings unchanged;
#   - terminals without an alternate screen (linux, vt100) are left cleared
#     with the cursor home after a break and after a fault stop; xterm leaves
#     its alternate screen as its last act;
#   - the window-size request: a window too small at start is asked to grow
#     to 80x30, and given back its size at the end when the terminal granted
#     it (not when the user resized it later, nor when it was large enough);
#   - NO_COLOR: no black-on-white colours.
# Usage: terminal_types_test.py /path/to/toecalc
import io
import os
import shutil
import sys
import tempfile
import time

import pexpect

BIN = os.path.realpath(sys.argv[1])
WORK = tempfile.mkdtemp()
CLEAR = b"\x1b[H\x1b[J"  # clear for linux and vt100 alike
HIT_ANY_KEY = b"Hit any key to return to system"
TITLE_PROMPT = "нажмите ВВОД".encode()
END_MARK = b"@@shell-after-program@@"


def fail(what):
    print("FAIL:", what)
    shutil.rmtree(WORK, ignore_errors=True)
    sys.exit(1)


class Run:
    """The program on a pseudo-terminal of `size` (rows, columns)."""

    def __init__(self, env, size=(30, 80)):
        full = dict(os.environ, LC_ALL="C.UTF-8")
        for key, value in env.items():
            if value is None:
                full.pop(key, None)
            else:
                full[key] = value
        for name in ("status", "before", "after", "err"):
            path = os.path.join(WORK, name)
            if os.path.exists(path):
                os.remove(path)
        # The shell marks the end of the output after the program's last
        # byte: what the pty holds up to the mark is all the program wrote.
        script = ('stty -g >"$1/before"; "$0" 2>"$1/err"; echo $? >"$1/status"; '
                  f'stty -g >"$1/after"; printf %s {END_MARK.decode()}; read -r _')
        self.out = io.BytesIO()
        self.child = pexpect.spawn("bash", ["-c", script, BIN, WORK], env=full,
                                   dimensions=size, timeout=10)
        self.child.logfile_read = self.out
        self.ended = False  # the end mark was read

    def expect(self, pattern):
        try:
            self.child.expect_exact(pattern)
        except (pexpect.TIMEOUT, pexpect.EOF):
            fail(f"never saw {pattern!r}; got {self.out.getvalue()[-300:]!r}")

    def send(self, keys):
        self.child.send(keys)

    def any_key_after_report(self):
        self.expect(HIT_ANY_KEY)
        # Keys typed during the pause after the report do not count; on a
        # busy machine the pause may end later than it should, so a key
        # goes again while the program has not ended.
        time.sleep(0.8)
        for _ in range(5):
            self.send(b"x")
            try:
                self.child.expect_exact(END_MARK, timeout=2)
                self.ended = True
                return
            except pexpect.TIMEOUT:
                pass
            except pexpect.EOF:
                break
        fail(f"no key after the report ended the program; got {self.out.getvalue()[-300:]!r}")

    def finish(self):
        """Waits for the end; returns (status, bytes written, stderr).
        Reads the pty up to the shell's end mark, so that the program's
        last bytes are never judged before they have been read."""
        try:
            if not self.ended:
                self.child.expect_exact(END_MARK, timeout=20)
        except (pexpect.TIMEOUT, pexpect.EOF):
            fail(f"the program did not end; got {self.out.getvalue()[-300:]!r}")
        everything = self.out.getvalue()
        written = everything[:everything.rindex(END_MARK)]
        path = os.path.join(WORK, "status")
        self.send(b"\r")
        self.child.expect(pexpect.EOF)
        self.child.close()
        with open(os.path.join(WORK, "before")) as f1, open(os.path.join(WORK, "after")) as f2:
            if f1.read() != f2.read():
                fail("terminal settings changed")
        with open(path) as f:
            status = int(f.read())
        with open(os.path.join(WORK, "err"), encoding="utf-8") as f:
            err = f.read()
        return status, written, err


# --- A TERM that cannot show the screen.
for name, term in (("dumb", "dumb"), ("TERM unset", None), ("unknown", "no-such-terminal")):
    status, written, err = Run({"TERM": term}).finish()
    if status != 78:
        fail(f"{name}: status {status}, want 78")
    if written:
        fail(f"{name}: wrote to the terminal: {written[:200]!r}")
    if err.count("\n") != 1 or "TERM" not in err or "xterm-256color" not in err:
        fail(f"{name}: stderr {err!r}")
    print("ok:", name)


# --- How the screen is left: a break at the title, a fault stop in
# operation 2 (N = 1, A = 0, B = 1).
def break_at_title(run):
    run.expect(TITLE_PROMPT)
    run.send(b"\x03")
    run.any_key_after_report()
    return 130


def fault_in_operation_2(run):
    run.expect(TITLE_PROMPT)
    for keys, shown in ((b"\r", "КОД  операции"), (b"2\r", "N="), (b"1\r", "A( 1  1 )="),
                        (b"1E-30\r", "B( 1 )="), (b"1E30\r", "Overflow")):
        run.send(keys)
        run.expect(shown.encode())
    run.any_key_after_report()
    return 1


for term, leaves_with in (("linux", CLEAR), ("vt100", CLEAR), ("xterm-256color", b"\x1b[?1049l")):
    for way in (break_at_title, fault_in_operation_2):
        run = Run({"TERM": term})
        want = way(run)
        status, written, err = run.finish()
        if status != want:
            fail(f"{term}, {way.__name__}: status {status}, want {want}")
        tail = written[written.rindex(HIT_ANY_KEY):]
        if leaves_with not in tail:
            fail(f"{term}, {way.__name__}: does not end with {leaves_with!r}: {tail[-120:]!r}")
        if leaves_with != CLEAR and tail.endswith(CLEAR):
            fail(f"{term}: a terminal with an alternate screen was cleared")
        if way is fault_in_operation_2 and (
                err != "toecalc: работа прервана: Overflow (переполнение)"
                " — проверьте исходные данные\n"):
            fail(f"{term}: the fault is not named on stderr: {err!r}")
        print(f"ok: {term}, {way.__name__}")


# --- The window-size request.
REQUEST = b"\x1b[8;30;80t"
for name, size, grow_after, gives_back in (
        ("large enough", (30, 80), None, False),
        # A terminal answers the request at once, but a resize that lands in
        # the instant between the library's look for a pending resize and its
        # blocking read is seen only at the next key (as in any ncurses
        # program); under load that instant can be hit, so the answer comes
        # once the program waits.
        ("granted", (20, 60), 0.2, True),
        ("user resize later", (20, 60), 1.5, False)):
    run = Run({"TERM": "xterm-256color"}, size)
    if grow_after is not None:
        run.expect("Ctrl+C".encode())  # the size message says how to leave
        run.expect(REQUEST)
        time.sleep(grow_after)
        run.child.setwinsize(30, 80)
    break_at_title(run)
    status, written, _ = run.finish()
    if (REQUEST in written) != (grow_after is not None):
        fail(f"size request, {name}: request sent: {REQUEST in written}")
    if (b"\x1b[8;20;60t" in written) != gives_back:
        fail(f"size request, {name}: earlier size given back: {not gives_back}")
    print("ok: size request,", name)


# --- NO_COLOR: the terminal's own colours (any non-empty value).
for value, coloured in (("1", False), ("", True)):
    run = Run({"TERM": "xterm-256color", "NO_COLOR": value})
    break_at_title(run)
    _, written, _ = run.finish()
    if (b"107m" in written) != coloured:
        fail(f"NO_COLOR={value!r}: white background {'missing' if coloured else 'used'}")
    print(f"ok: NO_COLOR={value!r}")

shutil.rmtree(WORK, ignore_errors=True)
print("PASS: terminal types")
