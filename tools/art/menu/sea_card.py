"""The sea card: a round yellow fish swimming under the waves, swishing its tail and blowing
bubbles, seaweed swaying on the sandy floor."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, around, blink, cycle, wave
from common.marks import star_points
from common.svg import circle, ellipse, path, polyline, rect
from sea.palette import COLOURS

from .draw import PLATE_BOX, WIN_CORNER, WIN_LEFT, WIN_RIGHT, WIN_TOP, band, eye, eye_box, plate, smile

PACK = "sea"
HERO = "fish"  # the bone that carries the card's hero
RED, YELLOW, GREEN = COLOURS["red"], COLOURS["yellow"], COLOURS["green"]
FRAME = ("#2fa7d6", "#86d4ef")
SKY = [(0, "#8fdcf0"), (0.5, "#55bfe0"), (1, "#3a9fcf")]
BUBBLES = ((166, 50, 12, 0.1), (166, 50, 9, 0.43), (166, 50, 14, 0.76))  # x, y, radius, phase
EYE = (74, 16)
EYE_R = 15


def scenery():
    step = (WIN_RIGHT - WIN_LEFT) / 8
    waves = f"M{WIN_LEFT} -150 " + " ".join(f"Q{WIN_LEFT + step * (k + 0.5)} -170 {WIN_LEFT + step * (k + 1)} -150"
                                             for k in range(8))
    r = WIN_CORNER
    rays = [path(f"M{x} -160 L{x + 70} 260 L{x + 130} 260 L{x + 40} -160 Z", WHITE, opacity=0.08)
            for x in (-200, -20, 140)]
    return [
        path(f"{waves} L{WIN_RIGHT} {WIN_TOP + r} A{r} {r} 0 0 0 {WIN_RIGHT - r} {WIN_TOP} L{WIN_LEFT + r} {WIN_TOP} "
             f"A{r} {r} 0 0 0 {WIN_LEFT} {WIN_TOP + r} Z", "#c9f0f8"),
        path(waves, stroke=WHITE, width=8, stroke_opacity=0.8),
        *rays,
        *[circle(x, y, r, WHITE, opacity=0.35) for x, y, r in ((-200, -40, 8), (-170, -90, 5), (200, 100, 7),
                                                              (-220, 120, 6))],
        band([(-200, 270), (0, 256), (200, 274)], "#f5e2b0"),
        ellipse(-190, 318, 22, 8, "#e6cc92"), ellipse(60, 322, 30, 9, "#e6cc92"),
        path(polyline(star_points(140, 286, 26, 12)) + " Z", RED.base, PLUM, 5),
        *[circle(140 + dx, 286 + dy, 2.5, RED.light) for dx, dy in ((0, -4), (-5, 3), (5, 3))],
        path("M-150 302 C-156 270 -136 256 -120 256 C-104 256 -84 270 -90 302 Z", mix(YELLOW.base, WHITE, 0.3),
             PLUM, 5),
        *[path(f"M-120 298 L{x} {y}", stroke=YELLOW.shadow, width=4)
          for x, y in ((-140, 274), (-120, 264), (-100, 274))],
        rect(-130, 296, 20, 10, 4, YELLOW.shadow, PLUM, 4),
        ellipse(0, 300, 130, 14, "#2b7fa8", opacity=0.25),
    ]


def seaweed(x, height, colour):
    d = (f"M{x} 290 Q{x - 30} {290 - height * 0.3} {x} {290 - height * 0.55} "
         f"Q{x + 30} {290 - height * 0.8} {x} {290 - height}")
    return [path(d, stroke=PLUM, width=32), path(d, stroke=colour.base, width=20),
            path(d, stroke=colour.light, width=5, transform="translate(-4 0)")]


BODY = "M-120 40 C-120 -50 -40 -96 30 -96 C100 -96 148 -40 148 40 C148 120 100 170 30 170 C-40 170 -120 120 -120 40 Z"


def fish():
    fin_top = "M-40 -80 C-20 -150 60 -150 80 -88 Z"
    fin_bottom = "M-10 156 C0 200 50 206 70 160 Z"
    return [
        path(fin_top, RED.base, PLUM, 6), path(fin_bottom, RED.base, PLUM, 6),
        path(BODY, YELLOW.base),
        path("M90 -70 C150 -20 160 100 100 150 C130 90 130 10 90 -70 Z", YELLOW.shadow),
        path("M-20 -60 C-60 -40 -70 -20 -86 10", stroke=YELLOW.light, width=14),
        *[path(f"M{x} -70 Q{x - 34} 40 {x} 150", stroke=RED.base, width=16) for x in (-40,)],
        path(BODY, stroke=PLUM, width=6),
        ellipse(70, 74, 16, 10, "#ff8fa8", opacity=0.55),
        smile(104, 138, 80, 12),
        path("M-10 60 C20 50 40 70 30 100 C10 90 0 80 -10 60 Z", RED.light, PLUM, 5),
    ]


def tail():
    d = "M-110 40 C-160 -40 -210 -50 -224 -30 C-200 10 -200 70 -224 110 C-210 130 -160 120 -110 40 Z"
    return [path(d, RED.base, PLUM, 6), path("M-130 40 L-200 0 M-130 40 L-200 80", stroke=RED.shadow, width=6)]


def bubble(x, y, r):
    return [circle(x, y, r, "#e8fbff", PLUM, 4, fill_opacity=0.6), circle(x - r * 0.35, y - r * 0.35, r * 0.28, WHITE)]


def parts():
    ex, ey = EYE
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        Part("weed-1", seaweed(-210, 190, GREEN), (-250, 84, 80, 222), pivot=(-210, 290)),
        Part("weed-2", seaweed(214, 140, GREEN), (174, 134, 80, 172), pivot=(214, 290)),
        Part("fish", pivot=(0, 40)),
        Part("tail", tail(), (-232, -60, 130, 196), pivot=(-112, 40), parent="fish"),
        Part("body", fish(), (-128, -140, 284, 350), parent="fish"),
        Part("eye", [circle(ex, ey, EYE_R * 1.7, WHITE, PLUM, 5), *eye(ex + 4, ey, EYE_R)],
             eye_box(ex, ey, EYE_R * 1.8), parent="body"),
        *[Part(f"bubble-{n}", bubble(x, y, r), around(x, y, r + 4))
          for n, (x, y, r, _) in enumerate(BUBBLES, start=1)],
    ]


def idle():
    duration = 2.7
    bones = {
        "fish": {"translate": wave(duration, [0.08, 0.12], phase=0.1), "rotate": wave(duration, 3)},
        "tail": {"rotate": wave(duration, 14, 3)},
        "eye": {"scale": blink(duration, 1.6)},
        "weed-1": {"rotate": wave(duration, 6)}, "weed-2": {"rotate": wave(duration, 6, phase=0.4)},
    }
    slots = {}
    for n, (_, _, _, phase) in enumerate(BUBBLES, start=1):
        bones[f"bubble-{n}"] = {"translate": cycle(duration, phase, [(0, [0, 0]), (1, [0.04, 1.1])]),
                                "scale": cycle(duration, phase, [(0, 0.6), (1, 1.2)])}
        slots[f"bubble-{n}"] = {"alpha": cycle(duration, phase, [(0, 0), (0.15, 1), (0.75, 1), (1, 0)])}
    return {"duration": duration, "bones": bones, "slots": slots}
