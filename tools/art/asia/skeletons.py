"""The garland of paper lanterns swaying over the table: its two pictures and its skeleton."""

import json

from common.colour import PLUM, WHITE
from common.svg import document

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_LIGHT, STROKE

ROPE_WIDTH, ROPE_SAG = 1400, 90
GARLAND_X = (-4.7, -2.5, -0.3, 1.9, 4.1)   # where lanterns hang, world units from the rope's middle


def rope_y(x):
    """The rope's height below its ends at x (world units from its middle), in world units."""
    half = ROPE_WIDTH / 200
    return -ROPE_SAG / 100 * (1 - (x / half) ** 2)


def deco_rope():
    w, h = ROPE_WIDTH, ROPE_SAG + 20
    return document(w, h, [f'<path d="M0 10 Q{w / 2} {10 + 2 * ROPE_SAG} {w} 10" fill="none" stroke="#a48768" '
                           f'stroke-width="5" stroke-linecap="round"/>'], indent="  ")


def deco_lantern():
    """A plain paper lantern in beige, smaller than the items and without a mark."""
    return document(100, 130, [
        f'<path d="M50 4 V20" fill="none" {STROKE}/>',
        f'<rect x="32" y="16" width="36" height="12" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<ellipse cx="50" cy="64" rx="42" ry="38" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M50 29 A39 35 0 0 1 50 99 A24 35 0 0 0 50 29 Z" fill="{BEIGE_SHADOW}"/>',
        f'<path d="M16 52 Q50 58 84 52 M12 70 Q50 76 88 70 M18 86 Q50 92 82 86" fill="none" '
        f'stroke="{BEIGE_SHADOW}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M26 44 Q18 56 18 70" fill="none" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="7" '
        f'stroke-linecap="round"/>',
        f'<ellipse cx="50" cy="64" rx="42" ry="38" fill="none" {STROKE}/>',
        f'<rect x="34" y="98" width="32" height="12" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<path d="M45 110 H55 L58 124 H42 Z" fill="{BROWN_LIGHT}" stroke="{PLUM}" stroke-width="5" '
        f'stroke-linejoin="round"/>',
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
              "offset": [0, round(-(ROPE_SAG + 20) / 200 + 0.1, 3)]}]
    timelines = {}
    for i, x in enumerate(GARLAND_X):
        name = f"lantern-{i + 1}"
        bones.append({"name": name, "parent": "root", "position": [x, round(rope_y(x), 3)]})
        slots.append({"name": name, "bone": name, "image": "asia-deco-lantern", "offset": [0, -0.6],
                      "scale": 0.9 if i % 2 == 0 else 0.8})
        timelines[name] = {"rotate": swing_keys(5 if i % 2 == 0 else 4, i % 4, period)}
    return {"format": 1, "bones": bones, "slots": slots,
            "animations": {"idle": {"duration": period, "bones": timelines}}}


def compact_json(value, depth=0):
    """JSON with one line per record that holds no further lists of records."""
    nested = lambda v: isinstance(v, (dict, list)) and any(isinstance(x, (dict, list)) and not (
        isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x)) for x in (
        v.values() if isinstance(v, dict) else v))
    if not nested(value):
        return json.dumps(value)
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {compact_json(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    items = [f"{inner}{compact_json(v, depth + 1)}" for v in value]
    return "[\n" + ",\n".join(items) + f"\n{pad}]"
