#!/usr/bin/env python3
"""Writes tests/special/bessel_reference.inc: J_n(z) to 25 digits (mpmath)
at the argument toecalc uses, for the reference test of operation 5.

The program turns the typed angle A (degrees) into radians as
theta = float(fmod(A, 360) * P / 180) (the reduction only for |A| >= 360),
each step in x87 extended precision (64-bit significand) and the result
stored as a single, with P = float(3.14159). Those steps are emulated here
bit for bit, so that the table holds the same z as the program. An argument
typed in algebraic form is the typed point x + jy itself; its Z and A (for
the screen) come from the rectangular-to-polar routine (modulus,
arctangent, quadrant adjustment with P) and back to degrees. The test checks
that the program finds the same Z, A and theta.

Usage: tests/special/bessel_reference.py > tests/special/bessel_reference.inc
"""
import os
import sys

import mpmath
from mpmath import mp, mpf, mpc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from single_floats import FLT_MAX, single, ext, typed, reduced, hexfloat, decimal  # noqa: E402







P = typed("3.14159")


def ext_div(a, b):
    with mp.workprec(64):
        return mpf(a) / mpf(b)


def ext_mul(a, b):
    with mp.workprec(64):
        return mpf(a) * mpf(b)




def radians(a_deg):
    """Store(Ext(ReduceDegrees(A)) * P / 180)."""
    return single(ext_div(ext_mul(reduced(a_deg), P), 180))


def rect_to_polar(re, im):
    """(PolarMod, PolarArg) as the program's RectToPolar stores them."""
    with mp.workprec(64):
        hypot = single(ext(mp.sqrt(ext(re * re + im * im))))
    if re == 0:
        return (abs(im), single(ext_div(P if im >= 0 else -P, 2)))
    with mp.workprec(64):
        arg = single(ext(mp.atan(abs(ext_div(im, re)))))
        if re > 0 and im < 0:
            arg = -arg
        elif re < 0 and im > 0:
            arg = single(ext(P - arg))
        elif re < 0:
            arg = single(ext(P + arg))
    return (hypot, arg)


def argument_from_rect(re, im):
    """BesselArgumentFromRect: Z = PolarMod, A = Store(PolarArg * 180 / P)."""
    mod, arg = rect_to_polar(re, im)
    return mod, single(ext_div(ext_mul(arg, 180), P))






def row(n_text, form, x_text, y_text, domain):
    n, x, y = typed(n_text), typed(x_text), typed(y_text)
    if form == "alg":
        Z, A = argument_from_rect(x, y)
    else:
        Z, A = x, y
    theta = radians(A)
    with mp.workdps(60):
        if form == "alg":
            z = mpc(x, y)
        else:
            z = mpc(Z * mp.cos(theta), Z * mp.sin(theta))
        j = mp.besselj(n, z)
        size = abs(j)
    if size > FLT_MAX * (1 + mpf("1e-5")):
        outcome = "kOverflow"
        j = mpc(0)
    elif size > FLT_MAX * (1 - mpf("1e-5")):
        return None  # too close to the edge of the single range to decide
    else:
        outcome = "kValue"
    if not domain:
        outcome += "OrBeyondDigits"
    return "{%s, %s, %s, %s, %s, %s, %s, %s, %s, %s},  // J(%s) at %s %s, %s" % (
        hexfloat(n), "true" if form == "alg" else "false", hexfloat(x), hexfloat(y),
        hexfloat(Z), hexfloat(A), hexfloat(theta), outcome,
        decimal(j.real), decimal(j.imag), n_text, x_text, y_text, form)


def cases():
    # Every direction and size of the argument up to |z| = 60, whole,
    # fractional and negative orders up to 50.
    orders = ["0", "1", "2", "5", "10", "35", "50", "-1", "-7", "-50",
              "0.5", "-0.5", "2.5", "-3.5", "20.25", "-49.5"]
    moduli = ["0.5", "1", "5", "10", "15", "20", "23", "30", "45", "60"]
    angles = ["0", "30", "45", "89", "90", "120", "180", "-180", "-60", "-90", "-135", "400"]
    for n in orders:
        for Z in moduli:
            for A in angles:
                yield (n, "exp", Z, A, True)
    # Near zeros of J on the real axis: the bound is on max(1, |J|).
    for n, Z in [("0", "2.404826"), ("1", "3.831706"), ("0", "30.63461"),
                 ("2.5", "5.763459"), ("10", "59.45"), ("0", "55.0")]:
        yield (n, "exp", Z, "0", True)
    # A negative modulus typed in exponential form, with whole orders.
    for n in ["0", "3", "-2"]:
        for A in ["0", "30", "-100"]:
            yield (n, "exp", "-7.5", A, True)
    # Algebraic input: the typed point is the argument, in every half-plane
    # and on the axes.
    for n in ["0", "1", "0.5", "-2.5", "13", "2"]:
        for x, y in [("1", "1"), ("-1", "0"), ("0.001", "1"), ("-20", "-35"),
                     ("3", "-4"), ("0", "-50"), ("-42", "42"), ("-60", "0"),
                     ("-30", "40"), ("-15", "-0.5"), ("-7.25", "3"), ("25", "0"),
                     ("-0.3", "1e-6"), ("0", "12")]:
            yield (n, "alg", x, y, True)
    # Angles of many turns: reduced modulo 360 first.
    for n in ["0", "1", "0.5", "-3"]:
        for Z in ["1", "7", "30"]:
            for A in ["360", "-725", "3600.5", "1e5", "-1e5", "1e8", "1e9", "-2.5e12", "3e38"]:
                yield (n, "exp", Z, A, True)
    # Next to the negative imaginary axis the angle stays above -90.
    for n, Z, A in [("0.5", "0.5", "-180"), ("0.5", "1", "-180"), ("1.5", "2", "-180"),
                    ("0.5", "0.5", "180"), ("2.5", "3", "-180")]:
        yield (n, "exp", Z, A, True)
    # Tiny and zero arguments, very large orders against small arguments.
    for n, Z, A in [("0", "0", "0"), ("3", "0", "17"), ("-4", "0", "0"), ("0", "1e-30", "60"),
                    ("1", "1e-30", "60"), ("50", "0.001", "10"), ("-49.5", "0.5", "0"),
                    ("-20.5", "0.01", "45"), ("-0.5", "1e-20", "0")]:
        yield (n, "exp", Z, A, True)
    # Beyond |z| = 60 or |n| = 50: the value to its digits or "Illegal
    # function call", never a wrong number; near the imaginary axis the
    # value overflows.
    for n, Z, A in [("0", "61", "0"), ("0", "70", "45"), ("1", "80", "0"), ("0", "100", "90"),
                    ("0", "100", "80"), ("5", "85", "89"), ("60", "30", "0"),
                    ("100", "60", "30"), ("-80.5", "40", "120"), ("1000", "1", "0"),
                    ("0", "95", "90"), ("0", "88", "90")]:
        yield (n, "exp", Z, A, False)


def main():
    out = sys.stdout
    out.write("// Generated by tests/special/bessel_reference.py (mpmath %s); do not edit.\n"
              % mpmath.__version__)
    out.write("// {n, algebraic, x, y, Z, A (degrees), theta (radians), outcome, Re J, Im J}\n")
    for c in cases():
        line = row(*c)
        if line is not None:
            out.write(line + "\n")


if __name__ == "__main__":
    main()
