"""The program's number formats for the reference scripts of tests/: IEEE
singles, the x87 extended format, decimals as the program reads them, and
the literals the generated tables are written in (mpmath)."""
import math
import struct

from mpmath import mp, mpf

FLT_MAX = mpf(2) ** 128 - mpf(2) ** 104


def single(x):
    """x rounded to IEEE single (round to nearest, ties to even; a normal
    single: the tables round no subnormal result)."""
    with mp.workprec(24):
        return +mpf(x)


def ext(x):
    """x rounded to the x87 extended format (64-bit significand)."""
    with mp.workprec(64):
        return +mpf(x)


def typed(text):
    """A decimal as the program reads it: the nearest single, subnormal ones
    included (through the C conversion; the decimals of the tables are far
    from a double rounding)."""
    return mpf(struct.unpack("f", struct.pack("f", float(text)))[0])


def reduced(degrees):
    """ReduceDegrees: the exact remainder modulo 360 from 360 on."""
    return mpf(math.fmod(float(degrees), 360.0)) if abs(degrees) >= 360 else degrees


def hexfloat(x):
    """A single as an exact C++ hexadecimal literal."""
    return float(x).hex() + "f"


def decimal(x):
    """A long double literal of 25 digits."""
    return mp.nstr(x, 25, strip_zeros=False, min_fixed=-5, max_fixed=5) + "L"
