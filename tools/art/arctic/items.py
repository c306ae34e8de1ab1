"""The food the animals are given: four kinds, each drawn in every sorting colour with its mark.

Each item is 180 x 180 units (1.8 world units); the plum outline goes on last.
"""

from common.colour import mix
from common.house import PLUM, WHITE
from common.marks import MARK_OF, mark

from common.svg import document, ellipse, outlined, path, shaded_outlined

from .palette import COLOURS, STICK, WAFER, light_of, shadow_of

SIZE = 180


def fish(base, shade, mark_name):
    light = light_of(base)
    body = ("M18 92 C24 58 58 40 94 44 C116 46 132 62 140 78 L140 106 C132 122 116 136 94 140 "
            "C58 144 24 126 18 92 Z")
    details = [
        path("M50 58 Q66 50 84 50", stroke=light, width=8),
        path("M70 68 Q58 92 70 116", stroke=PLUM, width=5),
        path("M22 100 Q28 105 34 101", stroke=PLUM, width=4),
        ellipse(46, 84, 11, 11, WHITE, PLUM, 5), ellipse(44, 85, 5.5, 5.5, PLUM), ellipse(46, 82, 2, 2, WHITE),
        *mark(mark_name, 102, 92, 24),
    ]
    return [
        outlined("M132 92 L166 56 C176 78 176 106 166 128 Z", shade),
        outlined("M60 52 C70 26 102 24 118 50 Z", shade),
        outlined("M82 134 L96 160 L108 134 Z", shade),
        *shaded_outlined(body, base, shade, (60, 44), 0.9, details),
    ]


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
    waffle = path(_waffle_lines((56, 100), (124, 100), (90, 168)), stroke=wafer_shade, width=5)
    return [
        *shaded_outlined(cone, WAFER, wafer_shade, (56, 100), 0.85, [waffle]),
        *shaded_outlined(scoop, base, shade, (52, 38), 0.9, [
            path("M52 64 Q56 44 72 34", stroke=light, width=9),
            *mark(mark_name, 92, 62, 25),
        ]),
    ]


def lolly(base, shade, mark_name):
    light = light_of(base)
    ice = "M44 62 C44 8 136 8 136 62 L136 128 Q136 138 126 138 L54 138 Q44 138 44 128 Z"
    return [
        outlined("M80 126 L100 126 L100 164 Q100 174 90 174 Q80 174 80 164 Z", STICK),
        *shaded_outlined(ice, base, shade, (44, 80), 0.88, [
            path("M58 56 L58 104", stroke=light, width=9),
            path("M60 124 L118 124", stroke=shade, width=6),
            *mark(mark_name, 92, 76, 27),
        ]),
    ]


def candy(base, shade, mark_name):
    wrapper = mix(base, WHITE, 0.35)
    wrapper_shade = mix(base, WHITE, 0.05)
    left = "M56 90 L16 56 Q8 73 16 90 Q8 107 16 124 Z"
    right = "M124 90 L164 56 Q172 73 164 90 Q172 107 164 124 Z"
    centre = "M90 46 A44 44 0 1 1 89.9 46 Z"
    return [
        outlined(left, wrapper),
        path("M22 70 L44 84 M22 110 L44 96", stroke=wrapper_shade, width=5),
        outlined(right, wrapper),
        path("M158 70 L136 84 M158 110 L136 96", stroke=wrapper_shade, width=5),
        *shaded_outlined(centre, base, shade, (62, 56), 0.88, [
            path("M62 78 Q68 62 84 56", stroke=light_of(base), width=8),
            *mark(mark_name, 90, 92, 27),
        ]),
    ]


KINDS = {"fish": fish, "ice-cream": ice_cream, "lolly": lolly, "candy": candy}


def item_shadow():
    return document(160, 60, [ellipse(80, 30, 74, 24, PLUM, fill_opacity=0.22)])


def pictures():
    """Every item picture, name to SVG text."""
    out = {}
    for kind, draw in KINDS.items():
        for colour, paint in COLOURS.items():
            out[f"arctic-{kind}-{colour}"] = document(SIZE, SIZE, draw(paint.base, paint.shadow, MARK_OF[colour]))
    out["arctic-item-shadow"] = item_shadow()
    return out
