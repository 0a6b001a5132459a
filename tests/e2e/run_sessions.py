#!/usr/bin/env python3
"""Whole sessions in stream mode, kept as data: sessions/NAME.txt holds the
typed lines (exactly the standard input; `toecalc < sessions/NAME.txt`
replays one by hand), sessions/NAME_rows.txt the rows its transcript must
show. Each line of a rows file is one check:

    = ROW    ROW is a whole row of the transcript, below the row matched before
    + ROW    ROW is the very next row after the row matched before
    ! TEXT   TEXT appears nowhere in the transcript or on standard error
    # ...    a comment (so are empty lines)

Every session must end with status 0 and nothing on standard error. It runs
with the access code k7Q in TOECALC_ACCESS_CODE and an empty user
configuration.

Usage: run_sessions.py path/to/toecalc [sessions/NAME.txt ...]
(no session named: every session in sessions/)"""
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ACCESS_CODE = "k7Q"


def read_checks(path):
    checks = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().split("\n"), 1):
            if line == "" or line.startswith("#"):
                continue
            tag, text = line[0], line[2:]
            if tag not in "=+!" or line[1:2] not in ("", " "):
                raise SystemExit(f"{path}:{number}: not a check: {line!r}")
            checks.append((number, tag, text))
    return checks


def run(binary, typed):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, TOECALC_ACCESS_CODE=ACCESS_CODE, XDG_CONFIG_HOME=home,
                   LC_ALL="C.UTF-8")
        return subprocess.run([binary], input=typed, capture_output=True, env=env, timeout=60)


def failures_of(binary, session):
    """The checks of one session that do not hold, as lines to print."""
    rows_file = session[: -len(".txt")] + "_rows.txt"
    with open(session, "rb") as f:
        result = run(binary, f.read())
    out = result.stdout.decode("utf-8", "replace")
    err = result.stderr.decode("utf-8", "replace")
    rows = out.split("\n")
    failures = []
    if result.returncode != 0:
        failures.append(f"exit status {result.returncode}, want 0")
    if err:
        failures.append(f"standard error: {err.strip()}")
    at = -1  # the row matched last
    for number, tag, text in read_checks(rows_file):
        where = f"{os.path.basename(rows_file)}:{number}"
        if tag == "!":
            if text in out or text in err:
                failures.append(f"{where}: shown, but must not be: {text}")
        elif tag == "+":
            if at + 1 < len(rows) and rows[at + 1] == text:
                at += 1
            else:
                failures.append(f"{where}: not the next row after row {at + 1}: {text!r}")
        elif text in rows[at + 1:]:
            at = rows.index(text, at + 1)
        else:
            failures.append(f"{where}: no such row below row {at + 1}: {text!r}")
    if failures:
        failures.append("the transcript's last rows:")
        failures.extend("  | " + r for r in rows[-40:])
    return failures


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    binary = os.path.realpath(sys.argv[1])
    sessions = sys.argv[2:] or sorted(
        s for s in glob.glob(os.path.join(HERE, "sessions", "*.txt")) if not s.endswith("_rows.txt"))
    failed = 0
    for session in sessions:
        failures = failures_of(binary, session)
        name = os.path.basename(session)[: -len(".txt")]
        print(("FAIL: " if failures else "ok: ") + name)
        for line in failures:
            print("  " + line)
        failed += bool(failures)
    print(f"sessions: {len(sessions) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
