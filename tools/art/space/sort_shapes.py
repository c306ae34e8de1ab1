"""The space shape game's pictures: a chubby rocket whose four portholes are the holes of the
pieces' shapes, its flame, the launch pad it stands on, the pieces, and the friendly alien of the colour game,
who pops up beside the pad and waves the rocket off at the end ("out")."""

from common import rig
from common.files import assets, write_json
from common.house import OUTLINE, PLUM, WHITE
from common.pieces import pieces_and_holes, write_pictures
from common.shades import Shades
from common.svg import centred, circle, group, outlined, path, rect

from . import items
from .palette import COLOURS, FLAME, FLAME_CORE, GLOVE, METAL

PIECES = {
    "circle": COLOURS["blue"],
    "star": COLOURS["yellow"],
    "heart": Shades("#ffa64d", shadow="#e07b1f", light="#ffd6a8"),
    "triangle": COLOURS["red"],
}
# The portholes on the rocket picture, in SVG units from its middle (y down); the scene puts each
# shape's slot there (world units: these divided by 100, y up).
HOLES = {"circle": (-122, -110), "star": (122, -110), "heart": (-122, 125), "triangle": (122, 125)}
ROCKET_WIDTH, ROCKET_HEIGHT = 850, 920
STRETCH = 1.22  # the rocket is drawn narrow and stretched to the width its portholes need
HULL = Shades(GLOVE, shadow="#c9cbe6", light=WHITE)
RED = COLOURS["red"]
PORTHOLE = Shades(METAL, shadow="#6b6391", light="#b9b2d6")  # the metal ring of a porthole
INSIDE, DEEP = "#17204a", "#0d1330"

ALIEN_COLOUR = "blue"
ALIEN_SCALE = 1.35
ALIEN_FEET = (90, items.ALIEN_FEET)
ALIEN_SHOULDER = (114, 114)


def rocket():
    """The rocket picture: red nose and fins, a pale hull shaded on the right, a blue belt, rivets,
    the nozzle below."""
    hull = "M-200 -230 C-200 -330 -110 -420 0 -440 C110 -420 200 -330 200 -230 L200 260 Q200 300 160 300 " \
           "L-160 300 Q-200 300 -200 260 Z"
    nose = "M-176 -300 C-140 -372 -76 -424 0 -440 C76 -424 140 -372 176 -300 Q0 -262 -176 -300 Z"
    fin = "M-196 90 Q-300 140 -316 330 Q-260 300 -196 296 Z"
    return centred(ROCKET_WIDTH, ROCKET_HEIGHT, [group([
        path(fin, RED.base, PLUM, OUTLINE),
        path(fin, RED.base, PLUM, OUTLINE, transform="scale(-1 1)"),
        path("M-110 300 L110 300 L138 380 L-138 380 Z", METAL, PLUM, OUTLINE),
        path(hull, HULL.base),
        path("M136 -290 C184 -272 200 -250 200 -230 L200 260 Q200 300 160 300 L120 300 "
             "C150 200 156 -100 136 -290 Z", HULL.shadow),
        path(nose, RED.base),
        path("M60 -430 C120 -400 160 -350 176 -300 Q130 -290 90 -286 C100 -340 90 -390 60 -430 Z", RED.shadow),
        path("M-120 -330 Q-80 -390 -24 -414", stroke=RED.light, width=12),
        rect(-200, -4, 400, 22, fill=COLOURS["blue"].base),
        path("M-150 -200 L-150 240", stroke=HULL.light, width=16),
        path(hull, stroke=PLUM, width=OUTLINE),
        path("M-176 -300 Q0 -262 176 -300", stroke=PLUM, width=OUTLINE),
        path("M-200 -4 L200 -4 M-200 18 L200 18", stroke=PLUM, width=5),
        *[circle(x, y, 7, HULL.light, PLUM, 3) for x, y in ((-170, 270), (170, 270), (-170, -210), (170, -210))],
    ], f"scale({STRETCH} 1)")])


def pad():
    """The launch pad on the planet's rim: a plate with lights on a solid base, which hides the flame
    until the rocket lifts off."""
    return centred(700, 300, [
        path("M-270 10 L270 10 L320 124 L-320 124 Z", "#4d4673", PLUM, OUTLINE),
        path("M-220 60 L220 60", stroke="#6b6391", width=10),
        rect(-330, -40, 660, 64, 24, "#6b6391", PLUM, OUTLINE),
        path("M-300 -26 L300 -26", stroke="#a79fcb", width=8),
        *[circle(x, -4, 10, "#fff7b8", PLUM, 4) for x in (-240, -120, 0, 120, 240)],
    ])


def flame_parts():
    """The rocket's flame, hanging from the nozzle; it burns behind the launch pad, so it shows only
    once the rocket lifts off."""
    elements = [outlined("M-120 0 Q-110 50 0 104 Q110 50 120 0 Z", FLAME, OUTLINE),
                path("M-64 0 Q-56 34 0 68 Q56 34 64 0 Z", FLAME_CORE)]
    return [rig.Part("flame", elements, (-130, -4, 260, 116), pivot=(0, 0))]


def flame_idle():
    """A quick flicker: the flame stretches and squats."""
    duration = 0.3
    return {"duration": duration, "bones": {"flame": {"scale": rig.wave(duration, [0.06, 0.16], rest=1)}},
            "slots": {}}


def alien_parts():
    """The colour game's alien on a bone at the skeleton's origin, where its feet are: its body, and
    the waving arm in front of it on a bone at the shoulder."""
    thing = items.alien(ALIEN_COLOUR)
    drawn = dict(thing["parts"])
    return rig.scaled([
        rig.Part("alien", pivot=ALIEN_FEET, extra={"position": [0, 0]}),
        rig.Part("body", drawn["body"], (0, 0, items.SIZE, items.SIZE), parent="alien"),
        rig.Part("arm", drawn["arm"], (96, 54, 62, 76), pivot=ALIEN_SHOULDER, parent="alien"),
    ], ALIEN_SCALE)


def alien_out():
    """Waving goodbye: the arm swings fast, the alien bounces on its feet and leans with the wave."""
    duration = 1.0
    return {"duration": duration, "bones": {
        "arm": {"rotate": rig.wave(duration, 24, 3, rest=-22)},
        "alien": {"translate": rig.timeline([(0, [0, 0]), (0.25, [0, 0.18]), (0.5, [0, 0]), (0.75, [0, 0.18]),
                                             (duration, [0, 0])]),
                  "rotate": rig.wave(duration, 4),
                  "scale": rig.wave(duration, [0.04, -0.04], 2, phase=0.25, rest=1)},
    }, "slots": {}}


def generate(out):
    """Writes the shape game's pictures and the alien's skeleton under the output root `out`."""
    parts, prefix = alien_parts(), "sort-shapes-space-alien"
    flame, flame_prefix = flame_parts(), "sort-shapes-space-rocket"
    pictures = {"sort-shapes-space-rocket": rocket(), "sort-shapes-space-pad": pad(),
                **pieces_and_holes("space", PIECES, PORTHOLE, INSIDE, DEEP), **rig.pictures(parts, prefix),
                **rig.pictures(flame, flame_prefix)}
    write_pictures(out, "space", pictures)
    write_json(assets(out) / "skeletons" / "sort-shapes" / "space" / "alien.json",
               rig.skeleton(parts, prefix, {"out": alien_out()}),
               comment="The alien who pops up and waves the rocket off at the end of the space shape game\n"
                       "(\"out\"). Written by tools/art (space).")
    write_json(assets(out) / "skeletons" / "sort-shapes" / "space" / "flame.json",
               rig.skeleton(flame, flame_prefix, {"idle": flame_idle()}),
               comment="The space rocket's flickering flame (\"idle\"). Written by tools/art (space).")
