#!/usr/bin/env python3
"""Checks a --steps file against the transcript and the --results file of the
same run.

Usage: steps_check.py TRANSCRIPT RESULTS.csv STEPS.md

- A heading for each result of an operation that shows its steps, in the
  order shown, under the result's quantity.
- Every number of the result's screen row appears in its steps with the
  digits the screen shows.
- Each step listed in CHECKS reproduces its value from the values put in:
  to the digits shown, the error of every number put in carried through.
"""
import csv
import math
import re
import sys

from results_check import result_rows, shown

DEG = 0.017453279346227646
P = 3.1415901184082031

# Operations whose results come with their steps.
WITH_STEPS = {"1", "2", "3", "4", "5", "6", "7"}

HEADING = re.compile(r"^## Операция (\d+): (.+)$")
# A number of a formula: "-1.5", "2", "1.745328 \cdot 10^{-2}"; not an
# exponent or an index ("^{2}", "_{1}"). A minus sign belongs to the number
# only where it touches it ("(-3)"), not as an operator ("180 - 56.3").
TEX_NUMBER = re.compile(
    r"(?<![\w.^])(?<!\^\{)(?<!_\{)(-?)(\d+(?:\.\d+)?)(?:\s*\\cdot\s*10\^\{(-?\d+)\})?")


def tex_numbers(text):
    """(value, half a unit of its last digit) of each number of a formula; a
    whole number written without a decimal point is exact."""
    out = []
    for m in TEX_NUMBER.finditer(text):
        sign, digits, exponent = m.group(1), m.group(2), int(m.group(3) or 0)
        decimals = len(digits.partition(".")[2])
        value = float(sign + digits) * 10.0 ** exponent
        half = 0.5 * 10.0 ** (exponent - decimals) if "." in digits else 0.0
        out.append((value, half))
    return out


NUM = r"-?\d+(?:\.\d+)?(?:\s*\\cdot\s*10\^\{-?\d+\})?"
TEX_COMPLEX = re.compile(r"(" + NUM + r") ([+-]) j\\,(" + NUM + r")")


def tex_complexes(text):
    """(re, half unit, im, half unit) of each "re + j\\,im" of a formula."""
    out = []
    for m in TEX_COMPLEX.finditer(text):
        (re_, re_half), = tex_numbers(m.group(1))
        (im, im_half), = tex_numbers(m.group(3))
        out.append((re_, re_half, -im if m.group(2) == "-" else im, im_half))
    return out


def screen_tex(text):
    """A screen number ("9.99999E-01", ".5", "-0.500") as the steps write it."""
    mantissa, _, exponent = text.partition("E")
    if mantissa.startswith("."):
        mantissa = "0" + mantissa
    if mantissa.startswith("-."):
        mantissa = "-0" + mantissa[1:]
    e = int(exponent or 0)
    return mantissa if e == 0 else f"{mantissa} \\cdot 10^{{{e}}}"


def read_steps(path):
    """[(operation, quantity, [(caption, formula chain)])] in file order."""
    groups = []
    caption = ""
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    assert "\r" not in text, "line ends must be \\n"
    assert text.startswith("# Ход решения\n"), "no title"
    for line in text.split("\n"):
        m = HEADING.match(line)
        if m:
            groups.append((m.group(1), m.group(2), []))
        elif line.startswith("$$"):
            assert line.endswith("$$") and groups, line
            groups[-1][2].append((caption, line[2:-2]))
        elif line:
            caption = line
    return groups


def sq(x):
    return x * x


def branch_terms(n, sign):
    """The sum of (a b + sign c d) over the groups of four, plus the last."""
    return sum(n[k] * n[k + 1] + sign * n[k + 2] * n[k + 3] for k in range(0, len(n) - 1, 4)) + n[-1]


# (operation, the start of the formula, the value from the numbers put in).
CHECKS = [
    ("*", r"\\mathrm\{DEG\} = ", lambda n: n[0] / n[1]),
    ("*", r"A' = |.*' = .* \\operatorname\{mod\} 360", lambda n: math.fmod(n[0], 360)),
    ("1", r"\\varphi = A \\cdot", lambda n: n[0] * n[1]),
    ("1", r"a = Z \\cos", lambda n: n[0] * math.cos(n[1])),
    ("1", r"b = Z \\sin", lambda n: n[0] * math.sin(n[1])),
    ("*", r"[XY]_\{\d\} = M_\{\d\} \\cos", lambda n: n[0] * math.cos(n[1] * n[2])),
    ("*", r"[XY]_\{\d\} = M_\{\d\} \\sin", lambda n: n[0] * math.sin(n[1] * n[2])),
    ("1", r"a = X_\{1\} \+ X_\{2\}", lambda n: n[0] + n[1]),
    ("1", r"b = Y_\{1\} \+ Y_\{2\}", lambda n: n[0] + n[1]),
    ("1", r"a = X_\{1\} - X_\{2\}", lambda n: n[0] - n[1]),
    ("1", r"b = Y_\{1\} - Y_\{2\}", lambda n: n[0] - n[1]),
    ("1", r"D = X_\{2\}\^\{2\}", lambda n: sq(n[0]) + sq(n[1])),
    ("1", r"a = \\frac\{X_\{1\} X_\{2\} \+", lambda n: (n[0] * n[1] + n[2] * n[3]) / n[4]),
    ("1", r"b = \\frac\{Y_\{1\} X_\{2\} -", lambda n: (n[0] * n[1] - n[2] * n[3]) / n[4]),
    ("1", r"a = X_\{1\} X_\{2\} -", lambda n: n[0] * n[1] - n[2] * n[3]),
    ("1", r"b = Y_\{1\} X_\{2\} \+", lambda n: n[0] * n[1] + n[2] * n[3]),
    ("*", r"\|.*\| = \\sqrt\{", lambda n: math.hypot(n[0], n[1])),
    ("2", r"r = \\sqrt", lambda n: math.hypot(n[0], n[1])),
    ("2", r"c = \\frac", lambda n: n[0] / n[1]),
    ("2", r"s = -\\frac", lambda n: -n[0] / n[1]),
    # Up to 6 equations: the numbers put in (beyond, the value alone).
    ("2", r"x_\{\d+\} = \\frac\{b.* = \\frac\{[-\d(]",
     lambda n: (n[0] - sum(n[k] * n[k + 1] for k in range(1, len(n) - 1, 2))) / n[-1]),
    # The singularity test's bound, 4 N 2^-24 T ("-24" is read as 24).
    ("23", r"4 N \\cdot 2\^\{-24\}", lambda n: n[0] * n[1] * n[2] ** -n[3] * n[4]),
    ("5", r"\|Z\| = -Z = ", lambda n: -n[0]),
    ("5", r"A\^\{\\circ\} \+ 180 = ", lambda n: n[0] + n[1]),
    ("5", r"A = A\^\{\\circ\}", lambda n: n[0] * n[1] / n[2]),
    ("5", r"\\operatorname\{Re\} z = Z \\cos A", lambda n: n[0] * math.cos(n[1])),
    ("5", r"\\operatorname\{Im\} z = Z \\sin A", lambda n: n[0] * math.sin(n[1])),
    ("5", r"\\operatorname\{Re\} q = ", lambda n: (sq(n[0]) - sq(n[1])) / n[2]),
    ("5", r"\\operatorname\{Im\} q = ", lambda n: -n[0] * n[1] / n[2]),
    ("5", r"\\ln\|F\| = v", lambda n: n[0] * math.log(n[1] / n[2]) - math.lgamma(n[3] + n[4])),
    ("5", r"M = e", lambda n: math.exp(n[0] + math.log(n[1]))),
    ("5", r"M = -e", lambda n: -math.exp(n[0] + math.log(n[1]))),
    ("5", r"J' = ", lambda n: n[0] * (n[1] * math.cos(n[2]) - n[3] * math.sin(n[4])) / n[5]),
    ("5", r"J'' = ", lambda n: n[0] * (n[1] * math.sin(n[2]) + n[3] * math.cos(n[4])) / n[5]),
    ("7", r"Z_\{\d+\} = \\sqrt", lambda n: math.hypot(n[0], n[1])),
    ("7", r"G_\{\d+\} = ", lambda n: n[0] / sq(n[1])),
    ("7", r"B_\{\d+\} = ", lambda n: -n[0] / sq(n[1])),
    ("7", r"E'_\{\d+\} = ", lambda n: n[0] * math.cos(n[1])),
    ("7", r"E''_\{\d+\} = ", lambda n: n[0] * math.sin(n[1])),
    ("7", r"\\Sigma J' = ", lambda n: sum(n[k] * math.cos(n[k + 1]) for k in range(0, len(n), 2))),
    ("7", r"\\Sigma J'' = ", lambda n: sum(n[k] * math.sin(n[k + 1]) for k in range(0, len(n), 2))),
    ("7", r"\\Sigma' = ", lambda n: branch_terms(n, -1)),
    ("7", r"\\Sigma'' = ", lambda n: branch_terms(n, 1)),
    ("7", r"[GB] = \\sum", sum),
    ("7", r"D = G\^\{2\}", lambda n: sq(n[0]) + sq(n[1])),
    ("7", r"E'_\{\\text\{э\}\} = ", lambda n: (n[0] * n[1] + n[2] * n[3]) / n[4]),
    ("7", r"E''_\{\\text\{э\}\} = ", lambda n: (n[0] * n[1] - n[2] * n[3]) / n[4]),
    ("7", r"R_\{\\text\{э\}\} = ", lambda n: n[0] / n[1]),
    ("7", r"X_\{\\text\{э\}\} = ", lambda n: -n[0] / n[1]),
    ("6", r"[RX]_\{\d+\} = Z_\{\d+\} \\cos", lambda n: n[0] * math.cos(n[1] * n[2])),
    ("6", r"[RX]_\{\d+\} = Z_\{\d+\} \\sin", lambda n: n[0] * math.sin(n[1] * n[2])),
    ("6", r"P_\{r\} = ", lambda n: n[0] * n[1] - n[2] * n[3]),
    ("6", r"P_\{i\} = ", lambda n: n[0] * n[1] + n[2] * n[3]),
    ("6", r"S_\{[ri]\} = ", lambda n: n[0] + n[1] + n[2]),
    ("6", r"(Q|D(_\{\d\})?) = ", lambda n: sq(n[0]) + sq(n[1])),
    ("6", r"\\operatorname\{Re\} [YZ]_\{\d+\} = \\frac\{P", lambda n: (n[0] * n[1] + n[2] * n[3]) / n[4]),
    ("6", r"\\operatorname\{Im\} [YZ]_\{\d+\} = \\frac\{P", lambda n: (n[0] * n[1] - n[2] * n[3]) / n[4]),
    ("6", r"\\operatorname\{Re\} [YZ]_\{\d+\} = \\frac\{[R\\]", lambda n: n[0] / n[1]),
    ("6", r"\\operatorname\{Im\} [YZ]_\{\d+\} = -\\frac", lambda n: -n[0] / n[1]),
    ("4", r"a = Z \\cos", lambda n: n[0] * math.cos(n[1] * n[2] / n[3])),
    ("4", r"b = Z \\sin", lambda n: n[0] * math.sin(n[1] * n[2] / n[3])),
    ("4", r"e\^\{a\} = ", lambda n: math.exp(n[0])),
    ("4", r"e\^\{-a\} = ", lambda n: n[0] / n[1]),
    ("4", r"\\cos b = ", lambda n: math.cos(n[0])),
    ("4", r"\\sin b = ", lambda n: math.sin(n[0])),
    ("4", r"\\operatorname\{sh\} a = ", lambda n: math.sinh(n[0])),
    ("4", r"\\operatorname\{ch\} a = ", lambda n: math.cosh(n[0])),
    ("4", r"[CS]_\{[ri]\} = [^=]* \+ [^=]* = ", lambda n: n[0] * n[1] + n[2] * n[3]),
    ("4", r"[CS]_\{[ri]\} = [^=]* - [^=]* = ", lambda n: n[0] * n[1] - n[2] * n[3]),
    ("4", r"\\operatorname\{(Re|Im)\} \\operatorname\{(sh|ch)\} X = \\frac", lambda n: n[0] / n[1]),
    ("4", r"\\operatorname\{(Re|Im)\} \\operatorname\{(sh|ch)\} X = \\operatorname",
     lambda n: n[0] * n[1]),
    ("4", r"D = ", lambda n: sq(n[0]) + sq(n[1])),
    ("4", r"\\operatorname\{Re\} \\operatorname\{th\} X = \\frac\{S",
     lambda n: (n[0] * n[1] + n[2] * n[3]) / n[4]),
    ("4", r"\\operatorname\{Im\} \\operatorname\{th\} X = \\frac\{S",
     lambda n: (n[0] * n[1] - n[2] * n[3]) / n[4]),
    ("4", r"\\operatorname\{(Re|Im)\} \\operatorname\{th\} X = \\frac\{\\(sh|sin)",
     lambda n: n[0] * n[1] / n[2]),
    ("4", r"\\operatorname\{Im\} \\operatorname\{th\} X = 4",
     lambda n: n[0] * n[1] * n[2] * math.exp(n[3] * abs(n[4]))),
    ("13", r"\\varphi' = \\frac\{\\operatorname\{arctg\}",
     lambda n: math.atan(abs(n[0] / n[1])) / n[2]),
    ("*", r"\\varphi' = \\operatorname\{arctg\}", lambda n: math.atan(abs(n[0] / n[1]))),
    ("*", r"\\varphi = \\varphi' = ", lambda n: n[0]),
    # The minus sign of "-56.3" put in for -phi' is the number's own.
    ("*", r"\\varphi = -\\varphi' = ", lambda n: n[0]),
    ("*", r"\\varphi = (180|P) - \\varphi' = ", lambda n: n[0] - n[1]),
    ("*", r"\\varphi = (180|P) \+ \\varphi' = ", lambda n: n[0] + n[1]),
    ("*", r"\\varphi = \\frac\{P\}\{2\} = ", lambda n: n[0] / n[1]),
    ("*", r"\\varphi = -\\frac\{P\}\{2\} = ", lambda n: -n[0] / n[1]),
    ("*", r"\\varphi\^\{\\circ\} = \\frac\{\\varphi\}\{\\mathrm\{DEG\}\} = [^+-]*$",
     lambda n: n[0] / n[1]),
    ("*", r"\\varphi\^\{\\circ\} = .* \+ 360 = ", lambda n: n[0] / n[1] + 360),
    ("*", r"\\varphi\^\{\\circ\} = .* - 360 = ", lambda n: n[0] / n[1] - 360),
]


def reproduces(f, args, value):
    """f of the numbers put in gives the value shown, within the digits shown
    of each, the error of every input carried through."""
    inputs = [v for v, _ in args]
    expected = f(inputs)
    slack = value[1] + 1e-7 * abs(expected)
    for i, (v, half) in enumerate(args):
        moved = list(inputs)
        for step in (half, -half):
            moved[i] = v + step
            try:
                slack += abs(f(moved) - expected) / 2
            except (ZeroDivisionError, ValueError):
                pass
    return abs(expected - value[0]) <= slack * 1.0001, expected


def back_substitution(z):
    """(b - the sum of a_k X_k) / a_kk, from b, the pairs a_k X_k and a_kk."""
    top = z[0] - sum(z[k] * z[k + 1] for k in range(1, len(z) - 1, 2))
    return top / z[-1]


# Steps of complex values: (operation, the start of the formula, the value).
COMPLEX_CHECKS = [
    ("3", r"m_\{\d+\} = ", lambda z: z[0] / z[1]),
    ("3", r"X_\{\d+\} = \\frac\{b", back_substitution),
]


def complex_reproduces(f, args, value):
    """As reproduces(), for each part of a complex value."""
    inputs = [complex(a[0], a[2]) for a in args]
    expected = f(inputs)
    slack_re = value[1] + 1e-7 * abs(expected)
    slack_im = value[3] + 1e-7 * abs(expected)
    for i, (re_, re_half, im, im_half) in enumerate(args):
        for step in (complex(re_half, 0), complex(-re_half, 0), complex(0, im_half), complex(0, -im_half)):
            moved = list(inputs)
            moved[i] = inputs[i] + step
            try:
                change = f(moved) - expected
            except ZeroDivisionError:
                continue
            slack_re += abs(change.real) / 2
            slack_im += abs(change.imag) / 2
    ok = (abs(expected.real - value[0]) <= slack_re * 1.0001 and
          abs(expected.imag - value[2]) <= slack_im * 1.0001)
    return ok, expected


def check_step(op, caption, chain):
    """The value of a step in CHECKS from its numbers; True if one applied."""
    for where, start, f in COMPLEX_CHECKS:
        if where != op or not re.match(start, chain):
            continue
        parts = chain.split(" = ")
        args, value = tex_complexes(parts[-2]), tex_complexes(parts[-1])
        if not args:
            return False  # a large system: the value without the numbers put in
        assert len(value) == 1, (caption, chain)
        ok, expected = complex_reproduces(f, args, value[0])
        assert ok, f"{caption} {chain}: the numbers put in give {expected!r}"
        return True
    for where, start, f in CHECKS:
        if (where != "*" and op not in where) or not re.match(start, chain):
            continue
        parts = chain.split(" = ")
        args, value = tex_numbers(parts[-2]), tex_numbers(parts[-1])
        assert len(value) == 1, (caption, chain)
        ok, expected = reproduces(f, args, value[0])
        assert ok, f"{caption} {chain}: the numbers put in give {expected!r}"
        return True
    return False


def check(transcript, results, steps):
    lines = open(transcript, encoding="utf-8").read().split("\n")
    with open(results, encoding="utf-8", newline="") as f:
        rows = [r for r in csv.DictReader(f)]
    merged = []  # operation 7 shows each of its results on two rows
    for label, rest in result_rows(lines):
        if label in ("Aэ", "Xэ"):
            merged[-1] = (merged[-1][0], merged[-1][1] + " " + rest)
        else:
            merged.append((label, rest))
    assert len(merged) == len(rows), (len(merged), len(rows))
    wanted = [(r, m) for r, m in zip(rows, merged) if r["operation"] in WITH_STEPS]
    groups = read_steps(steps)
    # A system that cannot be solved has its steps under X, and no result.
    unsolved = [g for g in groups if g[1] == "X" and g[0] in ("2", "3")]
    assert not unsolved or (len(unsolved) == 1 and not wanted), "steps of an unsolved system beside results"
    groups = [g for g in groups if g not in unsolved]
    assert [(g[0], g[1]) for g in groups] == [(r["operation"], r["quantity"]) for r, _ in wanted], (
        [g[:2] for g in groups], [(r["operation"], r["quantity"]) for r, _ in wanted])
    checked = 0
    for op, _, group in unsolved:
        checked += sum(check_step(op, caption, chain) for caption, chain in group)
    for (op, quantity, group), (_, (label, rest)) in zip(groups, wanted):
        text = "\n".join(chain for _, chain in group)
        for _, number in shown(rest):
            assert screen_tex(number) in text, f"{quantity}: {number} of the screen not in its steps"
        for caption, chain in group:
            checked += check_step(op, caption, chain)
    return len(groups), checked


if __name__ == "__main__":
    # One or more sessions, each as its transcript, results and steps files.
    args = sys.argv[1:]
    if not args or len(args) % 3:
        sys.exit("usage: steps_check.py TRANSCRIPT RESULTS STEPS [TRANSCRIPT RESULTS STEPS ...]")
    for at in range(0, len(args), 3):
        transcript, results, steps = args[at:at + 3]
        try:
            groups, checked = check(transcript, results, steps)
        except AssertionError as e:
            print(f"FAIL: {steps}: {e}")
            sys.exit(1)
        print(f"{steps}: {groups} results with steps, {checked} steps reproduced")
