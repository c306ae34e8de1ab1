"""The Desert sort-by-type game: five cacti that rock in a round bed of sand, two lizards and two snakes
that wriggle and hop on a warm rock, the sand bed, the rock, the shadow under a thing on the sand,
and the things' skeletons."""

from common.files import assets, write
from common.house import OUTLINE, PLUM, WHITE
from common.lively import HOP, ROCK, SWIM, Drawing, write_things
from common.svg import circle, document, ellipse, outlined, path, shaded_outlined, tube

from .palette import shades

SCALE = 0.7
SAND_BED, SAND_SHADE = "#e8c98e", "#d3ae70"
ROCK_BASE = "#d9875a"
PINK, YELLOW = "#ff7fb0", "#ffe14d"
LIZARDS = {"green": ("#7ccf3c", "#f7e35a"), "orange": ("#ff8a3c", "#ffd27a"), "blue": ("#4fa3e0", "#d4f0ff")}
SNAKES = {"yellow": ("#f2c230", "#ff8a3c"), "purple": ("#a87aff", "#f5d6ff")}
LIZARD_EYE, SNAKE_EYE = (32, 96, 11), (60, 68, 10)


def spines(points):
    """Little white spines, two short strokes each."""
    return [path(" ".join(f"M{x - 4} {y - 4} L{x} {y} L{x + 4} {y - 4}" for x, y in points), stroke=WHITE, width=3)]


def flower(x, y, colour, r=9):
    return [*(circle(x + dx, y + dy, r, colour, PLUM, 4) for dx, dy in ((-r, 0), (r, 0), (0, -r), (0, r))),
            circle(x, y, r * 0.7, YELLOW, PLUM, 3)]


def saguaro(base, bloom=PINK):
    """The tall cactus with two arms held up, a flower of `bloom` on its top."""
    s = shades(base)
    trunk = "M68 168 V50 C68 20 112 20 112 50 V168 Z"
    return [
        *tube("M74 122 H50 C42 122 40 116 40 108 V74", s.shadow, 26),
        *tube("M106 104 H130 C138 104 140 98 140 90 V58", s.shadow, 26),
        *shaded_outlined(trunk, s.base, s.shadow, (76, 40), 0.86, [
            path("M80 44 V160 M100 44 V160", stroke=s.shadow, width=4),
            path("M76 52 Q78 36 90 32", stroke=s.light, width=6),
            *spines([(74, 70), (106, 88), (74, 118), (106, 140), (90, 100)]),
        ]),
        *flower(90, 26, bloom, 7),
    ]


def barrel(base):
    """The round ribbed cactus with a flower on its crown."""
    s = shades(base)
    body = "M34 118 C34 80 58 62 90 62 C122 62 146 80 146 118 C146 150 124 166 90 166 C56 166 34 150 34 118 Z"
    return [
        *shaded_outlined(body, s.base, s.shadow, (60, 80), 0.88, [
            path("M62 70 Q50 118 64 160 M90 64 V166 M118 70 Q130 118 116 160", stroke=s.shadow, width=4),
            path("M50 98 Q54 80 70 72", stroke=s.light, width=7),
            *spines([(62, 100), (90, 92), (118, 100), (76, 136), (104, 136)]),
        ]),
        *flower(90, 60, PINK),
    ]


def paddle(cx, cy, rx, ry, angle, s):
    return [ellipse(cx, cy, rx, ry, s.base, PLUM, OUTLINE, angle=angle),
            ellipse(cx - rx * 0.3, cy - ry * 0.3, rx * 0.3, ry * 0.25, s.light, angle=angle)]


def prickly_pear(base):
    """Flat round paddles growing out of one another, a yellow flower on top."""
    s = shades(base)
    return [
        *paddle(52, 80, 26, 32, -28, s),
        *paddle(130, 70, 24, 30, 22, s),
        *paddle(90, 124, 42, 46, 0, s),
        path("M70 118 Q90 128 110 118", stroke=s.shadow, width=4),
        *spines([(72, 100), (108, 104), (90, 140), (52, 78), (128, 68), (76, 150), (104, 152)]),
        *flower(130, 38, YELLOW, 8),
    ]


def cluster(base):
    """Three short round columns side by side."""
    s = shades(base)
    columns = [(60, 84, 22), (120, 96, 22), (90, 62, 26)]
    made = []
    for x, top, half in columns:
        d = f"M{x - half} 166 V{top + half} C{x - half} {top - 4} {x + half} {top - 4} {x + half} {top + half} V166 Z"
        made += shaded_outlined(d, s.base, s.shadow, (x - half / 2, top + 10), 0.84, [
            path(f"M{x} {top + 8} V162", stroke=s.shadow, width=4),
            *spines([(x - 10, top + 40), (x + 10, top + 70)]),
        ])
    return made + flower(90, 58, PINK, 6)


def eye(x, y, r=11):
    return [circle(x, y, r, WHITE, PLUM, 4), circle(x - r * 0.25, y + r * 0.1, r * 0.5, PLUM),
            circle(x - r * 0.4, y - r * 0.2, r * 0.18, WHITE)]


def lizard(base, spots):
    """A lizard seen from the side, looking left, its tail curled up behind it."""
    s = shades(base)
    legs = [ellipse(x, 134, 10, 14, s.shadow, PLUM, OUTLINE, angle=a) for x, a in ((62, 20), (116, -20))]
    return [
        *tube("M130 116 C162 120 176 100 168 82 C162 70 148 74 152 86", s.shadow, 16),
        *legs,
        *shaded_outlined("M40 112 C40 92 70 88 100 92 C124 95 140 104 140 116 C140 128 118 132 96 132 "
                         "C70 132 40 130 40 112 Z", s.base, s.shadow, (70, 96), 0.86,
                         [*(circle(x, y, 6, spots) for x, y in ((72, 104), (96, 100), (118, 108)))]),
        ellipse(34, 104, 28, 20, s.base, PLUM, OUTLINE),
        path("M12 110 Q22 116 32 112", stroke=PLUM, width=4),
        *eye(*LIZARD_EYE),
        *(ellipse(x, 150, 10, 14, s.base, PLUM, OUTLINE, angle=a) for x, a in ((48, 30), (130, -30))),
    ]


def snake(base, stripe):
    """A snake lying in a loop, its head raised on the left with a forked tongue."""
    s = shades(base)
    body = "M150 150 C130 172 62 172 46 150 C30 128 62 116 96 122 C128 128 150 110 136 90"
    return [
        *tube(body, s.base, 30),
        path(body, stroke=stripe, width=8),
        path("M40 76 L26 70 M40 76 L28 84", stroke="#e8455a", width=4),
        *shaded_outlined("M38 78 C38 58 56 48 76 52 C96 56 100 74 92 88 C84 100 48 98 38 78 Z", s.base, s.shadow,
                         (56, 60), 0.88),
        *eye(*SNAKE_EYE),
        ellipse(82, 82, 6, 4, "#ff9db5", fill_opacity=0.7),
        circle(150, 152, 16, s.base),
        *tube("M136 90 C128 78 118 84 124 92", s.base, 22),
    ]


def sand_bed():
    """A round bed of darker sand with a rim of pebbles, 3.9 x 2.2 units, seen a little from above."""
    pebbles = [(40, 110, 10), (90, 52, 9), (190, 30, 10), (290, 52, 9), (350, 110, 10), (300, 178, 11),
               (190, 196, 10), (80, 178, 11)]
    return document(390, 220, [
        ellipse(195, 114, 186, 98, SAND_BED, PLUM, 5),
        ellipse(195, 110, 150, 72, "#eed6a4"),
        *(ellipse(x, y, r, r * 0.7, SAND_SHADE, PLUM, 3) for x, y, r in pebbles),
    ])


def warm_rock():
    """A big flat rock warmed by the sun, 3.8 x 1.7 units."""
    rock = "M10 150 C4 96 30 40 100 28 C170 16 250 20 310 34 C360 46 376 100 370 150 Q190 170 10 150 Z"
    s = shades(ROCK_BASE)
    return document(380, 170, shaded_outlined(rock, s.base, s.shadow, (120, 30), 0.9, [
        path("M40 60 C90 40 180 34 260 40", stroke=s.light, width=10),
        path("M120 100 L140 124 L132 146 M270 80 L256 110", stroke=s.shadow, width=5),
    ]))



def things():
    """Each thing's name with its drawing and its motion."""
    return {
        "saguaro": Drawing(saguaro("#4caf50"), ROCK),
        "saguaro-light": Drawing(saguaro("#7cc25a", YELLOW), ROCK),
        "barrel-cactus": Drawing(barrel("#6cc24a"), ROCK),
        "prickly-pear": Drawing(prickly_pear("#3fae8a"), ROCK),
        "cactus-cluster": Drawing(cluster("#8bc34a"), ROCK),
        **{f"lizard-{name}": Drawing(lizard(base, spots), SWIM, (LIZARD_EYE,), base)
           for name, (base, spots) in LIZARDS.items()},
        **{f"snake-{name}": Drawing(snake(base, stripe), HOP, (SNAKE_EYE,), base)
           for name, (base, stripe) in SNAKES.items()},
    }


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "desert" / "sort-types"
    for name, text in (("sand-bed", sand_bed()), ("warm-rock", warm_rock())):
        write(art / f"sort-types-desert-{name}.svg", text)
    write_things(out, "desert", things(), SCALE)
