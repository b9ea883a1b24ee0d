# Generated the typed bit patterns in compound_turn_test.cpp; run: python3 tests/scene/turn_reference.py
#
# An independent working of the compound turn, written from the rules and not
# from the C++ code: cos and sin of the float angle (widened exactly) each
# rounded to float; the -sin element the exact negation; every product-sum
# started at +0 and rounded to float after each of its four terms in index
# order (the sum here is formed exactly, as a fraction, before that rounding);
# M = Rz x (Rx x Ry), Rx x Ry rounded first; a point is a row vector, v' = v x M.
import math
import struct
from fractions import Fraction


def to_float(x):
    """The float nearest to a Python float (a double), ties to even."""
    return struct.unpack('<f', struct.pack('<f', x))[0]


def float_of_fraction(q):
    """The float nearest to an exact rational, ties to even."""
    if q == 0:
        return 0.0
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    e = max(e, -126)  # subnormals share the smallest exponent
    scale = Fraction(2) ** (23 - e)
    n = a * scale
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * float(Fraction(whole) / scale)


def add_product(running, a, b):
    return float_of_fraction(Fraction(running) + Fraction(a) * Fraction(b))


def bits(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def identity():
    return [[1.0 if i == j else 0.0 for j in range(4)] for i in range(4)]


def turn(angle, cos1, sin, minus_sin, cos2):
    c = to_float(math.cos(angle))
    s = to_float(math.sin(angle))
    m = identity()
    m[cos1[0]][cos1[1]] = c
    m[sin[0]][sin[1]] = s
    m[minus_sin[0]][minus_sin[1]] = -s
    m[cos2[0]][cos2[1]] = c
    return m


def turn_x(a): return turn(a, (1, 1), (1, 2), (2, 1), (2, 2))
def turn_y(a): return turn(a, (0, 0), (2, 0), (0, 2), (2, 2))
def turn_z(a): return turn(a, (0, 0), (0, 1), (1, 0), (1, 1))


def multiply(a, b):
    p = [[0.0] * 4 for _ in range(4)]
    for i in range(4):
        for j in range(4):
            running = 0.0
            for k in range(4):
                running = add_product(running, a[i][k], b[k][j])
            p[i][j] = running
    return p


def point_times(v, m):
    out = []
    for j in range(4):
        running = 0.0
        for i in range(4):
            running = add_product(running, v[i], m[i][j])
        out.append(running)
    return out


def compound(angle):
    return multiply(turn_z(angle), multiply(turn_x(angle), turn_y(angle)))


# The cube as built, and Е (message entry 1) as built at (-75, 90, 125).
CUBE = [(-125, 125, 125), (125, 125, 125), (125, 125, -125), (-125, 125, -125),
        (-125, -125, 125), (125, -125, 125), (125, -125, -125), (-125, -125, -125)]
YE = [(x - 75, y + 90, 125) for x, y in [(0, 0), (0, 25), (20, 0), (0, 12), (10, 12), (20, 25)]]
FIGURES = [('kCube', CUBE), ('kYe', YE)]

RUNS = [(20, [1, 91, 100]), (180, [1, 100])]


def hexf(x):
    return '0x%08x' % bits(x)


def main():
    for divisor, checkpoints in RUNS:
        angle = to_float(3.14 / divisor)
        m = compound(angle)
        print('// divisor %d: angle %s (%.9g)' % (divisor, hexf(angle), angle))
        print('// compound matrix, rows 0 to 2, columns 0 to 2:')
        for i in range(3):
            print('    {%s},  // %s' % (', '.join(hexf(m[i][j]) for j in range(3)),
                                       ', '.join('%.9g' % m[i][j] for j in range(3))))
        state = [[[float(c) for c in p] + [1.0] for p in points] for _, points in FIGURES]
        for frame in range(1, checkpoints[-1] + 1):
            state = [[point_times(v, m) for v in figure] for figure in state]
            if frame not in checkpoints:
                continue
            for (name, _), figure in zip(FIGURES, state):
                for k, v in enumerate(figure):
                    print('    {%d, %s, %d, {%s}},  // %s' % (
                        frame, name, k, ', '.join(hexf(c) for c in v), ', '.join('%.9g' % c for c in v)))
        print()


if __name__ == '__main__':
    main()
