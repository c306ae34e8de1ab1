"""The game's icon for the desktop's menus and launchers: Quill the owl, quill pen in wing, on the
intro's sunburst in a rounded tile of sky. One scalable picture, "quillory-icon", which the install
lays out as the application's icon."""

from common.files import assets, write
from common.svg import document, group, rect

from intro import glow, mascot
from menu.draw import eye

SIZE = 512          # the icon's square, in SVG units
CORNER = 112        # the tile's corner radius
SKY = "#bfe6ff"
OWL_SCALE = 1.04    # the owl (about 360 units tall with its ear tufts) fills most of the tile
OWL_FEET = (220, 448)


def icon():
    owl = [*mascot.wing("left"), *mascot.body(), *mascot.wing("right"),
           *[element for x, y in mascot.EYES for element in eye(x, y, mascot.EYE_R)]]
    sun_x, sun_y = glow.CENTRE
    return [
        rect(0, 0, SIZE, SIZE, CORNER, SKY),
        group(glow.glow(), f"translate({SIZE / 2 - sun_x} {SIZE / 2 - 20 - sun_y}) scale(0.78)"),
        group(owl, f"translate({OWL_FEET[0]} {OWL_FEET[1]}) scale({OWL_SCALE})"),
    ]


def generate(out):
    """Writes the icon under the output root `out`."""
    write(assets(out) / "art" / "desktop" / "quillory-icon.svg", document(SIZE, SIZE, icon(), indent="  "))
