"""The jungle's size game: two thatched huts on stilts, a big one and a small one, that the child
finishes with the parts it brings (a door, a window, a lantern and a chimney pipe, each in a big and
a small version; the game shows one drawing at two sizes). The pipe carries a puff of smoke that
appears once the pipe sits on its roof.

Every picture is drawn at the size it has on the big hut, about its middle (its sprite pivot);
`PLACES` names where each part sits on the big hut, in world units from the hut's middle, so the scene
puts the parts where the hut's drawing leaves room for them."""

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, UNITS, WHITE
from common.svg import centred, circle, group, outlined, path, rect, tube

from .palette import JUNGLE_BIEGE, JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, WOOD, shades

PACK = "jungle"
BAMBOO = shades(JUNGLE_BIEGE, "#a0521c")
THATCH = shades("#e3b04b", "#7a4a12")
LEAVES = shades(JUNGLE_GREEN, "#0b4d2a")
SHUTTER = shades(JUNGLE_RED, "#8a1230")
CLAY = shades(JUNGLE_ORANGE, "#8a3d12")
HOLE = mix(WOOD.shadow, PLUM, 0.55)

HUT_W, HUT_H = 480, 600
ROOF_TOP, EAVES = -276, -100  # the roof's peak and its eaves, SVG units from the hut's middle
WALL_TOP, FLOOR = -130, 90    # the walls' top and the floor's line
DOOR_BOX = (-140, -72, 116, 160)  # x, y, width, height of the doorway
WINDOW_BOX = (20, -66, 124, 100)
PIPE_W, PIPE_H = 84, 140
LAMP = 1.3  # the lantern drawn larger than its sketch
LAMP_W, LAMP_H = 84, 126
SMOKE_W, SMOKE_H = 130, 120


def _world(x, y):
    return (round(x / UNITS, 3), round(-y / UNITS, 3))


def _box_middle(box):
    x, y, w, h = box
    return _world(x + w / 2, y + h / 2)


# Where each part sits on the big hut (world units from the hut's middle, y up).
PLACES = {
    "door": _box_middle(DOOR_BOX),
    "window": _box_middle(WINDOW_BOX),
    "pipe": _world(110, -222),
    "lamp": _world(-196, -44),
}
SMOKE_AT = (0.12, 1.15)  # the smoke's middle above the pipe's middle, world units on the big pipe


def roof():
    """The thatched roof with a big leaf on its peak."""
    half = HUT_W / 2 - 6
    body = f"M{-half} {EAVES} L0 {ROOF_TOP + 20} L{half} {EAVES} Q0 {EAVES + 34} {-half} {EAVES} Z"
    straws = [path(f"M{x * 0.16} {ROOF_TOP + 44} L{x} {EAVES + 6}", stroke=THATCH.shadow, width=6)
              for x in range(-200, 201, 50)]
    top = ROOF_TOP + 22
    return [
        path(body, THATCH.base), *straws,
        path(f"M{-half + 60} {EAVES - 30} Q0 {EAVES - 6} {half - 60} {EAVES - 30}", stroke=THATCH.light, width=8),
        outlined(body, "none"),
        path(f"M0 {top} C-40 {top - 30} -70 {top - 16} -86 {top + 2} C-50 {top + 16} -20 {top + 12} 0 {top} Z",
             LEAVES.base, PLUM, 5),
        path(f"M0 {top} C40 {top - 32} 74 {top - 20} 90 {top - 4} C56 {top + 14} 22 {top + 12} 0 {top} Z",
             LEAVES.shadow, PLUM, 5),
    ]


def hut():
    """The hut without its parts: a thatched roof, bamboo walls with the doorway and the window
    opening, the floor on four stilts and a ladder down to the ground."""
    ground = HUT_H / 2 - 8
    out = []
    for x in (-150, -55, 55, 150):
        out += tube(f"M{x} {FLOOR + 20} L{x} {ground}", WOOD.base, 22)
    out += tube(f"M118 {FLOOR + 30} L132 {ground} M178 {FLOOR + 30} L192 {ground}", WOOD.light, 10)
    rungs = [(FLOOR + 54 + i * 38, i * 1.5) for i in range(4)]
    out += [path(f"M{122 + dx} {y} L{182 + dx} {y}", stroke=PLUM, width=16) for y, dx in rungs]
    out += [path(f"M{122 + dx} {y} L{182 + dx} {y}", stroke=WOOD.light, width=6) for y, dx in rungs]
    wall = f"M-164 {WALL_TOP} L164 {WALL_TOP} L164 {FLOOR} L-164 {FLOOR} Z"
    out.append(path(wall, BAMBOO.base))
    out += [path(f"M{x} {WALL_TOP + 6} L{x} {FLOOR - 4}", stroke=BAMBOO.shadow, width=5) for x in range(-132, 164, 32)]
    out += [path(f"M-160 {y} L160 {y}", stroke=BAMBOO.light, width=6) for y in (WALL_TOP + 50, WALL_TOP + 150)]
    out.append(path(f"M120 {WALL_TOP} L164 {WALL_TOP} L164 {FLOOR} L120 {FLOOR} Z", BAMBOO.shadow, fill_opacity=0.6))
    out.append(outlined(wall, "none"))
    for x, y, w, h in (DOOR_BOX, WINDOW_BOX):
        out.append(rect(x, y, w, h, 14, HOLE, PLUM, 6))
    out.append(rect(-206, FLOOR, 412, 34, 12, WOOD.base, PLUM, 6))
    out.append(path(f"M-196 {FLOOR + 10} L196 {FLOOR + 10}", stroke=WOOD.light, width=6))
    out += roof()
    out += [path("M-196 -100 L-196 -84", stroke=PLUM, width=5)]  # the lantern's hook under the eaves
    return centred(HUT_W, HUT_H, out)


def lamp():
    """A lantern on a short string, glowing warm."""
    return centred(LAMP_W, LAMP_H, [group([
        path("M0 -46 L0 -30", stroke=PLUM, width=5),
        rect(-20, -32, 40, 12, 5, WOOD.base, PLUM, 5),
        path("M-22 -20 C-30 0 -30 16 -18 30 L18 30 C30 16 30 0 22 -20 Z", "#ffd86b", PLUM, 6),
        path("M-8 -12 C-14 0 -14 12 -8 22", stroke="#fff3c4", width=6),
        rect(-20, 30, 40, 12, 5, WOOD.base, PLUM, 5),
    ], f"scale({LAMP})")])


def door():
    """A round-topped door of planks with a knob."""
    _, _, w, h = DOOR_BOX
    w, h = w + 6, h + 6
    body = f"M{-w / 2} {h / 2} L{-w / 2} {-h / 2 + 30} Q{-w / 2} {-h / 2} 0 {-h / 2} Q{w / 2} {-h / 2} {w / 2} " \
           f"{-h / 2 + 30} L{w / 2} {h / 2} Z"
    return centred(w + 8, h + 8, [
        path(body, WOOD.base),
        *[path(f"M{x} {-h / 2 + 12} L{x} {h / 2 - 4}", stroke=WOOD.shadow, width=5) for x in (-16, 16)],
        outlined(body, "none"), circle(w / 2 - 20, 10, 9, JUNGLE_ORANGE, PLUM, 4),
    ])


def window():
    """A window with two open red shutters and a flower box."""
    _, _, w, h = WINDOW_BOX
    shutter = [rect(-w / 2 - 34, -h / 2, 36, h, 8, SHUTTER.base, PLUM, 5),
               rect(w / 2 - 2, -h / 2, 36, h, 8, SHUTTER.base, PLUM, 5)]
    return centred(w + 80, h + 40, [
        *shutter,
        path(f"M{-w / 2 - 20} {-h / 2 + 20} L{-w / 2 - 20} {h / 2 - 20} M{w / 2 + 16} {-h / 2 + 20} "
             f"L{w / 2 + 16} {h / 2 - 20}", stroke=SHUTTER.shadow, width=5),
        rect(-w / 2, -h / 2, w, h, 12, "#bfe6f2", PLUM, 6),
        path(f"M0 {-h / 2} L0 {h / 2} M{-w / 2} 0 L{w / 2} 0", stroke=WOOD.base, width=8),
        path(f"M{-w / 2 + 12} {-h / 2 + 20} Q{-w / 2 + 16} {-h / 2 + 10} {-w / 2 + 30} {-h / 2 + 10}",
             stroke=WHITE, width=5),
        rect(-w / 2 - 10, h / 2 - 6, w + 20, 24, 8, CLAY.base, PLUM, 5),
        *[circle(x, h / 2 - 12, 9, c, PLUM, 4) for x, c in ((-30, JUNGLE_RED), (0, "#ffde45"), (30, JUNGLE_RED))],
    ])


def pipe():
    """A clay chimney pipe with a rim."""
    w, h = PIPE_W - 16, PIPE_H - 14
    return centred(PIPE_W, PIPE_H, [
        rect(-w / 2, -h / 2 + 14, w, h - 14, 8, CLAY.base, PLUM, 6),
        rect(-w / 2 + 30, -h / 2 + 20, 10, h - 30, 5, CLAY.shadow),
        rect(-w / 2 - 6, -h / 2, w + 12, 24, 8, CLAY.light, PLUM, 6),
    ])


def smoke():
    """A soft grey-white puff, three round clouds; drawn opaque, the game fades it in."""
    puffs = [(-24, 18, 30), (16, 8, 36), (-4, -22, 28)]
    grey = mix(WHITE, "#b8b3c8", 0.35)
    return centred(SMOKE_W, SMOKE_H, [
        *[circle(x, y, r + 4, grey) for x, y, r in puffs],
        *[circle(x - 4, y - 4, r, WHITE) for x, y, r in puffs],
    ])


def generate(out):
    """Writes the size game's pictures under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-sizes"
    pictures = {"hut": hut(), "door": door(), "window": window(), "pipe": pipe(), "lamp": lamp(), "smoke": smoke()}
    for name, text in pictures.items():
        write(art / f"sort-sizes-{PACK}-{name}.svg", text)
