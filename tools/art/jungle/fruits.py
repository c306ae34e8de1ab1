"""The jungle fruits the child feeds to the frogs: bananas, a mango, berries and a pineapple, each in
every frog colour with that colour's small badge in the lower right corner."""

from common.colour import PLUM
from common.marks import MARK_OF, badge
from common.svg import OUTLINE, lines

from .palette import JUNGLE_BROWN, WOOD
from .svg import centred, circle, ellipse, path

SIZE = 180
BADGE_AT = (52, 54)
BADGE_RADIUS = 27


def _shaded_path(d, shades, cx, cy, inset=0.9):
    """An outlined path in the base shade over its own shadow, the base shrunk towards a point a
    little up and left of (cx, cy) so that the shadow shows along the lower right edge."""
    shrink = f'transform="translate({cx - 4:g} {cy - 5:g}) scale({inset:g}) translate({-cx:g} {-cy:g})"'
    return (path(d, shades.shadow) + path(d, shades.base, extra=shrink) + path(d, None, PLUM, OUTLINE))


def _banana(angle, shades):
    d = "M 4 -4 C -50 6 -82 52 -60 100 C -57 108 -48 107 -49 98 C -40 62 -16 30 16 16 Z"
    turn = f'transform="rotate({angle:g})"'
    return (f'  <g {turn}>\n'
            + _shaded_path(d, shades, -28, 40, 0.88)
            + path("M -10 10 C -46 22 -64 52 -58 84", None, shades.light, 6)
            + ellipse(-55, 102, 6, 5, JUNGLE_BROWN, PLUM, 4)
            + '  </g>\n')


def bananas(shades):
    art = '  <g transform="translate(30 -62)">\n'
    art += "".join(_banana(angle, shades) for angle in (28, 2, -24))
    art += path("M -4 -2 L 6 -22", None, PLUM, 16) + path("M -4 -2 L 6 -22", None, WOOD.light, 6)
    art += '  </g>\n'
    return art


def mango(shades):
    d = "M -66 22 C -74 -30 -14 -66 36 -52 C 72 -42 74 -2 54 30 C 34 62 -54 70 -66 22 Z"
    return (_shaded_path(d, shades, -4, 0)
            + ellipse(-30, -22, 18, 10, shades.light, angle=-30)
            + path("M 40 -50 Q 46 -62 58 -68", None, PLUM, 14) + path("M 40 -50 Q 46 -62 58 -68", None, WOOD.light, 5))


def _berry(cx, cy, shades):
    return (circle(cx, cy, 25, shades.shadow) + circle(cx - 3, cy - 3, 21, shades.base)
            + circle(cx - 9, cy - 10, 6, shades.light) + circle(cx, cy, 25, None, PLUM, OUTLINE))


def berries(shades):
    centres = ((-44, -16), (4, -20), (50, -14), (-22, 22), (26, 20), (0, 58))
    twig = "M 2 -42 Q 4 -62 18 -74"
    return (path(twig, None, PLUM, 14) + path(twig, None, WOOD.light, 5)
            + "".join(_berry(x, y, shades) for x, y in centres))


def pineapple(shades):
    leaves = ""
    for angle, length in ((-48, 50), (48, 50), (-22, 64), (22, 64), (0, 76)):
        d = f"M -15 0 Q -18 {-length * 0.6:g} 0 {-length:g} Q 18 {-length * 0.6:g} 15 0 Z"
        leaves += (f'  <g transform="translate(0 -30) rotate({angle:g})">\n'
                   + path(d, shades.deep, PLUM, OUTLINE) + path(f"M 0 -4 L 0 {-length * 0.7:g}", None, shades.shadow, 3)
                   + '  </g>\n')
    body = ellipse(0, 24, 50, 62, shades.shadow) + ellipse(-5, 19, 44, 56, shades.base)
    for row, y in enumerate((-12, 10, 32, 54)):
        for x in ((-30, -10, 10, 30) if row % 2 == 0 else (-20, 0, 20)):
            body += path(f"M {x - 7} {y - 4} L {x} {y + 3} L {x + 7} {y - 4}", None, shades.shadow, 4)
    body += ellipse(-24, -4, 10, 16, shades.light, angle=20) + ellipse(0, 24, 50, 62, None, PLUM, OUTLINE)
    return leaves + body


KINDS = {"banana": bananas, "mango": mango, "berries": berries, "pineapple": pineapple}


def item(kind, colour, shades):
    art = KINDS[kind](shades) + lines(badge(MARK_OF[colour], *BADGE_AT, BADGE_RADIUS, shades.base, 5))
    return centred(SIZE, SIZE, art)


def shadow():
    return centred(160, 60, ellipse(0, 0, 70, 22, PLUM, extra='fill-opacity="0.22"'))


def pictures(colours):
    files = {"jungle-item-shadow": shadow()}
    for name, shades in colours.items():
        for kind in KINDS:
            files[f"jungle-{kind}-{name}"] = item(kind, name, shades)
    return files
