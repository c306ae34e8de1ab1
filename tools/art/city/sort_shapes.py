"""The City shape game: a town house whose square door and three windows (round, star-shaped and the
triangle in the gable) are the holes. The door swings open and shut as its piece flies in; a window's
glass pane slides up and back down. A child waits by the house and runs off down the street at the
end.

Pictures go to art/city/sort-shapes/, the child's skeleton to skeletons/sort-shapes/city/child.json."""

from common.files import assets, write_json
from common.house import PLUM, WHITE
from common.pieces import HOLE_ROOM, PIECE, piece, pieces_and_holes, write_pictures
from common.rig import Part, around, pictures as rig_pictures, skeleton, timeline, wave
from common.shades import Shades
from common.svg import centred, circle, ellipse, outlined, path, rect, tube

from .palette import COLOURS, GLASS, GLASS_SHADE

OPENING = PIECE * HOLE_ROOM
PAINT = {"square": COLOURS["red"], "circle": COLOURS["green"], "triangle": COLOURS["yellow"],
         "star": Shades.mixed("#4a8fe0", ("#2a1830", 0.28), (WHITE, 0.45))}
FACADE = Shades("#f6c9a8", "#e2a887", "#fbe2cd")
ROOF = Shades("#e0636a", "#b84a55", "#f09aa0")
FRAME = Shades("#fdf8f0", "#d8cfc2", "#ffffff")
INSIDE, DEEP = "#4b3a5e", "#33263f"
WOOD = Shades("#c9844a", "#a4663a", "#e2aa73")
PANE = Shades(GLASS, GLASS_SHADE, WHITE)
SKIN, HAIR, SHIRT, TROUSERS, SHOE = "#f3c39b", "#6b3f24", "#47a3e6", "#5a4a8a", "#e0555f"
HEADER = "child: the child who runs off down the street at the end of the City shape game, written by tools/art (city)."


def house():
    """The house around its middle (the scene stands it at (-1.1, -0.6)): the facade with a band of
    trim under the gable, the roof, a chimney and the door step."""
    elements = [
        rect(320, -300, 70, 120, 10, ROOF.shadow, PLUM, 5),
        path("M-390 -170 L-390 370 L390 370 L390 -170 Z", FACADE.shadow),
        path("M-378 -164 L-378 352 L378 352 L378 -164 Z", FACADE.base),
        *(ellipse(x, y, 26, 9, FACADE.light) for x, y in ((-300, -100), (260, 60), (-220, 250), (120, 300))),
        outlined("M-390 -170 L-390 370 L390 370 L390 -170 Z", "none"),
        path("M-450 -150 L0 -460 L450 -150 Z", ROOF.shadow),
        path("M-420 -160 L0 -440 L420 -160 Z", ROOF.base),
        path("M-250 -270 L-200 -250 M220 -250 L270 -270 M-120 -350 L-70 -330", stroke=ROOF.light, width=10),
        outlined("M-450 -150 L0 -460 L450 -150 Z", "none"),
        rect(-470, -164, 940, 30, 14, ROOF.shadow, PLUM, 5),
        rect(-150, 350, 300, 30, 10, "#c7bfb2", PLUM, 5),
    ]
    return centred(960, 960, elements)


def door(opened):
    """The door in its frame: shut, a panelled wooden leaf with a knob; open, the leaf swung in
    against the left side of the frame."""
    half = OPENING / 2
    if opened:
        leaf = f"M{-half} {-half} L{-half + 34} {-half + 18} L{-half + 34} {half - 18} L{-half} {half} Z"
        elements = [outlined(leaf, WOOD.shadow, 5), path(f"M{-half + 17} {-half + 30} L{-half + 17} {half - 30}",
                                                        stroke=WOOD.base, width=8)]
    else:
        elements = [rect(-half, -half, OPENING, OPENING, 14, WOOD.shadow),
                    rect(-half + 8, -half + 8, OPENING - 16, OPENING - 16, 10, WOOD.base),
                    rect(-half + 22, -half + 20, OPENING - 44, OPENING * 0.38, 8, WOOD.light, PLUM, 4),
                    rect(-half + 22, 8, OPENING - 44, OPENING * 0.34, 8, WOOD.light, PLUM, 4),
                    circle(half - 26, 0, 9, "#ffd45c", PLUM, 4),
                    rect(-half, -half, OPENING, OPENING, 14, None, PLUM, 6)]
    return centred(OPENING + 20, OPENING + 20, elements)


def pane(shape):
    """A window's glass pane, the shape of its opening."""
    return centred(OPENING + 20, OPENING + 20, piece(shape, OPENING, PANE))


# The child, drawn standing with the feet at the origin, facing right; 230 units tall.

def limb(x0, y0, x1, y1, colour, width):
    return tube(f"M{x0} {y0} L{x1} {y1}", colour, width, 5)


def child_parts():
    head = [circle(-40, -176, 12, SKIN, PLUM, 5),
            circle(0, -180, 48, SKIN, PLUM, 6),
            path("M-48 -184 Q-48 -240 4 -234 Q48 -234 50 -190 Q34 -208 10 -206 Q-8 -222 -18 -204 Q-36 -204 -48 -184 Z",
                 HAIR, PLUM, 5),
            circle(14, -180, 6.5, PLUM), circle(34, -180, 6.5, PLUM),
            circle(16, -182, 2.2, WHITE), circle(36, -182, 2.2, WHITE),
            path("M12 -160 Q25 -148 38 -160", stroke=PLUM, width=4),
            ellipse(2, -163, 9, 6, "#ff9db5", fill_opacity=0.7), ellipse(45, -163, 6, 5, "#ff9db5", fill_opacity=0.7)]
    body = [outlined("M-36 -134 Q0 -148 36 -134 L40 -64 Q0 -56 -40 -64 Z", SHIRT),
            path("M-38 -100 Q0 -92 38 -100", stroke=WHITE, width=9), path("M-38 -100 Q0 -92 38 -100", stroke=PLUM,
                                                                             width=2, stroke_opacity=0.3),
            circle(6, -118, 10, "#ffd45c", PLUM, 4)]

    def leg(colour):
        return [*limb(0, -66, 0, -14, colour, 22), outlined("M-13 -17 L24 -17 Q32 -4 24 3 L-13 3 Z", SHOE, 5)]

    def arm():
        return [*limb(0, -128, 0, -82, SHIRT, 20), circle(0, -77, 12, SKIN, PLUM, 5)]
    return [
        Part("leg-back", leg(TROUSERS), (-30, -76, 70, 90), pivot=(0, -66), at=(-10, 0), color="#d9d2e6"),
        Part("arm-back", arm(), around(0, -104, 40), pivot=(0, -126), at=(-20, 0), parent="body", color="#d9d2e6"),
        Part("body", body, (-50, -152, 100, 100), pivot=(0, -66)),
        Part("head", head, (-60, -244, 120, 112), pivot=(0, -134), parent="body"),
        Part("leg-front", leg(TROUSERS), (-30, -76, 70, 90), pivot=(0, -66), at=(10, 0)),
        Part("arm-front", arm(), around(0, -104, 40), pivot=(0, -126), at=(18, 0), parent="body"),
    ]


def run():
    """A running loop of 0.5 s: legs and arms swing against each other, the body bobs and leans in."""
    d = 0.5
    legs = [(0, 38), (d / 2, -38), (d, 38)]
    return {"duration": d, "bones": {
        "leg-front": {"rotate": timeline(legs)},
        "leg-back": {"rotate": timeline([(t, -a) for t, a in legs])},
        "arm-front": {"rotate": timeline([(t, -a * 1.2) for t, a in legs])},
        "arm-back": {"rotate": timeline([(t, a * 1.2) for t, a in legs])},
        "body": {"rotate": timeline([(0, -8), (d, -8)], "linear"),
                 "translate": timeline([(0, [0, 0]), (d / 4, [0, 0.1]), (d / 2, [0, 0]), (3 * d / 4, [0, 0.1]),
                                        (d, [0, 0])])},
        "head": {"rotate": wave(d, 3, 2)},
    }}


def idle():
    """Waiting by the house: a slow breath, a look about, now and then a wave."""
    d = 3.0
    return {"duration": d, "bones": {
        "body": {"scale": wave(d, [0.01, 0.025], 2, rest=1)},
        "head": {"rotate": wave(d, 4)},
        "arm-front": {"rotate": timeline([(0, 0), (1.6, 0), (1.8, 150), (2.0, 125), (2.2, 150), (2.4, 125),
                                          (2.6, 0), (d, 0)])},
    }}


def child():
    return skeleton(child_parts(), "sort-shapes-city-child", {"idle": idle(), "run": run()})


def pictures():
    out = {"sort-shapes-city-house": house(), "sort-shapes-city-door": door(False),
           "sort-shapes-city-door-open": door(True), **rig_pictures(child_parts(), "sort-shapes-city-child")}
    out.update(pieces_and_holes("city", PAINT, FRAME, INSIDE, DEEP))
    out.update({f"sort-shapes-city-{shape}-window": pane(shape) for shape in PAINT})
    return out


def generate(out):
    write_pictures(out, "city", pictures())
    write_json(assets(out) / "skeletons" / "sort-shapes" / "city" / "child.json", child(), comment=HEADER)
