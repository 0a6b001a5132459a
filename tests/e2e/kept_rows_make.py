#!/usr/bin/env python3
"""Writes kept_rows.txt: for each case of ordinary input (systems dominated
by their diagonal, arguments of operation 4 away from its difficult ranges,
angles below 360 degrees) the typed lines and every output row holding a
digit, as a build of the program printed them. kept_rows_test.py checks that
a build still prints exactly these rows.

Usage: kept_rows_make.py path/to/toecalc > kept_rows.txt (run once, with the
build whose rows are to be kept)."""
import os
import subprocess
import sys

CODE = "k7Q"


def cases():
    # Operation 1: exponential to algebraic, products and quotients.
    for z, a in [(2, -359.9), (2, -270), (1, -45), (3, 0), (5, 30), (1.5, 123.456),
                 (7, 180), (0.25, 359.5), (10, 89.99), (4, -135)]:
        yield [1, 1, z, a, 1]
    for sub in (3, 4, 5, 6):
        yield [1, sub, 1, 3, -4, 1, 2, -0.5, 1]
        yield [1, sub, 2, 5, 53.13, 2, 2, -120, 1]
        yield [1, sub, 2, 1e-3, 300, 1, 7e3, 2e-2, 1]
    # Operation 3: systems whose columns are dominated by their diagonal.
    yield [3, 1, 2, 4, 1, 1, 0, 5, 0, 1, -1, 3, 2, 0, 1]
    yield [3, 1, 3, 10, 0, -2, 1, 1, 0, 7, 2, 3, 2, 12, 5, 2, -3,
           -9, 2, 2, 0, 3, 1, 9, 0, 1, 1]
    yield [3, 2, 3, 10, 30, 2, -45, 1, 170, 9, 0, 1, 300, 4, 200, 2, 90,
           1, 10, 8, -60, 1, 2, 3, 359, 2, 1]
    n = 6
    row = []
    for i in range(n):
        for k in range(n):
            if i == k:
                row += [n + 2.5, 0.5 * i]
            else:
                row += [((i * 7 + k * 3) % 5 - 2) * 0.37, ((i + 2 * k) % 3 - 1) * 0.21]
        row += [i + 1, -0.5 * i]
    yield [3, 1, n] + row
    # Operation 4: algebraic and exponential arguments of ordinary size.
    for a in (0.2, -0.2, 0.5, 1, -1, 3, 10, -10, 25, 39.5, -40):
        for b in (0, 0.3, 1, -2, 3, 10, -100.5):
            yield [4, 2, a, b]
    for z, phi in [(2, 30), (1, 45), (5, -60), (3, 200), (2.5, 359)]:
        yield [4, 1, z, phi]
    # Operation 5: exponential arguments with angles below 360.
    for n in (0, 1, 2.5):
        for z, a in [(1, 0), (2, 30), (2, -45), (3, 135), (5, 200), (1.5, 359), (4, -300)]:
            yield [5, n, 1, z, a]
    # Operation 6: both directions, both forms.
    yield [6, 1, 1, 1, 1, 2, -1, 0, 3]
    yield [6, 2, 1, 1, 1, 2, -1, 0, 3]
    yield [6, 1, 2, 10, 30, 20, -45, 5, 300]
    yield [6, 2, 2, 3, 120, 4, -200, 2, 10]


def typed(case):
    """The typed lines of one case: the Enter at the title, the case, the
    last Enter (operation 7 gets its lock first)."""
    lines = [""]
    if case[0] == 7:
        lines += ["7", "", CODE] + [str(v) for v in case[1:]]
    else:
        lines += [str(v) for v in case]
    return lines + [""]


def op7_cases():
    yield [7, 3, 100, 30, 50, -60, -20, 0, 0, 1, 90, 0, 10, 10, 20, -20, 5, 0]
    yield [7, 2, 10, 359, 5, -300, 2, 170, 1, -10, 3, 4, 2, -7]


def run(binary, lines):
    env = dict(os.environ, TOECALC_ACCESS_CODE=CODE)
    out = subprocess.run([binary], input="\n".join(lines) + "\n", capture_output=True,
                         text=True, env=env, timeout=30).stdout
    # The title and the menu are not the rows kept here.
    rows = out.split("\n")
    start = next(i for i, row in enumerate(rows) if "КОД  операции" in row) + 1
    return [row for row in rows[start:] if any(ch.isdigit() for ch in row)]


def main():
    binary = sys.argv[1]
    for case in list(cases()) + list(op7_cases()):
        lines = typed(case)
        print("> " + "|".join(lines))
        for row in run(binary, lines):
            print("  " + row)


if __name__ == "__main__":
    main()
