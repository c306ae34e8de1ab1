"""The frog's pictures, one file per part, each drawn around the point its skeleton slot places it
at. Parts that carry the frog's colour are written per colour; eyes, pupils, mouths and cheeks are
shared by the three frogs."""

from common.colour import PLUM, WHITE
from common.marks import MARK_OF, badge
from common.svg import OUTLINE, lines

from .palette import BLUSH, MOUTH_INSIDE, TONGUE
from .svg import centred, circle, document, ellipse, outlined_union, path, rect


def _ellipse_shape(cx, cy, rx, ry, angle=0):
    return lambda fill, stroke, width: ellipse(cx, cy, rx, ry, fill, stroke, width, angle=angle)


def _circle_shape(cx, cy, r):
    return lambda fill, stroke, width: circle(cx, cy, r, fill, stroke, width)


def body(shades):
    art = (ellipse(0, 0, 112, 98, shades.shadow)
           + ellipse(-6, -7, 104, 90, shades.base)
           + ellipse(0, 26, 72, 60, shades.pale)
           + ellipse(-62, -48, 20, 11, shades.light, angle=-40)
           + ellipse(0, 0, 112, 98, None, PLUM, OUTLINE))
    return centred(250, 216, art)


def head(shades):
    shapes = [_ellipse_shape(0, 27, 150, 68), _circle_shape(-72, -41, 50), _circle_shape(72, -41, 50)]
    art = (outlined_union(shapes, shades.shadow)
           + circle(-75, -44, 46, shades.base) + circle(69, -44, 46, shades.base)
           + ellipse(-4, 20, 144, 61, shades.base)
           + ellipse(-96, -62, 14, 9, shades.light, angle=-40)
           + ellipse(48, -62, 14, 9, shades.light, angle=-40)
           + ellipse(-98, 4, 26, 10, shades.light, angle=-12)
           + circle(-15, -8, 4.5, PLUM) + circle(15, -8, 4.5, PLUM))
    return centred(320, 206, art)


def eye():
    return centred(80, 80, circle(0, 0, 33, WHITE, PLUM, OUTLINE))


def pupil():
    return centred(44, 50, ellipse(0, 0, 17, 20, PLUM) + circle(6, -8, 6, WHITE))


def eye_closed(shades):
    """The lid shut for a blink: a gentle downward curve."""
    art = circle(0, 0, 35, shades.base, PLUM, OUTLINE) + path("M -20 2 Q 0 16 20 2", None, PLUM, OUTLINE)
    return centred(84, 84, art)


def eye_happy(shades):
    """The lid of a happy squint: an upward arch."""
    art = circle(0, 0, 35, shades.base, PLUM, OUTLINE) + path("M -19 9 Q 0 -15 19 9", None, PLUM, OUTLINE)
    return centred(84, 84, art)


def mouth_open():
    """The wide open mouth; its top lip sits at the pivot, so scaling it upright opens it downwards."""
    outline = "M -62 -22 Q 0 -8 62 -22 Q 58 42 0 50 Q -58 42 -62 -22 Z"
    art = (path(outline, MOUTH_INSIDE)
           + path("M -30 36 Q 0 14 30 36 Q 16 47 0 48 Q -16 47 -30 36 Z", TONGUE)
           + path(outline, None, PLUM, OUTLINE))
    return centred(150, 116, art)


def mouth_closed():
    art = (path("M -66 -6 Q 0 26 66 -6", None, PLUM, 7)
           + path("M -76 -14 Q -66 -8 -68 2", None, PLUM, 5)
           + path("M 76 -14 Q 66 -8 68 2", None, PLUM, 5))
    return centred(170, 60, art)


def cheek():
    return centred(46, 32, ellipse(0, 0, 20, 13, BLUSH, extra='fill-opacity="0.85"'))


def arm(shades):
    """The left arm hanging from the shoulder at (0, 0), the hand at its lower end."""
    shapes = [lambda fill, stroke, width: rect(-14, -12, 28, 66, 14, fill, stroke, width),
              _circle_shape(0, 56, 16), _circle_shape(-14, 62, 10), _circle_shape(0, 69, 10),
              _circle_shape(14, 62, 10)]
    art = outlined_union(shapes, shades.base) + ellipse(6, 18, 4, 22, shades.shadow) + ellipse(-5, 4, 4, 10, shades.light)
    return document(64, 104, art, -32, -22)


def leg(shades):
    """The left hind leg folded beside the body, the hip at (0, 0), the long foot on the ground."""
    shapes = [_ellipse_shape(-20, 5, 40, 34, -20), _ellipse_shape(-52, 48, 30, 12, 6),
              _circle_shape(-84, 40, 8), _circle_shape(-86, 52, 8), _circle_shape(-76, 61, 8)]
    art = outlined_union(shapes, shades.shadow) + ellipse(-30, -8, 16, 9, shades.base, angle=-30)
    return document(130, 114, art, -100, -38)


def foot(shades):
    shapes = [_ellipse_shape(0, 2, 28, 14), _circle_shape(-25, 10, 9), _circle_shape(0, 16, 9), _circle_shape(25, 10, 9)]
    art = outlined_union(shapes, shades.base) + ellipse(-8, -3, 10, 5, shades.light)
    return centred(90, 54, art)


def big_badge(colour, shades):
    return centred(132, 132, lines(badge(MARK_OF[colour], 0, 0, 60, shades.base)))


def pictures(colours):
    """Every frog picture: file name (without .svg) to document."""
    files = {"jungle-frog-eye": eye(), "jungle-frog-pupil": pupil(), "jungle-frog-mouth-open": mouth_open(),
             "jungle-frog-mouth-closed": mouth_closed(), "jungle-frog-cheek": cheek()}
    for name, shades in colours.items():
        parts = {"body": body, "head": head, "arm": arm, "leg": leg, "foot": foot,
                 "eye-closed": eye_closed, "eye-happy": eye_happy}
        for part, draw in parts.items():
            files[f"jungle-frog-{name}-{part}"] = draw(shades)
        files[f"jungle-badge-{MARK_OF[name]}"] = big_badge(name, shades)
    return files
