"""Quill the owl, the intro's mascot, sitting at the foot of the parents' section menu: the one
picture on the page that is not a plate or an icon, so the grown-ups' page still feels like the
game's."""

from common.svg import document, group

from intro import mascot
from menu.draw import eye

SIZE = (520, 440)
FEET = (250, 425)


def owl():
    bird = [*mascot.wing("left"), *mascot.body(), *mascot.wing("right"),
            *[element for x, y in mascot.EYES for element in eye(x, y, mascot.EYE_R)]]
    return document(*SIZE, [group(bird, f"translate({FEET[0]} {FEET[1]})")])


def pictures():
    return {"parents-owl": owl()}
