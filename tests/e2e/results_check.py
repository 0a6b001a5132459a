#!/usr/bin/env python3
"""Checks a --results file against the transcript of the same run.

Usage: results_check.py TRANSCRIPT RESULTS.csv

Each row of the CSV must be a result row of the screen, in the order shown:
the quantity as the screen labels it without blanks, and every number the
screen shows for it within half a unit of its last digit shown. Each number
of the CSV must be a single printed with %.9g, so that it reads back as
exactly that single.
"""
import csv
import re
import struct
import sys

NUMBER = re.compile(r"%?-?\d*\.\d+(?:E[+-]\d+)?")
HEADER = ["operation", "quantity", "re", "im", "modulus", "angle_deg"]


def shown(text):
    """The numbers of a screen row (those with a decimal point) and their text."""
    return [(float(t.lstrip("%")), t.lstrip("%")) for t in NUMBER.findall(text)]


def agrees(value, number):
    """The single `value` rounds to the shown text to the digits shown."""
    shown_value, text = number
    mantissa, _, exponent = text.partition("E")
    decimals = len(mantissa.partition(".")[2])
    half_unit = 0.5 * 10.0 ** (int(exponent or 0) - decimals)
    return abs(value - shown_value) <= half_unit * 1.0001


def single(field):
    """The field read back as a single; it must be that single's %.9g text."""
    value = struct.unpack("<f", struct.pack("<f", float(field)))[0]
    assert f"{value:.9g}" == field, f"{field!r} is not a single printed with %.9g"
    return value


def result_rows(lines):
    """(operation, label, text after the label) of each result row shown."""
    rows = []
    for n, line in enumerate(lines):
        m = re.match(r"^\s+(F|X\(\s*\d+\s*\)|Sh\(X\)|Ch\(X\)|Th\(X\)|J\([^)]*\)|Z\([\d ]+\))\s+=(.*)$",
                     line)
        if m:
            rest = m.group(2)
            # A free-format number that does not fit the row starts the next.
            if rest.rstrip().endswith(" j") and n + 1 < len(lines):
                rest += " " + lines[n + 1]
            rows.append((m.group(1), rest))
            continue
        for label in ("Eэ", "Aэ", "Rэ", "Xэ"):
            m = re.search(label + r" = (.*)$", line)
            if m:
                rows.append((label, m.group(1)))
    return rows


def axis_angle(rest):
    for text, angle in (("e^-j 90", -90), ("e^-j90", -90), ("e^j 90", 90), ("e^j90", 90),
                        ("e^j0", 0)):
        if rest.rstrip().endswith(text):
            return angle
    return None


def check_complex(row, label, rest, layout):
    """layout: the order of re, |im|, modulus, angle among the shown numbers."""
    re_, im, mod, angle = (single(row[k]) for k in ("re", "im", "modulus", "angle_deg"))
    numbers = shown(rest)
    fixed = axis_angle(rest)
    if fixed is not None and row["operation"] in ("1", "3"):
        # The imaginary axis: the number twice, the angle as text.
        assert re_ == 0 and angle == fixed, (label, row)
        assert agrees(abs(im), numbers[0]) and agrees(mod, numbers[1]), (label, row, rest)
    else:
        # "e ^-j 53.130" (operation 3's fourth quadrant) means an angle of -53.130.
        unsigned = -angle if re.search(r"e \^-j", rest) else angle
        values = {"re": re_, "im": abs(im), "mod": mod, "angle": unsigned}
        assert len(numbers) == len(layout), (label, rest)
        for name, number in zip(layout, numbers):
            assert agrees(values[name], number), (label, name, row, rest)
    minus = re.search(r"- j", rest) is not None
    assert (im <= 0) if minus else (im >= 0), (label, row, rest)


LAYOUTS = {
    "1": ("re", "im", "mod", "angle"),
    "3": ("re", "im", "mod", "angle"),
    "4": ("re", "im", "mod", "angle"),
    "5": ("mod", "angle", "re", "im"),
    "6": ("mod", "angle", "re", "im"),
}


def check(transcript, results):
    lines = open(transcript, encoding="utf-8").read().split("\n")
    with open(results, encoding="utf-8", newline="") as f:
        text = f.read()
    assert "\r" not in text, "line ends must be \\n"
    table = list(csv.reader(text.splitlines()))
    assert table[0] == HEADER, table[0]
    csv_rows = [dict(zip(HEADER, r)) for r in table[1:]]
    screen = result_rows(lines)
    # Operation 7 shows Eэ on two rows and Zэ on two.
    merged = []
    for label, rest in screen:
        if label in ("Aэ", "Xэ"):
            merged[-1] = (merged[-1][0], merged[-1][1], rest)
        else:
            merged.append((label, rest, None))
    assert len(merged) == len(csv_rows), f"{len(merged)} results shown, {len(csv_rows)} rows"
    for row, (label, rest, second) in zip(csv_rows, merged):
        op = row["operation"]
        if op == "7":
            name = {"Eэ": "Eэ", "Rэ": "Zэ"}[label]
            assert row["quantity"] == name, (row, label)
            if name == "Eэ":
                assert agrees(single(row["modulus"]), shown(rest)[0]), (row, rest)
                assert agrees(single(row["angle_deg"]), shown(second)[0]), (row, second)
                single(row["re"]), single(row["im"])
            else:
                assert row["modulus"] == "" and row["angle_deg"] == "", row
                assert agrees(single(row["re"]), shown(rest)[0]), (row, rest)
                assert agrees(single(row["im"]), shown(second)[0]), (row, second)
            continue
        assert row["quantity"] == label.replace(" ", ""), (row, label)
        if op == "2":
            assert row["im"] == row["modulus"] == row["angle_deg"] == "", row
            assert agrees(single(row["re"]), shown(rest)[0]), (row, rest)
        else:
            check_complex(row, label, rest, LAYOUTS[op])
    return len(csv_rows)


if __name__ == "__main__":
    try:
        n = check(sys.argv[1], sys.argv[2])
    except AssertionError as e:
        print(f"FAIL: {sys.argv[2]}: {e}")
        sys.exit(1)
    print(f"{n} rows agree with the screen")
