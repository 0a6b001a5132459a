#!/usr/bin/python3
"""Sessions for comparing two builds' transcripts byte for byte.

    sessions.py DIR

Writes DIR/*.in: for every operation random sessions of typed lines (codes,
numbers in many notations, blanks, letters, numbers too large or too long),
gentle ones that keep a dialog looping, small systems of operations 2 and
3, and systems of N = 127 (well conditioned, and one of random lines). The
seeds are fixed: the same files every time. bench/same_transcripts.sh runs
two binaries over them.
"""
import os
import random
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)

# One typed line: mostly numbers in the notations people type, sometimes
# an empty line, a refused text, or a very long string of digits.
def value(r):
    k = r.random()
    if k < 0.25: return str(r.randint(-9, 9))
    if k < 0.35: return ""
    if k < 0.40: return r.choice(["12abc", "1e39", "-1e39", "1,2", "1..2", "e5", "+", "-", " ", "\t3", "1 000", "1D3", "-.5e+3", ".", "1e-50", "1e-40", "3.4028235e38", "3.4028236e38", "0.0000001", "99999.995", "&H10", "1e", "--1"])
    if k < 0.45: return "".join(r.choice("0123456789") for _ in range(r.randint(10, 300)))
    m = r.uniform(-10, 10)
    e = r.randint(-45, 39)
    v = m * 10.0 ** e if r.random() < 0.3 else r.uniform(-2000, 2000)
    fmt = r.choice(["%.6g", "%.9g", "%.3f", "%.17g", "%e", "%.1f", "%g"])
    s = fmt % v
    if r.random() < 0.1: s = " " + s + " "
    if r.random() < 0.05: s = s.replace("e", "d")
    return s

# A menu or form code (0 to hi) or any value.
def code_or_value(r, hi):
    if r.random() < 0.5: return str(r.randint(0, hi))
    return value(r)

def write(name, lines):
    """One session: the typed lines, each ended by a line end."""
    with open(os.path.join(out, name + ".in"), "w") as f:
        f.write("\n".join(lines) + "\n")

for op in range(1, 8):
    for seed in range(25):
        r = random.Random(op * 1000 + seed)
        lines = ["", str(op)]
        if op == 7:
            lines += ["", "k7Q" if seed % 5 else "abc"]
        n = 3000 if op == 1 else 400
        for _ in range(n):
            lines.append(code_or_value(r, 7) if r.random() < 0.5 else value(r))
        write(f"op{op}_{seed:02d}", lines)

# operations 2 and 3 with sane small systems of random size and values
for op in (2, 3):
    for seed in range(30):
        r = random.Random(77 + op * 100 + seed)
        n = r.randint(1, 12)
        lines = ["", str(op)]
        if op == 3: lines.append(str(r.choice([1, 2])))
        lines.append(str(n))
        per = n * n + n if op == 2 else 2 * (n * n + n)
        for _ in range(per + 5):
            lines.append(value(r) if r.random() < 0.3 else "%.7g" % r.uniform(-50, 50))
        lines.append("")
        write(f"small{op}_{seed:02d}", lines)

# N = 127, well conditioned and random-valued
for op in (2, 3):
    for seed in range(4):
        r = random.Random(555 + op * 10 + seed)
        n = 127
        lines = ["", str(op)]
        form = 1 + (seed % 2) if op == 3 else 0
        if op == 3: lines.append(str(form))
        lines.append(str(n))
        for i in range(1, n + 1):
            for j in range(1, n + 1):
                if op == 2:
                    v = r.uniform(-1, 1) + (n + 1 if i == j else 0)
                    lines.append(("%.6g" if seed < 2 else "%.9g") % v)
                elif form == 1:
                    re = r.uniform(-1, 1) + (2 * n if i == j else 0)
                    lines += ["%.6g" % re, "%.6g" % r.uniform(-1, 1)]
                else:
                    mod = r.uniform(0, 1) + (2 * n if i == j else 0)
                    if r.random() < 0.05: mod = 0
                    lines.append("%.6g" % mod)
                    if mod != 0: lines.append("%.5g" % (r.uniform(-30, 30) if i == j else r.uniform(-180, 180)))
            if op == 2: lines.append("%.6g" % r.uniform(-100, 100))
            elif form == 1: lines += ["%.6g" % r.uniform(-100, 100), "%.6g" % r.uniform(-100, 100)]
            else:
                lines.append("%.6g" % r.uniform(0, 100))
                lines.append("%.6g" % r.uniform(-180, 180))
        lines.append("")
        write(f"big{op}_{seed}", lines)
# random garbage-laden N=127 (faults or redo along the way)
for op in (2, 3):
    r = random.Random(9000 + op)
    lines = ["", str(op)] + (["1"] if op == 3 else []) + ["127"]
    for _ in range(40000):
        lines.append(value(r))
    write(f"bigrand{op}", lines)
# gentle sessions: codes and moderate values, so the dialogs loop longer
for op in (1, 4, 5, 6, 7):
    for seed in range(10):
        r = random.Random(31337 + op * 100 + seed)
        lines = ["", str(op)] + (["", "k7Q"] if op == 7 else [])
        for _ in range(3000):
            k = r.random()
            if k < 0.4: lines.append(str(r.randint(1, 6)))
            elif k < 0.45: lines.append(value(r))
            else: lines.append(r.choice(["%.4g", "%.7g", "%.2f", "%d"]) % (r.uniform(-500, 500) if r.random() < 0.8 else r.uniform(-1e6, 1e6)))
        write(f"gentle{op}_{seed}", lines)
for seed in range(10):
    r = random.Random(4242 + seed)
    lines = ["", "1"]
    for _ in range(4000):
        k = r.random()
        if k < 0.3: lines.append("")
        elif k < 0.6: lines.append(str(r.randint(1, 6)))
        else: lines.append("%.5g" % r.uniform(-300, 300))
    write(f"loop1_{seed}", lines)
