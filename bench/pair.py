#!/usr/bin/env python3
"""Times two commands against each other in one run.

    pair.py [--runs N] [--warmup N] NAME_A INPUT_A -- CMD_A... ::: NAME_B INPUT_B -- CMD_B...

The two commands run alternately (A, B, A, B ...), each with its input file
on standard input and standard output thrown away, so both see the same
machine state. Prints the wall time of each (min / median / max) and the ratio A / B of each round's pair (min / median / max). Fails when a
run of A or B ends with a status other than 0.
"""
import os
import statistics
import sys
import time


def parse(argv):
    opts = {"runs": 30, "warmup": 3}
    while argv and argv[0].startswith("--"):
        opts[argv[0][2:]] = int(argv[1])
        argv = argv[2:]
    sep = argv.index(":::")
    sides = []
    for side in (argv[:sep], argv[sep + 1:]):
        name, infile, dashes, *cmd = side
        assert dashes == "--", "expected NAME INPUT -- CMD..."
        sides.append((name, infile, cmd))
    return opts, sides


def run_once(infile, cmd):
    """Wall seconds of one run. (Peak memory is measured apart: a spawned
    child's maxrss counts the parent's pages from before the exec.)"""
    with open(infile, "rb") as fin, open(os.devnull, "wb") as fout:
        start = time.perf_counter()
        pid = os.posix_spawnp(cmd[0], cmd, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, fin.fileno(), 0),
                                            (os.POSIX_SPAWN_DUP2, fout.fileno(), 1)])
        _, status = os.waitpid(pid, 0)
        wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd)} < {infile}: exit status {code}")
    return wall


def spread(values, fmt):
    return "/".join(fmt % v for v in (min(values), statistics.median(values), max(values)))


def main():
    opts, sides = parse(sys.argv[1:])
    for _ in range(opts["warmup"]):
        for _, infile, cmd in sides:
            run_once(infile, cmd)
    results = [[] for _ in sides]
    for _ in range(opts["runs"]):
        for walls, (_, infile, cmd) in zip(results, sides):
            walls.append(run_once(infile, cmd) * 1000)
    for walls, (name, _, _) in zip(results, sides):
        print(f"  {name}: {spread(walls, '%.2f')} ms  (min/median/max of {opts['runs']})")
    ratios = [a / b for a, b in zip(results[0], results[1])]
    print(f"  ratio {sides[0][0]} / {sides[1][0]}: {spread(ratios, '%.3f')} (min/median/max)")


if __name__ == "__main__":
    main()
