"""The five loads a camel carries, drawn in a 180 × 180 box centred on (90, 90). Each load is a list of
parts; the shelf picture shows all of them, the camel draws each part in a slot of its own. `k`
thickens every line, for the smaller copies drawn on the camel."""

from common.house import OUTLINE, PLUM
from common.marks import mark
from common.svg import circle, ellipse, outlined, path, shaded, tube

from .palette import BROWN, ROPE, ROPE_LIGHT, TASSEL_LIGHT

SIZE = 180


class Part:
    """One part of a load: its name, its elements, and whether it looks the same in every colour."""

    def __init__(self, name, elements, shared=False):
        self.name = name
        self.elements = elements
        self.shared = shared


def _cord(d, k, colour=ROPE):
    """A rope: a plum line with a narrower coloured line on top."""
    return tube(d, colour, 5 * k, 3 * k)


def hat(c, kind, k):
    body = "M34 148 L52 58 Q54 48 64 48 L116 48 Q126 48 128 58 L146 148 Q148 160 136 160 L44 160 Q32 160 34 148 Z"
    fez = [
        path(body, fill=c.base),
        path("M104 48 L116 48 Q126 48 128 58 L146 148 Q148 160 136 160 L116 160 Z", fill=c.shadow),
        path("M38 132 L142 132 L146 148 Q148 160 136 160 L44 160 Q32 160 34 148 Z", fill=c.deep),
        path("M62 64 L50 120", stroke=c.light, width=9 * k),
        path("M38 132 L142 132", stroke=PLUM, width=5 * k),
        outlined(body, "none", OUTLINE * k),
        ellipse(90, 50, 36, 8, fill=c.light, stroke=PLUM, width=5 * k),
        *mark(kind, 90, 95, 24, outline=5 * k),
    ]
    tassel = [
        *_cord("M90 48 C110 38 130 42 138 60 C142 70 143 82 142 94", k, BROWN),
        outlined("M134 100 Q142 92 150 100 L155 128 Q142 136 129 128 Z", BROWN, 5 * k),
        path("M142 100 L142 126", stroke=TASSEL_LIGHT, width=3 * k),
        circle(142, 97, 7, fill=BROWN, stroke=PLUM, width=4 * k),
    ]
    return [Part("main", fez), Part("tassel", tassel, shared=True)]


def rug(c, kind, k):
    body = "M40 58 L146 58 A18 33 0 0 1 146 124 L40 124 Z"
    roll = [
        path(body, fill=c.base),
        path("M40 106 L160 106 Q158 120 146 124 L40 124 Z", fill=c.shadow),
        path("M52 58 L60 58 L60 124 L52 124 Z M146 58 L154 60 L154 122 L146 124 Z", fill=c.deep),
        path("M66 68 L140 68", stroke=c.light, width=7 * k),
        *[part for y in (72, 84, 96, 108) for part in (
            path(f"M163 {y} L175 {y}", stroke=PLUM, width=8 * k),
            path(f"M163 {y} L175 {y}", stroke=c.light, width=3 * k))],
        outlined(body, "none", OUTLINE * k),
        ellipse(40, 91, 18, 33, fill=c.shadow, stroke=PLUM, width=OUTLINE * k),
        ellipse(40, 91, 11, 21, fill=c.base, stroke=PLUM, width=4 * k),
        ellipse(40, 91, 4, 9, fill=c.deep, stroke=PLUM, width=3 * k),
        *mark(kind, 102, 91, 21, outline=5 * k),
    ]
    ties = [part for x in (72, 132) for part in _cord(f"M{x} 54 Q{x + 5} 91 {x} 128", k)]
    return [Part("main", roll), Part("ties", ties, shared=True)]


def _apple(c, cx, cy, r, k):
    def p(x, y):
        return f"{cx + x * r:.1f} {cy + y * r:.1f}"
    d = (f"M{p(0, -0.62)} C{p(0.3, -0.95)} {p(1.02, -0.85)} {p(1.02, -0.15)} "
         f"C{p(1.02, 0.6)} {p(0.5, 1.0)} {p(0, 0.88)} C{p(-0.5, 1.0)} {p(-1.02, 0.6)} {p(-1.02, -0.15)} "
         f"C{p(-1.02, -0.85)} {p(-0.3, -0.95)} {p(0, -0.62)} Z")
    stem = f"M{p(0, -0.6)} Q{p(0.02, -0.9)} {p(0.2, -1.05)}"
    return [
        *_cord(stem, k * 0.8, BROWN),
        *shaded(d, c.base, c.shadow, (cx - 0.45 * r, cy - 0.45 * r), 0.84),
        path(f"M{p(-0.62, -0.38)} Q{p(-0.7, -0.05)} {p(-0.5, 0.22)}", stroke=c.light, width=7 * k),
        outlined(d, "none", OUTLINE * k),
    ]


def apples(c, kind, k):
    pile = [*_apple(c, 54, 124, 35, k), *_apple(c, 126, 124, 35, k), *_apple(c, 90, 78, 38, k),
            *mark(kind, 90, 84, 20, outline=5 * k)]
    return [Part("main", pile)]


def basket(c, kind, k):
    handle = "M42 80 C42 18 138 18 138 80"
    body = "M32 90 L148 90 L138 148 Q136 160 122 160 L58 160 Q44 160 42 148 Z"
    rim = "M24 80 Q24 72 32 72 L148 72 Q156 72 156 80 L156 88 Q156 96 148 96 L32 96 Q24 96 24 88 Z"
    weave = [path(f"M{x} 98 L{x + (x - 90) * 0.08:.1f} 156", stroke=c.deep, width=4 * k) for x in (62, 90, 118)]
    weave += [path(f"M{36 + (y - 96) * 0.16:.1f} {y} L{144 - (y - 96) * 0.16:.1f} {y}", stroke=c.deep, width=4 * k)
              for y in (118, 140)]
    parts = [
        path(handle, stroke=PLUM, width=20 * k),
        path(handle, stroke=c.base, width=9 * k),
        path("M52 56 C56 36 72 28 86 27", stroke=c.light, width=4 * k),
        *shaded(body, c.base, c.shadow, (60, 96), 0.84),
        *weave,
        outlined(body, "none", OUTLINE * k),
        outlined(rim, c.base, OUTLINE * k),
        path("M36 80 L120 80", stroke=c.light, width=6 * k),
        *mark(kind, 90, 126, 21, outline=5 * k),
    ]
    return [Part("main", parts)]


def bag(c, kind, k):
    top = "M66 44 C62 26 78 18 90 28 C102 18 118 26 114 44 Z"
    body = "M90 52 C40 52 26 96 28 124 C30 150 52 162 90 162 C128 162 150 150 152 124 C154 96 140 52 90 52 Z"
    tie = "M64 44 Q90 54 116 44 L116 54 Q90 64 64 54 Z"
    parts = [
        *shaded(top, c.base, c.shadow, (80, 30), 0.85),
        outlined(top, "none", OUTLINE * k),
        *shaded(body, c.base, c.shadow, (64, 86), 0.86),
        path("M56 74 C44 90 42 108 44 124", stroke=c.light, width=8 * k),
        path("M78 62 Q72 80 76 94 M104 62 Q110 78 106 92", stroke=c.shadow, width=4 * k),
        outlined(body, "none", OUTLINE * k),
        *_cord("M116 50 C130 44 136 56 128 64", k),
        *_cord("M116 52 C124 62 122 76 114 80", k),
        outlined(tie, ROPE, 5 * k),
        path("M70 50 Q90 57 110 50", stroke=ROPE_LIGHT, width=3 * k),
        *mark(kind, 90, 114, 24, outline=5 * k),
    ]
    return [Part("main", parts)]


LOADS = {"hat": hat, "rug": rug, "apples": apples, "basket": basket, "bag": bag}
