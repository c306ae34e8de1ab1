"""The garland of paper lanterns swaying over the table: its two pictures and its skeleton."""

from common.house import OUTLINE, PLUM, UNITS, WHITE
from common.svg import document, ellipse, outlined, path, rect

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_LIGHT

ROPE_WIDTH, ROPE_SAG = 1400, 90
GARLAND_X = (-4.7, -2.5, -0.3, 1.9, 4.1)   # where lanterns hang, world units from the rope's middle


def rope_y(x):
    """The rope's height below its ends at x (world units from its middle), in world units."""
    half = ROPE_WIDTH / 2 / UNITS
    return -ROPE_SAG / UNITS * (1 - (x / half) ** 2)


def deco_rope():
    w, h = ROPE_WIDTH, ROPE_SAG + 20
    return document(w, h, [path(f"M0 10 Q{w / 2} {10 + 2 * ROPE_SAG} {w} 10", stroke="#a48768", width=5)], indent="  ")


def deco_lantern():
    """A plain paper lantern in beige, smaller than the items and without a mark."""
    return document(100, 130, [
        outlined("M50 4 V20", "none"),
        rect(32, 16, 36, 12, 4, BROWN, PLUM, OUTLINE),
        ellipse(50, 64, 42, 38, BEIGE, PLUM, OUTLINE),
        path("M50 29 A39 35 0 0 1 50 99 A24 35 0 0 0 50 29 Z", BEIGE_SHADOW),
        path("M16 52 Q50 58 84 52 M12 70 Q50 76 88 70 M18 86 Q50 92 82 86", stroke=BEIGE_SHADOW, width=4),
        path("M26 44 Q18 56 18 70", stroke=WHITE, width=7, stroke_opacity=0.7),
        ellipse(50, 64, 42, 38, "none", PLUM, OUTLINE),
        rect(34, 98, 32, 12, 4, BROWN, PLUM, OUTLINE),
        outlined("M45 110 H55 L58 124 H42 Z", BROWN_LIGHT, 5),
    ], indent="  ")


def swing_keys(amplitude, quarter, period):
    """Keys of a sine swing, amplitude * sin(2 pi t / period + quarter * pi / 2), exact between the
    keys: a quarter of a sine is an in- or out-sine ease, and half a swing an in-out one."""
    sign = 1 if quarter < 2 else -1
    a = amplitude * sign
    if quarter % 2:
        return [{"time": 0, "value": a, "curve": "inOutSine"},
                {"time": period / 2, "value": -a, "curve": "inOutSine"},
                {"time": period, "value": a}]
    return [{"time": 0, "value": 0, "curve": "outSine"},
            {"time": period / 4, "value": a, "curve": "inOutSine"},
            {"time": round(period * 3 / 4, 3), "value": -a, "curve": "inSine"},
            {"time": period, "value": 0}]


def garland_skeleton():
    """Lanterns on a sagging rope, each swinging gently a quarter of a swing after its neighbour."""
    period = 3.2
    bones = [{"name": "root"}]
    slots = [{"name": "rope", "bone": "root", "image": "asia-deco-rope",
              "offset": [0, round(-(ROPE_SAG + 20) / 2 / UNITS + 0.1, 3)]}]
    timelines = {}
    for i, x in enumerate(GARLAND_X):
        name = f"lantern-{i + 1}"
        bones.append({"name": name, "parent": "root", "position": [x, round(rope_y(x), 3)]})
        slots.append({"name": name, "bone": name, "image": "asia-deco-lantern", "offset": [0, -0.6],
                      "scale": 0.9 if i % 2 == 0 else 0.8})
        timelines[name] = {"rotate": swing_keys(5 if i % 2 == 0 else 4, i % 4, period)}
    return {"format": 1, "bones": bones, "slots": slots,
            "animations": {"idle": {"duration": period, "bones": timelines}}}
