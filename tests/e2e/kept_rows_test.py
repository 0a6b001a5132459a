#!/usr/bin/env python3
"""Ordinary input keeps its rows: every case of kept_rows.txt (written by
kept_rows_make.py with an earlier build) typed into this build must print
exactly the rows kept there, digit for digit.

Usage: kept_rows_test.py path/to/toecalc"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kept_rows_make  # noqa: E402


def read_table(path):
    table = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if line.startswith("> "):
                table.append((line[2:].split("|"), []))
            elif line.startswith("  "):
                table[-1][1].append(line[2:])
    return table


def main():
    binary = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    failures = 0
    for lines, rows in read_table(os.path.join(here, "kept_rows.txt")):
        got = kept_rows_make.run(binary, lines)
        if got != rows:
            failures += 1
            print("FAIL: " + "|".join(lines))
            for want, have in zip(rows, got):
                if want != have:
                    print("  want: " + want + "\n  got:  " + have)
                    break
            else:
                print(f"  {len(rows)} rows wanted, {len(got)} printed")
    if failures:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
