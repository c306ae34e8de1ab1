"""The toy box of one colour: its front (face and badge), the dark inside seen over the front rim,
and the lid. Sizes are in SVG units (100 make a world unit); the constants below give, in world
units from the box's centre, where each picture sits, so the templates place them exactly."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import badge
from common.svg import circle, document, ellipse, outlined, path, rect

from .palette import TYRE, HUB

# Where each picture's centre sits, from the box's centre (world units). The front's rim is at 1.22,
# so a toy under it is out of sight; the back rim, at 1.78, is where the opening ends.
FRONT_CENTRE = (0.0, -0.40)
INSIDE_CENTRE = (0.0, 1.20)
# The lid turns about its back corner on the left: the hinge, and the lid picture's centre from it.
LID_HINGE = (-1.50, 1.78)
LID_CENTRE_FROM_HINGE = (1.50, -0.38)
EYES = ((-0.50, 0.40), (0.50, 0.40))
PUPIL_REST = (0.05, -0.03)


def front_svg(s, mark_kind):
    # Canvas: x from -160 to 160, y from 135 (top) down to -215 around the box centre.
    body = "M 18 43 H 302 L 290 280 Q 288 295 272 295 H 48 Q 32 295 30 280 Z"
    return document(320, 350, [
        ellipse(160, 326, 146, 14, PLUM, fill_opacity=0.18),
        circle(72, 300, 22, TYRE, PLUM, OUTLINE),
        circle(72, 300, 8, HUB),
        circle(248, 300, 22, TYRE, PLUM, OUTLINE),
        circle(248, 300, 8, HUB),
        outlined(body, s.base),
        path("M 254 47 H 299 L 287 280 Q 285 292 273 292 H 248 Z", s.shadow),
        path("M 46 72 L 50 214", "none", stroke=s.light, width=13),
        circle(51, 244, 7, s.light),
        outlined(body, "none"),
        rect(12, 13, 296, 34, 14, s.shadow, PLUM, OUTLINE),
        path("M 30 22 H 200", "none", stroke=s.light, width=6),
        ellipse(86, 130, 14, 8, "#ff8fa8", fill_opacity=0.55),
        ellipse(234, 130, 14, 8, "#ff8fa8", fill_opacity=0.55),
        outlined("M 136 124 Q 160 148 184 124", "none"),
        *badge(mark_kind, 160, 215, 60, s.base, 6),
    ], indent="  ")


def inside_svg(s):
    # Canvas: x from -150 to 150, y from 185 (top) down to 55 around the box centre.
    return document(300, 130, [
        rect(8, 7, 284, 118, 22, s.shadow, PLUM, OUTLINE),
        rect(22, 22, 256, 106, 16, s.deep),
        rect(8, 7, 284, 118, 22, "none", PLUM, OUTLINE),
    ], indent="  ")


def lid_svg(s):
    # Canvas: x from -160 to 160, y from 185 (top) down to 95 around the box centre. The top edge
    # is the hinge line, so the lid turns about its corner without reaching past it.
    return document(320, 90, [
        outlined("M 12 40 L 22 7 H 298 L 308 40 Z", s.light),
        rect(10, 37, 300, 40, 14, s.base, PLUM, OUTLINE),
        rect(14, 62, 292, 12, 6, s.shadow),
        rect(10, 37, 300, 40, 14, "none", PLUM, OUTLINE),
        path("M 30 47 H 110", "none", stroke=s.light, width=6),
        rect(136, 45, 48, 22, 9, s.shadow, PLUM, 5),
        path("M 146 52 H 172", "none", stroke=s.light, width=5),
    ], indent="  ")


def shared_parts():
    """The eye pictures every box shares: the open eye, its pupil, and the blink."""
    return {
        "city-box-eye": document(64, 64, [circle(32, 32, 26, WHITE, PLUM, OUTLINE)], indent="  "),
        "city-box-eye-closed": document(64, 64, [outlined("M 9 30 Q 32 52 55 30", "none")], indent="  "),
        "city-box-pupil": document(32, 32, [
            circle(16, 16, 12, PLUM),
            circle(12, 11, 4, WHITE),
        ], indent="  "),
    }
