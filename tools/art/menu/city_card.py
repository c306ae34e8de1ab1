"""The city card: a smiling yellow bus bouncing along the street before a row of colourful houses,
its wheels turning, clouds drifting."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, blink, timeline, wave
from common.svg import circle, ellipse, path, rect
from city.palette import COLOURS, GLASS, GLASS_SHADE, HUB, LAMP, TYRE

from .draw import PLATE_BOX, band, eye, eye_box, plate

PACK = "city"
HERO = "bus"  # the bone that carries the card's hero
RED, GREEN, YELLOW = COLOURS["red"], COLOURS["green"], COLOURS["yellow"]
BUS = mix(YELLOW.base, "#ffb000", 0.35)
BUS_SHADOW = mix(BUS, "#a8550f", 0.3)
BUS_LIGHT = mix(BUS, WHITE, 0.5)
FRAME = ("#5aa9e6", "#9dcdf2")
SKY = [(0, "#bfe3fb"), (1, "#e9f6fd")]
WHEELS = ((-120, 236), (110, 236))
WHEEL_R = 40
EYES = ((168, 52), (204, 52))
EYE_R = 11
CLOUDS = ((-150, -150), (140, -170))


def house(x, base, w, h, colour):
    roof = f"M{x - 10} {base - h} L{x + w / 2} {base - h - w * 0.45} L{x + w + 10} {base - h} Z"
    wall = mix(colour, "#f6f1e8", 0.55)
    out = [rect(x, base - h, w, h, 4, wall), path(roof, mix(colour, "#f6f1e8", 0.25))]
    for row in range(int(h // 60)):
        for col in range(int(w // 44)):
            out.append(rect(x + 12 + col * 44, base - h + 16 + row * 60, 24, 30, 5, mix(GLASS, "#ffffff", 0.2)))
    return out


def scenery():
    return [
        *house(-246, 170, 100, 190, RED.base), *house(-130, 170, 96, 130, GREEN.base),
        *house(-20, 170, 110, 230, "#5aa9e6"), *house(106, 170, 80, 150, YELLOW.base),
        *house(200, 170, 46, 200, GREEN.base),
        band([(-200, 170), (0, 170), (200, 170)], "#c9d7c0"),
        band([(-200, 196), (0, 196), (200, 196)], "#8f8aa6"),
        *[rect(x, 268, 44, 8, 4, "#f4f1e8") for x in range(-240, 260, 90)],
        band([(-200, 320), (0, 320), (200, 320)], "#c7c2d6"),
        ellipse(0, 284, 200, 14, PLUM, opacity=0.25),
    ]


def cloud(x, y):
    return [path(f"M{x - 50} {y + 14} Q{x - 50} {y - 10} {x - 24} {y - 8} Q{x - 14} {y - 34} {x + 12} {y - 26} "
                 f"Q{x + 40} {y - 30} {x + 44} {y - 4} Q{x + 62} {y + 2} {x + 56} {y + 14} Z", WHITE)]


BODY = "M-210 -10 Q-210 -40 -180 -40 L170 -40 Q220 -40 236 20 L246 110 Q250 236 220 236 L-190 236 Q-214 236 -214 210 Z"


def bus():
    windows = [rect(x, -14, 62, 62, 12, GLASS, PLUM, 5) for x in (-186, -110, -34, 42)]
    glints = [path(f"M{x + 12} 30 L{x + 30} 0", stroke=WHITE, width=6) for x in (-186, -110, -34, 42)]
    return [
        path(BODY, BUS),
        path("M-214 170 L246 170 L246 200 Q248 236 220 236 L-190 236 Q-214 236 -214 210 Z", BUS_SHADOW),
        path("M-190 -26 L160 -26", stroke=BUS_LIGHT, width=8),
        path(BODY, stroke=PLUM, width=6),
        *windows, *glints,
        path("M124 -20 L180 -20 Q214 -20 226 30 L232 96 L124 96 Z", GLASS, PLUM, 5),
        path("M140 -6 L160 -6", stroke=WHITE, width=6),
        path("M-214 120 L246 120", stroke=GREEN.base, width=12),
        rect(120, 100, 12, 120, 4, BUS_SHADOW),
        ellipse(238, 150, 12, 16, LAMP, PLUM, 4),
        path("M170 78 Q186 92 204 78", stroke=PLUM, width=5),
        ellipse(156, 74, 10, 6, "#ff8fa8", opacity=0.6), ellipse(216, 74, 8, 6, "#ff8fa8", opacity=0.6),
        rect(-220, 150, 26, 20, 6, RED.base, PLUM, 4),
    ]


def wheel(x, y):
    return [circle(x, y, WHEEL_R, TYRE, PLUM, 6), circle(x, y, WHEEL_R * 0.5, HUB, PLUM, 4),
            *[circle(x + dx, y + dy, 4, GLASS_SHADE) for dx, dy in ((0, -11), (10, 6), (-10, 6))]]


def parts():
    wheel_box = (WHEEL_R + 4)
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        *[Part(f"cloud-{n}", cloud(x, y), (x - 54, y - 38, 114, 56)) for n, (x, y) in enumerate(CLOUDS, start=1)],
        Part("bus", pivot=(0, 276), extra={"scale": 0.84}),
        Part("body", bus(), (-224, -48, 478, 292), parent="bus"),
        *[Part(f"wheel-{n}", wheel(x, y), (x - wheel_box, y - wheel_box, 2 * wheel_box, 2 * wheel_box), parent="bus")
          for n, (x, y) in enumerate(WHEELS, start=1)],
        *[Part(f"eye-{side}", eye(x, y, EYE_R), eye_box(x, y, EYE_R), parent="body")
          for side, (x, y) in zip(("left", "right"), EYES)],
    ]


def idle():
    duration = 2.4
    bounce = [(0, [0, 0]), (0.3, [0, 0.06]), (0.6, [0, 0]), (1.2, [0, 0]), (1.5, [0, 0.06]), (1.8, [0, 0]),
              (duration, [0, 0])]
    bones = {
        "body": {"translate": timeline(bounce), "rotate": wave(duration, 1.2, 2)},
        "eye-left": {"scale": blink(duration, 1.0)}, "eye-right": {"scale": blink(duration, 1.0)},
    }
    for n in range(1, len(WHEELS) + 1):
        bones[f"wheel-{n}"] = {"rotate": timeline([(0, 0), (duration, -360)], "linear")}
    for n in range(1, len(CLOUDS) + 1):
        bones[f"cloud-{n}"] = {"translate": wave(duration, [0.12, 0], phase=n / 2)}
    return {"duration": duration, "bones": bones, "slots": {}}
