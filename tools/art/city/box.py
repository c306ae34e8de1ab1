"""The toy box of one colour: its front (face and badge), the dark inside seen over the front rim,
and the lid. Sizes are in SVG units (100 make a world unit); the constants below give, in world
units from the box's centre, where each picture sits, so the templates place them exactly."""

from common.colour import PLUM, WHITE
from common.marks import badge
from common.svg import document
from .palette import TYRE, HUB
from .svg import shape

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
        shape("ellipse", PLUM, 0, cx=160, cy=326, rx=146, ry=14, fill_opacity=0.18),
        shape("circle", TYRE, cx=72, cy=300, r=22),
        shape("circle", HUB, 0, cx=72, cy=300, r=8),
        shape("circle", TYRE, cx=248, cy=300, r=22),
        shape("circle", HUB, 0, cx=248, cy=300, r=8),
        shape("path", s.base, d=body),
        shape("path", s.shadow, 0, d="M 254 47 H 299 L 287 280 Q 285 292 273 292 H 248 Z"),
        shape("path", "none", 0, d="M 46 72 L 50 214", stroke=s.light, stroke_width=13,
              stroke_linecap="round"),
        shape("circle", s.light, 0, cx=51, cy=244, r=7),
        shape("path", "none", d=body),
        shape("rect", s.shadow, x=12, y=13, width=296, height=34, rx=14),
        shape("path", "none", 0, d="M 30 22 H 200", stroke=s.light, stroke_width=6, stroke_linecap="round"),
        shape("ellipse", "#ff8fa8", 0, cx=86, cy=130, rx=14, ry=8, fill_opacity=0.55),
        shape("ellipse", "#ff8fa8", 0, cx=234, cy=130, rx=14, ry=8, fill_opacity=0.55),
        shape("path", "none", d="M 136 124 Q 160 148 184 124"),
        *badge(mark_kind, 160, 215, 60, s.base, 6),
    ], indent="  ")


def inside_svg(s):
    # Canvas: x from -150 to 150, y from 185 (top) down to 55 around the box centre.
    return document(300, 130, [
        shape("rect", s.shadow, x=8, y=7, width=284, height=118, rx=22),
        shape("rect", s.deep, 0, x=22, y=22, width=256, height=106, rx=16),
        shape("rect", "none", x=8, y=7, width=284, height=118, rx=22),
    ], indent="  ")


def lid_svg(s):
    # Canvas: x from -160 to 160, y from 185 (top) down to 95 around the box centre. The top edge
    # is the hinge line, so the lid turns about its corner without reaching past it.
    return document(320, 90, [
        shape("path", s.light, d="M 12 40 L 22 7 H 298 L 308 40 Z"),
        shape("rect", s.base, x=10, y=37, width=300, height=40, rx=14),
        shape("rect", s.shadow, 0, x=14, y=62, width=292, height=12, rx=6),
        shape("rect", "none", x=10, y=37, width=300, height=40, rx=14),
        shape("path", "none", 0, d="M 30 47 H 110", stroke=s.light, stroke_width=6, stroke_linecap="round"),
        shape("rect", s.shadow, 5, x=136, y=45, width=48, height=22, rx=9),
        shape("path", "none", 0, d="M 146 52 H 172", stroke=s.light, stroke_width=5, stroke_linecap="round"),
    ], indent="  ")


def shared_parts():
    """The eye pictures every box shares: the open eye, its pupil, and the blink."""
    return {
        "city-box-eye": document(64, 64, [shape("circle", WHITE, cx=32, cy=32, r=26)], indent="  "),
        "city-box-eye-closed": document(64, 64, [shape("path", "none", d="M 9 30 Q 32 52 55 30")], indent="  "),
        "city-box-pupil": document(32, 32, [
            shape("circle", PLUM, 0, cx=16, cy=16, r=12),
            shape("circle", WHITE, 0, cx=12, cy=11, r=4),
        ], indent="  "),
    }
