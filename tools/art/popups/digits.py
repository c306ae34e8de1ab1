"""The numerals of the gate, drawn as thick round strokes (the pictures carry no text): a chunky,
plain hand a grown-up reads at a glance. Each digit is 100 x 140, the operators 90 x 90."""

from common.house import PLUM
from common.svg import document, path

DIGIT_WIDTH, DIGIT_HEIGHT = 100, 140
OPERATOR = 90
STROKE = 20

# The middle line of each numeral in its 100 x 140 box.
STROKES = {
    0: "M50 18 C30 18 24 44 24 70 C24 96 30 122 50 122 C70 122 76 96 76 70 C76 44 70 18 50 18 Z",
    1: "M30 40 L54 18 V122",
    2: "M26 42 C26 26 38 18 50 18 C64 18 76 28 76 44 C76 64 56 80 26 122 H78",
    3: "M26 30 C32 22 40 18 50 18 C66 18 76 28 76 42 C76 58 64 68 46 68 C66 68 78 78 78 94 "
       "C78 112 64 122 50 122 C38 122 30 118 24 110",
    4: "M62 122 V18 L22 88 H80",
    5: "M74 18 H34 L28 66 C36 60 44 58 52 58 C68 58 78 72 78 90 C78 110 66 122 48 122 C38 122 30 118 24 110",
    6: "M70 24 C64 20 58 18 52 18 C34 18 24 40 24 74 C24 104 36 122 52 122 C68 122 78 108 78 92 "
       "C78 74 66 64 52 64 C38 64 28 72 24 84",
    7: "M22 18 H78 L42 122",
    8: "M50 66 C36 66 28 58 28 42 C28 28 38 18 50 18 C62 18 72 28 72 42 C72 58 64 66 50 66 "
       "C34 66 24 78 24 94 C24 110 36 122 50 122 C64 122 76 110 76 94 C76 78 66 66 50 66 Z",
    9: "M30 116 C36 120 42 122 48 122 C66 122 76 100 76 66 C76 36 64 18 48 18 C32 18 22 32 22 48 "
       "C22 66 34 76 48 76 C62 76 72 68 76 56",
}


def digit(n):
    return document(DIGIT_WIDTH, DIGIT_HEIGHT, [path(STROKES[n], stroke=PLUM, width=STROKE)])


def plus():
    return document(OPERATOR, OPERATOR, [path("M45 18 V72 M18 45 H72", stroke=PLUM, width=STROKE - 2)])


def equals():
    return document(OPERATOR, OPERATOR, [path("M20 32 H70 M20 60 H70", stroke=PLUM, width=STROKE - 2)])


def pictures():
    out = {f"gate-digit-{n}": digit(n) for n in STROKES}
    out["gate-plus"], out["gate-equals"] = plus(), equals()
    return out
