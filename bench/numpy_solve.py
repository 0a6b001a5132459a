#!/usr/bin/python3
"""The pair of an operation 2 or 3 run: numpy solving the same system.

    numpy_solve.py < opN.in

Reads the typed lines of a toecalc session from standard input, as
bench/linsys.sh writes them (the title's Enter, the operation code, for
operation 3 the form code 1, N, then every coefficient in the order the dialog
asks it), solves the system and prints X(1) to X(N). The work a user of
Python would do for the same job: import numpy, read the text, solve, print.
"""
import sys

import numpy as np


def main():
    lines = sys.stdin.read().split("\n")
    op = int(lines[1])
    pos = 2 if op == 2 else 3  # N follows the form code in operation 3
    n = int(lines[pos])
    values = np.array(lines[pos + 1:pos + 1 + (n + 1) * n * (1 if op == 2 else 2)],
                      dtype=np.float32)
    if op == 2:
        rows = values.reshape(n, n + 1)            # A(i,1..N), B(i)
        x = np.linalg.solve(rows[:, :n], rows[:, n])
    else:
        pairs = values.reshape(n, n + 1, 2)        # (A, B) for each k, then (C, D)
        z = pairs[..., 0] + 1j * pairs[..., 1]
        x = np.linalg.solve(z[:, :n], z[:, n])
    np.savetxt(sys.stdout, x.reshape(-1, 1) if op == 2 else np.column_stack([x.real, x.imag]),
               fmt="%.5e")


if __name__ == "__main__":
    main()
