"""The frog's pictures, one file per part, each drawn around the point its skeleton slot places it
at. Parts that carry the frog's colour are written per colour; eyes, pupils, mouths and cheeks are
shared by the three frogs."""

from functools import partial

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, badge
from common.svg import centred, circle, document, ellipse, outlined_union, path, rect

from .palette import BLUSH, MOUTH_INSIDE, TONGUE


def body(shades):
    return centred(250, 216, [
        ellipse(0, 0, 112, 98, shades.shadow),
        ellipse(-6, -7, 104, 90, shades.base),
        ellipse(0, 26, 72, 60, shades.pale),
        ellipse(-62, -48, 20, 11, shades.light, angle=-40),
        ellipse(0, 0, 112, 98, "none", PLUM, OUTLINE),
    ])


def head(shades):
    shapes = [partial(ellipse, 0, 27, 150, 68), partial(circle, -72, -41, 50), partial(circle, 72, -41, 50)]
    return centred(320, 206, [
        *outlined_union(shapes, shades.shadow),
        circle(-75, -44, 46, shades.base), circle(69, -44, 46, shades.base),
        ellipse(-4, 20, 144, 61, shades.base),
        ellipse(-96, -62, 14, 9, shades.light, angle=-40),
        ellipse(48, -62, 14, 9, shades.light, angle=-40),
        ellipse(-98, 4, 26, 10, shades.light, angle=-12),
        circle(-15, -8, 4.5, PLUM), circle(15, -8, 4.5, PLUM),
    ])


def eye():
    return centred(80, 80, [circle(0, 0, 33, WHITE, PLUM, OUTLINE)])


def pupil():
    return centred(44, 50, [ellipse(0, 0, 17, 20, PLUM), circle(6, -8, 6, WHITE)])


def eye_closed(shades):
    """The lid shut for a blink: a gentle downward curve."""
    return centred(84, 84, [circle(0, 0, 35, shades.base, PLUM, OUTLINE),
                            path("M -20 2 Q 0 16 20 2", stroke=PLUM, width=OUTLINE)])


def eye_happy(shades):
    """The lid of a happy squint: an upward arch."""
    return centred(84, 84, [circle(0, 0, 35, shades.base, PLUM, OUTLINE),
                            path("M -19 9 Q 0 -15 19 9", stroke=PLUM, width=OUTLINE)])


def mouth_open():
    """The wide open mouth; its top lip sits at the pivot, so scaling it upright opens it downwards."""
    outline = "M -62 -22 Q 0 -8 62 -22 Q 58 42 0 50 Q -58 42 -62 -22 Z"
    return centred(150, 116, [
        path(outline, MOUTH_INSIDE),
        path("M -30 36 Q 0 14 30 36 Q 16 47 0 48 Q -16 47 -30 36 Z", TONGUE),
        path(outline, stroke=PLUM, width=OUTLINE),
    ])


def mouth_closed():
    return centred(170, 60, [
        path("M -66 -6 Q 0 26 66 -6", stroke=PLUM, width=7),
        path("M -76 -14 Q -66 -8 -68 2", stroke=PLUM, width=5),
        path("M 76 -14 Q 66 -8 68 2", stroke=PLUM, width=5),
    ])


def cheek():
    return centred(46, 32, [ellipse(0, 0, 20, 13, BLUSH, fill_opacity=0.85)])


def arm(shades):
    """The left arm hanging from the shoulder at (0, 0), the hand at its lower end."""
    shapes = [partial(rect, -14, -12, 28, 66, 14), partial(circle, 0, 56, 16), partial(circle, -14, 62, 10),
              partial(circle, 0, 69, 10), partial(circle, 14, 62, 10)]
    return document(64, 104, [*outlined_union(shapes, shades.base), ellipse(6, 18, 4, 22, shades.shadow),
                              ellipse(-5, 4, 4, 10, shades.light)], (-32, -22, 64, 104))


def leg(shades):
    """The left hind leg folded beside the body, the hip at (0, 0), the long foot on the ground."""
    shapes = [partial(ellipse, -20, 5, 40, 34, angle=-20), partial(ellipse, -52, 48, 30, 12, angle=6),
              partial(circle, -84, 40, 8), partial(circle, -86, 52, 8), partial(circle, -76, 61, 8)]
    return document(130, 114, [*outlined_union(shapes, shades.shadow),
                               ellipse(-30, -8, 16, 9, shades.base, angle=-30)], (-100, -38, 130, 114))


def foot(shades):
    shapes = [partial(ellipse, 0, 2, 28, 14), partial(circle, -25, 10, 9), partial(circle, 0, 16, 9),
              partial(circle, 25, 10, 9)]
    return centred(90, 54, [*outlined_union(shapes, shades.base), ellipse(-8, -3, 10, 5, shades.light)])


def big_badge(colour, shades):
    return centred(132, 132, badge(MARK_OF[colour], 0, 0, 60, shades.base))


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
