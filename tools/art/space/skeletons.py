"""The planet skeletons: a planet with a face, the things delivered to it on their own bones (hidden by
the slot class until they arrive), their lively "-idle" loops, a gentle "idle" of the planet itself, and
"out-1" (a bounce with a spin) and "out-2" (the celebration loop) for the game's end.
"""

import math

from common.house import UNITS

from . import items
from . import layout
from . import names
from . import planet

EASE = "inOutSine"
SPARKLES = [(-1.55, 1.45), (1.75, 0.55), (-1.45, -1.45), (1.5, -1.35)]


def units(canvas_dx, canvas_dy):
    """A canvas offset as a world offset (y up)."""
    return [round(canvas_dx / UNITS, 4), round(-canvas_dy / UNITS, 4)]


def r(value):
    return [round(v, 4) for v in value] if isinstance(value, (list, tuple)) else round(value, 4)


def timeline(pairs, curve=EASE):
    """Keys from (time, value) pairs; every key but the last eases to the next with `curve`."""
    out = []
    for i, (time, value) in enumerate(pairs):
        key = {"time": round(time, 4), "value": r(value)}
        if i < len(pairs) - 1 and curve != "linear":
            key["curve"] = curve
        out.append(key)
    return out


def along(direction_degrees, distance):
    a = math.radians(direction_degrees)
    return [distance * math.cos(a), distance * math.sin(a)]


def stepped(pairs):
    return timeline(pairs, "stepped")


def flicker(duration, step, low, high):
    """Scale keys of a flame: stretched and squat in turn, back to the setup size at the end."""
    pairs, n = [], int(round(duration / step))
    for i in range(n + 1):
        pairs.append((i * step, 1 if i in (0, n) else (high if i % 2 else low)))
    return timeline(pairs, "linear")


def blink(duration, step, first):
    """Alpha keys of a set of lights that are on and off in turn (the other set starts the other way)."""
    n = int(round(duration / step))
    level = [0.15, 1] if first else [1, 0.15]
    return stepped([(i * step, level[i % 2 == 0]) for i in range(n)] + [(duration, level[1])])


def kind_bones(kind, colour):
    place = layout.PLACES[kind]
    bone = {"name": kind, "parent": "orbit" if kind == "satellite" else "root", "position": r(place["position"]),
            "rotation": place["rotation"], "scale": place["scale"]}
    if kind == "satellite":
        bone["position"] = r(layout.polar(layout.ORBIT_RX, layout.ORBIT_TILT))
    bones = [bone]
    thing = items.KINDS[kind](colour)
    for part_name, (px, py) in thing["pivots"].items():
        bones.append({"name": f"{kind}-{part_name}", "parent": kind,
                      "position": units(px - items.CENTRE[0], py - items.CENTRE[1])})
    return bones


def kind_slots(kind, colour):
    thing = items.KINDS[kind](colour)
    slots = []
    for n, (part_name, _) in enumerate(thing["parts"], start=1):
        slot = {"name": f"s-{kind}-{n}", "image": names.part(kind, colour, part_name)}
        if part_name in thing["pivots"]:
            px, py = thing["pivots"][part_name]
            slot["bone"] = f"{kind}-{part_name}"
            slot["offset"] = units(items.CENTRE[0] - px, items.CENTRE[1] - py)
        else:
            slot["bone"] = kind
        slots.append(slot)
    return slots


def bones_of(colour, kinds):
    bones = [{"name": "root"}, {"name": "planet", "parent": "root"}]
    for side, (x, y) in zip(("left", "right"), planet.EYES):
        bones.append({"name": f"eye-{side}", "parent": "planet", "position": units(x - planet.CX, y - planet.CY)})
    if "satellite" in kinds:
        bones.append({"name": "orbit", "parent": "root", "position": [0, -layout.ORBIT_DROP]})
    for kind in kinds:
        bones.extend(kind_bones(kind, colour))
    for n, (x, y) in enumerate(SPARKLES, start=1):
        bones.append({"name": f"sparkle-{n}", "parent": "root", "position": [x, y]})
    return bones


def slots_of(colour, kinds):
    slots = []
    satellite = "satellite" in kinds
    if satellite:
        slots.append({"name": "orbit-back", "bone": "orbit", "image": names.ORBIT_BACK})
        slots.append({"name": "s-satellite-1", "bone": "satellite", "image": names.item("satellite", colour)})
    slots.append({"name": "planet", "bone": "planet", "image": names.planet(colour)})
    slots += [{"name": f"eye-{side}", "bone": f"eye-{side}", "image": names.EYE} for side in ("left", "right")]
    if satellite:
        slots.append({"name": "orbit-front", "bone": "orbit", "image": names.ORBIT_FRONT})
    for kind in ("spaceman", "alien", "rocket", "ufo"):
        if kind in kinds:
            slots.extend(kind_slots(kind, colour))
    if satellite:
        slots.append({"name": "s-satellite-2", "bone": "satellite", "image": names.item("satellite", colour)})
    for n in range(1, len(SPARKLES) + 1):
        slots.append({"name": f"sparkle-{n}", "bone": f"sparkle-{n}", "image": names.SPARKLE, "color": "#ffffff00"})
    return slots


def planet_idle():
    """Track 0 from the component: the planet looks about and blinks."""
    look = timeline([(0, [0, 0]), (1.2, [0.03, 0]), (2.2, [0.03, 0]), (3.4, [-0.03, 0.01]), (4.2, [-0.03, 0.01]),
                     (4.8, [0, 0])])
    shut = timeline([(0, 1), (2.9, 1), (3.0, [1, 0.1]), (3.12, 1), (4.8, 1)], "linear")
    return {"duration": 4.8, "bones": {f"eye-{side}": {"translate": look, "scale": shut} for side in ("left", "right")}}


def alien_idle():
    up = layout.ALIEN_ANGLE
    wave = [(0, 0), (0.2, 30), (0.4, -6), (0.6, 30), (0.8, -6), (1.0, 30), (1.2, 0), (2.4, 0)]
    return {"duration": 2.4, "bones": {
        "alien-arm": {"rotate": timeline(wave)},
        "alien": {
            "translate": timeline([(0, [0, 0]), (1.3, [0, 0]), (1.55, along(up, 0.16)), (1.8, [0, 0]), (2.4, [0, 0])]),
            "scale": timeline([(0, 1), (1.2, 1), (1.3, [1.08, 0.92]), (1.55, [0.96, 1.05]), (1.8, [1.08, 0.92]),
                               (1.95, 1), (2.4, 1)]),
            "rotate": timeline([(0, 0), (0.6, -4), (1.2, 0), (2.4, 0)]),
        }}}


def rocket_idle():
    up = layout.ROCKET_ANGLE
    return {"duration": 2.0, "bones": {
        "rocket": {
            "translate": timeline([(0, [0, 0]), (1.0, along(up, 0.22)), (2.0, [0, 0])]),
            "rotate": timeline([(0, 0), (0.5, 3), (1.0, 0), (1.5, -3), (2.0, 0)]),
        },
        "rocket-flame": {"scale": flicker(2.0, 0.1, [1.06, 0.88], [0.9, 1.3])},
    }}


def tilted(x, y):
    """An offset on the orbit's ellipse turned by the orbit's tilt."""
    a = math.radians(layout.ORBIT_TILT)
    return [x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)]


def satellite_idle():
    """Once round the planet in 6 s: behind it on the upper half, in front of it on the lower half."""
    steps, duration = 24, 6.0
    move, size, turn = [], [], []
    for i in range(steps + 1):
        t = 2 * math.pi * i / steps
        time = duration * i / steps
        move.append((time, tilted(layout.ORBIT_RX * (math.cos(t) - 1), layout.ORBIT_RY * math.sin(t))))
        size.append((time, 1 - 0.16 * math.sin(t)))
        turn.append((time, 10 * math.sin(2 * t)))
    half = duration / 2
    return {"duration": duration,
            "bones": {"satellite": {"translate": timeline(move, "linear"), "scale": timeline(size, "linear"),
                                    "rotate": timeline(turn, "linear")}},
            "slots": {"s-satellite-1": {"alpha": stepped([(0, 1), (half, 0), (duration, 1)])},
                      "s-satellite-2": {"alpha": stepped([(0, 0), (half, 1), (duration, 0)])}}}


def spaceman_idle():
    return {"duration": 3.6, "bones": {"spaceman": {
        "translate": timeline([(0, [0, 0]), (1.8, [0.06, 0.14]), (3.6, [0, 0])]),
        "rotate": timeline([(0, 0), (1.2, -12), (2.6, 8), (3.6, 0)]),
    }}}


def ufo_idle():
    steps, duration = 16, 3.2
    move, tilt = [], []
    for i in range(steps + 1):
        t = 2 * math.pi * i / steps
        move.append((duration * i / steps, [0.24 * math.sin(t), 0.1 * (math.cos(t) - 1)]))
        tilt.append((duration * i / steps, -8 * math.sin(t)))
    return {"duration": duration,
            "bones": {"ufo": {"translate": timeline(move, "linear"), "rotate": timeline(tilt, "linear")}},
            "slots": {"s-ufo-2": {"alpha": blink(duration, 0.2, True)},
                      "s-ufo-3": {"alpha": blink(duration, 0.2, False)}}}


IDLES = {"alien": alien_idle, "rocket": rocket_idle, "satellite": satellite_idle, "spaceman": spaceman_idle,
         "ufo": ufo_idle}


def out_1():
    """Once: the planet crouches, jumps with everything on it, spins its face round, lands and bounces."""
    return {"duration": 1.3, "bones": {
        "root": {
            "translate": timeline([(0, [0, 0]), (0.15, [0, -0.05]), (0.5, [0, 0.6]), (0.85, [0, 0]),
                                   (1.0, [0, 0.12]), (1.15, [0, 0]), (1.3, [0, 0])]),
            "scale": timeline([(0, 1), (0.15, [1.1, 0.9]), (0.35, [0.94, 1.06]), (0.7, 1), (0.85, [1.12, 0.88]),
                               (1.0, [0.97, 1.03]), (1.15, 1), (1.3, 1)]),
        },
        "planet": {"rotate": timeline([(0, 0), (0.2, 0), (0.85, -360), (1.3, -360)], "inOutCubic")},
    }}


def out_2(kinds):
    """The celebration loop: happy eyes, sparkles, and every thing on the planet dancing."""
    duration = 3.2
    bones = {"planet": {"scale": timeline([(0, 1), (0.4, 1.04), (0.8, 1), (1.2, 1.04), (1.6, 1), (2.0, 1.04),
                                          (2.4, 1), (2.8, 1.04), (3.2, 1)])}}
    slots = {f"eye-{side}": {"image": [{"time": 0, "value": names.HAPPY_EYE}]} for side in ("left", "right")}
    for n in range(1, len(SPARKLES) + 1):
        phase = (n - 1) * 0.4
        twinkle = [(0, 0.3)]
        for k in range(4):
            twinkle += [(phase + k * 0.8, 0.3), (phase + k * 0.8 + 0.4, 1.1)]
        twinkle = sorted({t: v for t, v in twinkle if t < duration}.items()) + [(duration, 0.3)]
        bones[f"sparkle-{n}"] = {"scale": timeline(twinkle), "rotate": timeline([(0, 0), (duration, 180)], "linear")}
        slots[f"sparkle-{n}"] = {"alpha": [{"time": 0, "value": 1}]}
    if "alien" in kinds:
        up = layout.ALIEN_ANGLE
        hop = [(0, [0, 0])]
        for start in (0, 0.8, 1.6, 2.4):
            hop += [(start + 0.4, along(up, 0.28)), (start + 0.8, [0, 0])]
        bones["alien"] = {"translate": timeline(hop)}
        bones["alien-arm"] = {"rotate": timeline([(i * 0.2, 0 if i in (0, 16) else (40 if i % 2 else -10))
                                                  for i in range(17)])}
    if "rocket" in kinds:
        up = layout.ROCKET_ANGLE
        bones["rocket"] = {"translate": timeline([(0, [0, 0]), (1.6, along(up, 0.4)), (3.2, [0, 0])]),
                           "rotate": timeline([(0, 0), (0.4, 6), (1.2, -6), (2.0, 6), (2.8, -6), (3.2, 0)])}
        bones["rocket-flame"] = {"scale": flicker(duration, 0.1, [1.1, 1.0], [1.0, 1.6])}
    if "satellite" in kinds:
        bones["satellite"] = {"rotate": timeline([(0, 0), (duration, 360)], "linear"),
                              "translate": timeline([(0, [0, 0]), (0.8, [0, 0.14]), (1.6, [0, 0]), (2.4, [0, 0.14]),
                                                     (3.2, [0, 0])])}
    if "spaceman" in kinds:
        bones["spaceman"] = {"rotate": timeline([(0, 0), (duration, 360)], "linear"),
                             "translate": timeline([(0, [0, 0]), (1.6, [0.1, 0.2]), (3.2, [0, 0])])}
    if "ufo" in kinds:
        zig = [(i * 0.4, [0 if i % 2 == 0 else (0.32 if i % 4 == 1 else -0.32), 0.1 if i % 2 else 0])
               for i in range(9)]
        bones["ufo"] = {"translate": timeline(zig),
                        "rotate": timeline([(t, -v[0] * 30) for t, v in zig])}
        slots["s-ufo-2"] = {"alpha": blink(duration, 0.1, True)}
        slots["s-ufo-3"] = {"alpha": blink(duration, 0.1, False)}
    return {"duration": duration, "bones": bones, "slots": slots}


def skeleton(colour):
    kinds = layout.PLANETS[colour]["kinds"]
    animations = {"idle": planet_idle()}
    for kind in kinds:
        animations[f"{kind}-idle"] = IDLES[kind]()
    animations["out-1"] = out_1()
    animations["out-2"] = out_2(kinds)
    return {"format": 1, "bones": bones_of(colour, kinds), "slots": slots_of(colour, kinds), "animations": animations}
