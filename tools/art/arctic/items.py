"""The food the animals are given: four kinds, each drawn in every sorting colour with its mark.

Each item is 180 x 180 units (1.8 world units); the plum outline goes on last.
"""

from common.colour import PLUM, WHITE, mix
from common.marks import MARK_OF, mark

from .palette import COLOURS, STICK, WAFER
from .svg import document, ellipse, light_of, outlined, shaded, shadow_of, stroke_line

SIZE = 180


def fish(base, shade, mark_name):
    light = light_of(base)
    body = ("M18 92 C24 58 58 40 94 44 C116 46 132 62 140 78 L140 106 C132 122 116 136 94 140 "
            "C58 144 24 126 18 92 Z")
    eye = (ellipse(46, 84, 11, 11, WHITE, outline=5) + "\n" + ellipse(44, 85, 5.5, 5.5, PLUM) + "\n"
           + ellipse(46, 82, 2, 2, WHITE))
    details = "\n".join([
        stroke_line("M50 58 Q66 50 84 50", light, 8),
        stroke_line("M70 68 Q58 92 70 116", PLUM, 5),
        stroke_line("M22 100 Q28 105 34 101", PLUM, 4),
        eye,
        *mark(mark_name, 102, 92, 24),
    ])
    return "\n".join([
        outlined("M132 92 L166 56 C176 78 176 106 166 128 Z", shade),
        outlined("M60 52 C70 26 102 24 118 50 Z", shade),
        outlined("M82 134 L96 160 L108 134 Z", shade),
        shaded(body, base, shade, (60, 44), keep=0.9, details=details),
    ])


def _waffle_lines(top_left, top_right, tip):
    """Criss-cross lines of a cone, each from one side of the triangle to the other."""
    def along(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    lines = []
    for t in (0.3, 0.6):
        # Down to the right: from the left side near the top to the right side further down.
        a, b = along(top_left, tip, t * 0.5), along(top_right, tip, min(t + 0.35, 0.92))
        c, d = along(top_right, tip, t * 0.5), along(top_left, tip, min(t + 0.35, 0.92))
        lines += [f"M{a[0]:.0f} {a[1]:.0f} L{b[0]:.0f} {b[1]:.0f}", f"M{c[0]:.0f} {c[1]:.0f} L{d[0]:.0f} {d[1]:.0f}"]
    return " ".join(lines)


def ice_cream(base, shade, mark_name):
    light = light_of(base)
    wafer_shade = shadow_of(WAFER)
    cone = "M48 94 L132 94 L94 170 Q90 178 86 170 Z"
    scoop = ("M40 96 C26 60 50 20 90 20 C130 20 154 60 140 96 C132 108 122 96 114 104 "
             "C106 112 98 100 90 108 C82 100 74 112 66 104 C58 96 48 108 40 96 Z")
    waffle = stroke_line(_waffle_lines((56, 100), (124, 100), (90, 168)), wafer_shade, 5)
    return "\n".join([
        shaded(cone, WAFER, wafer_shade, (56, 100), keep=0.85, details=waffle),
        shaded(scoop, base, shade, (52, 38), keep=0.9, details="\n".join([
            stroke_line("M52 64 Q56 44 72 34", light, 9),
            *mark(mark_name, 92, 62, 25),
        ])),
    ])


def lolly(base, shade, mark_name):
    light = light_of(base)
    ice = "M44 62 C44 8 136 8 136 62 L136 128 Q136 138 126 138 L54 138 Q44 138 44 128 Z"
    return "\n".join([
        outlined("M80 126 L100 126 L100 164 Q100 174 90 174 Q80 174 80 164 Z", STICK),
        shaded(ice, base, shade, (44, 80), keep=0.88, details="\n".join([
            stroke_line("M58 56 L58 104", light, 9),
            stroke_line("M60 124 L118 124", shade, 6),
            *mark(mark_name, 92, 76, 27),
        ])),
    ])


def candy(base, shade, mark_name):
    wrapper = mix(base, WHITE, 0.35)
    wrapper_shade = mix(base, WHITE, 0.05)
    left = "M56 90 L16 56 Q8 73 16 90 Q8 107 16 124 Z"
    right = "M124 90 L164 56 Q172 73 164 90 Q172 107 164 124 Z"
    centre = "M90 46 A44 44 0 1 1 89.9 46 Z"
    return "\n".join([
        outlined(left, wrapper),
        stroke_line("M22 70 L44 84 M22 110 L44 96", wrapper_shade, 5),
        outlined(right, wrapper),
        stroke_line("M158 70 L136 84 M158 110 L136 96", wrapper_shade, 5),
        shaded(centre, base, shade, (62, 56), keep=0.88, details="\n".join([
            stroke_line("M62 78 Q68 62 84 56", light_of(base), 8),
            *mark(mark_name, 90, 92, 27),
        ])),
    ])


KINDS = {"fish": fish, "ice-cream": ice_cream, "lolly": lolly, "candy": candy}


def item_shadow():
    return document(160, 60, ellipse(80, 30, 74, 24, PLUM, opacity=0.22))


def pictures():
    """Every item picture, name to SVG text."""
    out = {}
    for kind, draw in KINDS.items():
        for colour, paint in COLOURS.items():
            out[f"arctic-{kind}-{colour}"] = document(SIZE, SIZE, draw(paint.base, paint.shadow, MARK_OF[colour]))
    out["arctic-item-shadow"] = item_shadow()
    return out
