"""The submarine's skeleton: the propeller turning, bubbles rising, blinks, and driving off."""

from common.house import UNITS
from common.jsontext import header, skeleton_text

from .submarine import EYES, HULL_H, HULL_W, PROPELLER_HUB, RIM


def world(x, y):
    """A point of the hull drawing in skeleton units (the drawing's centre is the origin, y up)."""
    return [round((x - HULL_W / 2) / UNITS, 3), round((HULL_H / 2 - y) / UNITS, 3)]


def minus(a, b):
    return [round(a[0] - b[0], 3), round(a[1] - b[1], 3)]


def key(time, value, curve=None):
    entry = {"time": round(time, 3), "value": value}
    if curve:
        entry["curve"] = curve
    return entry


def spin(period, duration, phase):
    """Scale keys of a propeller blade seen from the side: its height swings 1 .. -1 like cos
    (phase 0) or like sin (phase 0.25), `duration / period` whole turns."""
    keys, turns = [], round(duration / period)
    if phase == 0:
        for n in range(turns):
            keys += [key(n * period, [1, 1], "inOutSine"), key(n * period + period / 2, [1, -1], "inOutSine")]
        keys.append(key(duration, [1, 1]))
        return keys
    for n in range(turns):
        t = n * period
        keys += [key(t, [1, 0], "outSine"), key(t + period / 4, [1, 1], "inOutSine"),
                 key(t + 3 * period / 4, [1, -1], "inSine")]
    keys.append(key(duration, [1, 0]))
    return keys


def rising(start, rise, duration, top, peak=0.9):
    """Keys of a bubble that appears at `start`, floats `top` away in `rise` seconds and fades out,
    hidden for the rest of a loop of `duration`; a rise may wrap round the loop's end."""
    end = start + rise
    shown = start + min(0.25, rise / 4)
    small, big = 0.5, 1.1
    if end <= duration + 1e-9:
        before = start > 0
        after = end < duration - 1e-9
        translate = ([key(0, [0, 0], "stepped")] if before else []) + [key(start, [0, 0]), key(end, top)]
        alpha = ([key(0, 0, "stepped")] if before else []) + [key(start, 0), key(shown, peak), key(end, 0)]
        scale = ([key(0, small, "stepped")] if before else []) + [key(start, small), key(end, big)]
        if after:
            translate.append(key(duration, top))
            alpha.append(key(duration, 0))
            scale.append(key(duration, big))
        return translate, alpha, scale
    wrap = end - duration
    part = (duration - start) / rise
    at_seam = [round(top[0] * part, 3), round(top[1] * part, 3)]
    alpha_at_seam = round(peak * (end - duration) / (end - shown), 3)
    scale_at_seam = round(small + (big - small) * part, 3)
    translate = [key(0, at_seam), key(wrap, top, "stepped"), key(start, [0, 0]), key(duration, at_seam)]
    alpha = [key(0, alpha_at_seam), key(wrap, 0, "stepped"), key(start, 0), key(shown, peak),
             key(duration, alpha_at_seam)]
    scale = [key(0, scale_at_seam), key(wrap, big, "stepped"), key(start, small), key(duration, scale_at_seam)]
    return translate, alpha, scale


def bubbles(animation, starts, rise, duration, top):
    for n, start in enumerate(starts, 1):
        translate, alpha, scale = rising(start, rise, duration, top)
        animation["bones"][f"bubble-{n}"] = {"translate": translate, "scale": scale}
        animation["slots"][f"bubble-{n}"] = {"alpha": alpha}


def submarine(colour):
    hatch_lip = world(RIM["cx"], RIM["cy"] + RIM["inner_ry"])
    hub = world(*PROPELLER_HUB)
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "position": hatch_lip},
        {"name": "propeller", "parent": "body", "position": minus(hub, hatch_lip)},
        {"name": "blade-a", "parent": "propeller"},
        {"name": "blade-b", "parent": "propeller"},
    ]
    for n, spot in enumerate(EYES, 1):
        bones.append({"name": f"eye-{n}", "parent": "body", "position": minus(world(*spot), hatch_lip)})
        bones.append({"name": f"pupil-{n}", "parent": f"eye-{n}"})
    bubble_spots = [(6, 128), (-4, 150), (10, 170)]
    for n, spot in enumerate(bubble_spots, 1):
        bones.append({"name": f"bubble-{n}", "parent": "root", "position": world(*spot)})

    slots = [{"name": f"bubble-{n}", "bone": f"bubble-{n}", "image": "sea-submarine-bubble",
              "color": "#ffffff00"} for n in range(1, 4)]
    slots += [
        {"name": "hull", "bone": "body", "image": f"sea-submarine-hull-{colour}",
         "offset": [-hatch_lip[0], -hatch_lip[1]]},
        {"name": "blade-b", "bone": "blade-b", "image": "sea-submarine-blade", "offset": [0, 0.25]},
        {"name": "blade-a", "bone": "blade-a", "image": "sea-submarine-blade", "offset": [0, 0.25]},
    ]
    for n in range(1, 3):
        slots += [
            {"name": f"eye-{n}", "bone": f"eye-{n}", "image": "sea-submarine-eye"},
            {"name": f"pupil-{n}", "bone": f"pupil-{n}", "image": "sea-submarine-pupil"},
            {"name": f"lid-{n}", "bone": f"eye-{n}", "image": None},
        ]

    idle = {"duration": 2.4, "bones": {
        "blade-a": {"scale": spin(0.6, 2.4, 0)},
        "blade-b": {"scale": spin(0.6, 2.4, 0.25)},
    }, "slots": {}}
    look = [key(0, [0, 0], "inOutSine"), key(0.5, [0.035, 0.025], "inOutSine"),
            key(1.5, [0.035, 0.025], "inOutSine"), key(1.85, [0, 0]), key(2.4, [0, 0])]
    for n in range(1, 3):
        idle["bones"][f"pupil-{n}"] = {"translate": look}
        idle["slots"][f"pupil-{n}"] = {"image": [key(0, "sea-submarine-pupil"), key(1.95, None),
                                                 key(2.07, "sea-submarine-pupil")]}
        idle["slots"][f"lid-{n}"] = {"image": [key(0, None), key(1.95, "sea-submarine-eye-shut"),
                                               key(2.07, None)]}
    bubbles(idle, [0.0, 0.8, 1.6], 1.6, 2.4, [-0.3, 1.3])

    out = {"duration": 0.6, "bones": {
        "body": {
            "rotate": [key(0, 0, "inOutSine"), key(0.3, 5, "inOutSine"), key(0.6, 0)],
            "translate": [key(0, [0, 0], "inOutSine"), key(0.3, [0, 0.06], "inOutSine"), key(0.6, [0, 0])],
        },
        "blade-a": {"scale": spin(0.15, 0.6, 0)},
        "blade-b": {"scale": spin(0.15, 0.6, 0.25)},
    }, "slots": {}}
    for n in range(1, 3):
        out["slots"][f"pupil-{n}"] = {"image": [key(0, None)]}
        out["slots"][f"lid-{n}"] = {"image": [key(0, "sea-submarine-eye-happy")]}
    bubbles(out, [0.0, 0.2, 0.4], 0.55, 0.6, [-1.0, 0.5])

    return {"format": 1, "bones": bones, "slots": slots, "animations": {"idle": idle, "out": out}}

def skeleton_file(document, colour):
    """The skeleton as JSON with a line per bone, slot and timeline, under a comment."""
    return header(f"The {colour} submarine of the sea colour sorting game: \"idle\" turns the propeller, lets\n"
                  "bubbles rise and blinks; \"out\" drives off with a fast propeller and a happy tilt.\n"
                  "Written by tools/art (sea).") + skeleton_text(document)
