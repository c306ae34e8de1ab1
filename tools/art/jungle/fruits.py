"""The jungle fruits the child feeds to the frogs: bananas, a mango, berries and a pineapple, each in
every frog colour with that colour's small badge in the lower right corner."""

from common.house import OUTLINE, PLUM
from common.marks import MARK_OF, badge
from common.svg import centred, circle, ellipse, group, num, path, tube

from .palette import JUNGLE_BROWN, WOOD

SIZE = 180
BADGE_AT = (52, 54)
BADGE_RADIUS = 27


def _shaded_path(d, shades, cx, cy, inset=0.9):
    """An outlined path in the base shade over its own shadow, the base shrunk towards a point a
    little up and left of (cx, cy) so that the shadow shows along the lower right edge."""
    shrink = f"translate({num(cx - 4)} {num(cy - 5)}) scale({num(inset)}) translate({num(-cx)} {num(-cy)})"
    return [path(d, shades.shadow), path(d, shades.base, transform=shrink), path(d, stroke=PLUM, width=OUTLINE)]


def _banana(angle, shades):
    d = "M 4 -4 C -50 6 -82 52 -60 100 C -57 108 -48 107 -49 98 C -40 62 -16 30 16 16 Z"
    return group([
        *_shaded_path(d, shades, -28, 40, 0.88),
        path("M -10 10 C -46 22 -64 52 -58 84", stroke=shades.light, width=6),
        ellipse(-55, 102, 6, 5, JUNGLE_BROWN, PLUM, 4),
    ], f"rotate({num(angle)})")


def bananas(shades):
    return [group([*(_banana(angle, shades) for angle in (28, 2, -24)), *tube("M -4 -2 L 6 -22", WOOD.light, 6, 5)],
                  "translate(30 -62)")]


def mango(shades):
    d = "M -66 22 C -74 -30 -14 -66 36 -52 C 72 -42 74 -2 54 30 C 34 62 -54 70 -66 22 Z"
    return [*_shaded_path(d, shades, -4, 0), ellipse(-30, -22, 18, 10, shades.light, angle=-30),
            *tube("M 40 -50 Q 46 -62 58 -68", WOOD.light, 5, 4.5)]


def _berry(cx, cy, shades):
    return [circle(cx, cy, 25, shades.shadow), circle(cx - 3, cy - 3, 21, shades.base),
            circle(cx - 9, cy - 10, 6, shades.light), circle(cx, cy, 25, "none", PLUM, OUTLINE)]


def berries(shades):
    centres = ((-44, -16), (4, -20), (50, -14), (-22, 22), (26, 20), (0, 58))
    return [*tube("M 2 -42 Q 4 -62 18 -74", WOOD.light, 5, 4.5),
            *(shape for x, y in centres for shape in _berry(x, y, shades))]


def pineapple(shades):
    leaves = []
    for angle, length in ((-48, 50), (48, 50), (-22, 64), (22, 64), (0, 76)):
        d = f"M -15 0 Q -18 {num(-length * 0.6)} 0 {-length} Q 18 {num(-length * 0.6)} 15 0 Z"
        leaves.append(group([path(d, shades.deep, PLUM, OUTLINE),
                             path(f"M 0 -4 L 0 {num(-length * 0.7)}", stroke=shades.shadow, width=3)],
                            f"translate(0 -30) rotate({angle})"))
    body = [ellipse(0, 24, 50, 62, shades.shadow), ellipse(-5, 19, 44, 56, shades.base)]
    for row, y in enumerate((-12, 10, 32, 54)):
        for x in ((-30, -10, 10, 30) if row % 2 == 0 else (-20, 0, 20)):
            body.append(path(f"M {x - 7} {y - 4} L {x} {y + 3} L {x + 7} {y - 4}", stroke=shades.shadow, width=4))
    body += [ellipse(-24, -4, 10, 16, shades.light, angle=20), ellipse(0, 24, 50, 62, "none", PLUM, OUTLINE)]
    return leaves + body


KINDS = {"banana": bananas, "mango": mango, "berries": berries, "pineapple": pineapple}


def item(kind, colour, shades):
    return centred(SIZE, SIZE, [*KINDS[kind](shades), *badge(MARK_OF[colour], *BADGE_AT, BADGE_RADIUS, shades.base, 5)])


def shadow():
    return centred(160, 60, [ellipse(0, 0, 70, 22, PLUM, fill_opacity=0.22)])


def pictures(colours):
    files = {"jungle-item-shadow": shadow()}
    for name, shades in colours.items():
        for kind in KINDS:
            files[f"jungle-{kind}-{name}"] = item(kind, name, shades)
    return files
