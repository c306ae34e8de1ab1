"""The frog's skeleton: bones, the slots that draw the frog pictures, and the three animations the
jungle slot plays ("idle" looping, "eat" once, "out" looping or once on a tap). One function writes
the skeleton of any colour; only the pictures differ between the three frogs."""

from common.jsontext import header, skeleton_text

EYE = "jungle-frog-eye"
MOUTH_OPEN = "jungle-frog-mouth-open"
MOUTH_CLOSED = "jungle-frog-mouth-closed"


def keys(*points, curve="inOutSine"):
    """Keys from (time, value) pairs or (time, value, curve) triples; the last key needs no curve."""
    out = []
    for index, point in enumerate(points):
        key = {"time": point[0], "value": point[1]}
        own_curve = point[2] if len(point) > 2 else curve
        if index + 1 < len(points) and own_curve != "linear":
            key["curve"] = own_curve
        out.append(key)
    return out


def bones():
    return [
        {"name": "root"},
        {"name": "body", "parent": "root", "position": [0, 0.1]},
        {"name": "leg-l", "parent": "body", "position": [-0.85, 0.45]},
        {"name": "leg-r", "parent": "body", "position": [0.85, 0.45]},
        {"name": "head", "parent": "body", "position": [0, 1.55]},
        {"name": "cheek-l", "parent": "head", "position": [-1.02, 0.4]},
        {"name": "cheek-r", "parent": "head", "position": [1.02, 0.4]},
        {"name": "eye-l", "parent": "head", "position": [-0.72, 1.18]},
        {"name": "eye-r", "parent": "head", "position": [0.72, 1.18]},
        {"name": "pupil-l", "parent": "eye-l", "position": [0.05, -0.04]},
        {"name": "pupil-r", "parent": "eye-r", "position": [0.05, -0.04]},
        {"name": "mouth", "parent": "head", "position": [0, 0.37]},
        {"name": "badge", "parent": "body", "position": [0, 0.68]},
        {"name": "arm-l", "parent": "body", "position": [-0.98, 1.25], "rotation": 38},
        {"name": "arm-r", "parent": "body", "position": [0.98, 1.25], "rotation": -38},
        {"name": "foot-l", "parent": "root", "position": [-0.5, 0.12]},
        {"name": "foot-r", "parent": "root", "position": [0.5, 0.12]},
    ]


def slots(colour, mark):
    part = f"jungle-frog-{colour}-"
    mirrored = [-1, 1]
    return [
        {"name": "leg-l", "bone": "leg-l", "image": part + "leg", "offset": [-0.35, -0.19]},
        {"name": "leg-r", "bone": "leg-r", "image": part + "leg", "offset": [0.35, -0.19], "scale": mirrored},
        {"name": "body", "bone": "body", "image": part + "body", "offset": [0, 0.95]},
        {"name": "head", "bone": "head", "image": part + "head", "offset": [0, 0.77]},
        {"name": "cheek-l", "bone": "cheek-l", "image": "jungle-frog-cheek"},
        {"name": "cheek-r", "bone": "cheek-r", "image": "jungle-frog-cheek"},
        {"name": "eye-l", "bone": "eye-l", "image": EYE},
        {"name": "eye-r", "bone": "eye-r", "image": EYE},
        {"name": "pupil-l", "bone": "pupil-l", "image": "jungle-frog-pupil"},
        {"name": "pupil-r", "bone": "pupil-r", "image": "jungle-frog-pupil"},
        {"name": "mouth", "bone": "mouth", "image": MOUTH_OPEN},
        {"name": "badge", "bone": "badge", "image": f"jungle-badge-{mark}"},
        {"name": "arm-l", "bone": "arm-l", "image": part + "arm", "offset": [0, -0.3]},
        {"name": "arm-r", "bone": "arm-r", "image": part + "arm", "offset": [0, -0.3], "scale": mirrored},
        {"name": "foot-l", "bone": "foot-l", "image": part + "foot"},
        {"name": "foot-r", "bone": "foot-r", "image": part + "foot", "scale": mirrored},
    ]


def eyes(colour, shut_from, shut_until, lid):
    """Both eyes swap to a lid picture between the two times; the pupils hide meanwhile."""
    image = {"image": [{"time": 0, "value": EYE}, {"time": shut_from, "value": f"jungle-frog-{colour}-{lid}"},
                       {"time": shut_until, "value": EYE}]}
    alpha = {"alpha": keys((0, 1), (shut_from, 0), (shut_until, 1), curve="stepped")}
    return {"eye-l": image, "eye-r": image, "pupil-l": alpha, "pupil-r": alpha}


# Each frog breathes at its own pace and blinks at its own moment, so the three never move in step.
IDLE_TIMING = {"red": (2.4, 1.95), "yellow": (2.8, 0.9), "green": (2.2, 1.45)}


def idle(colour):
    """Breathing, a slow sway, the mouth waiting wide open, a glance at the fruit and a blink."""
    length, blink = IDLE_TIMING[colour]

    def at(fraction):
        return round(length * fraction, 3)

    glance = keys((0, [0, 0]), (at(0.2), [0.05, -0.02]), (at(0.58), [0.05, -0.02]), (at(0.7), [-0.02, 0]),
                  (length, [0, 0]))
    return {
        "duration": length,
        "bones": {
            "body": {"scale": keys((0, 1), (at(0.5), [1.03, 0.975]), (length, 1))},
            "head": {"translate": keys((0, [0, 0]), (at(0.5), [0, 0.04]), (length, [0, 0])),
                     "rotate": keys((0, 0), (at(0.25), 1.5), (at(0.75), -1.5), (length, 0))},
            "mouth": {"scale": keys((0, [1, 0.85]), (at(0.25), [1.04, 1]), (at(0.5), [1, 0.85]), (at(0.75), [1.04, 1]),
                                    (length, [1, 0.85]))},
            "pupil-l": {"translate": glance},
            "pupil-r": {"translate": glance},
        },
        "slots": eyes(colour, blink, round(blink + 0.15, 3), "eye-closed"),
    }


def eat(colour):
    """A chomp (the mouth snaps shut), three chews with puffed cheeks, a happy wiggle, and back to
    the waiting pose of "idle"."""
    chew_cheeks = keys((0, 1), (0.08, 1.5), (0.24, 1.15), (0.34, 1.5), (0.44, 1.15), (0.54, 1.35), (0.7, 1), (0.9, 1))
    wiggle = [(0, 0), (0.54, 0), (0.64, -5), (0.74, 5), (0.84, -2), (0.9, 0)]
    tap_left = keys((0, [0, 0]), (0.54, [0, 0]), (0.62, [0, 0.08]), (0.7, [0, 0]))
    tap_right = keys((0, [0, 0]), (0.66, [0, 0]), (0.74, [0, 0.08]), (0.82, [0, 0]))
    slots_keys = eyes(colour, 0.1, 0.78, "eye-happy")
    slots_keys["mouth"] = {"image": [{"time": 0, "value": MOUTH_OPEN}, {"time": 0.08, "value": MOUTH_CLOSED},
                                     {"time": 0.78, "value": MOUTH_OPEN}]}
    return {
        "duration": 0.9,
        "bones": {
            "body": {"scale": keys((0, 1), (0.08, [1.06, 0.95]), (0.24, 1), (0.9, 1)),
                     "rotate": keys(*wiggle)},
            "head": {"translate": keys((0, [0, 0.08], "outSine"), (0.08, [0, -0.06]), (0.24, [0, 0.03]),
                                       (0.34, [0, -0.03]), (0.44, [0, 0.03]), (0.54, [0, -0.02]), (0.9, [0, 0])),
                     "rotate": keys(*[(t, -v * 0.6) for t, v in wiggle])},
            "mouth": {"scale": keys((0, [1.1, 1.15], "inQuad"), (0.07, [1, 0.45], "stepped"), (0.08, [1, 1]),
                                    (0.24, [0.85, 1]), (0.34, [1.05, 1]), (0.44, [0.85, 1]), (0.54, [1, 1]),
                                    (0.76, [1, 1], "stepped"), (0.78, [1, 0.5], "outSine"), (0.9, [1, 0.85]))},
            "cheek-l": {"scale": chew_cheeks},
            "cheek-r": {"scale": chew_cheeks},
            "foot-l": {"translate": tap_left},
            "foot-r": {"translate": tap_right},
        },
        "slots": slots_keys,
    }


# The three frogs jump at slightly different paces, so that dancing together they soon fall out of step.
OUT_PACE = {"red": 1.0, "yellow": 0.92, "green": 1.08}


def out(colour):
    """A happy frog jump: crouch, leap with the legs hanging and the badge held up, land with a
    squash, and settle in the waiting pose, so it loops and also plays once from "idle"."""
    pace = OUT_PACE[colour]

    def paced(*points, curve="inOutSine"):
        return keys(*[(round(p[0] * pace, 3),) + tuple(p[1:]) for p in points], curve=curve)

    lift = paced((0, [0, 0]), (0.2, [0, 0]), (0.36, [0, 0.12]), (0.7, [0, 0.05]), (0.92, [0, -0.03]), (1.2, [0, 0]))
    puff = paced((0, 1), (0.4, 1.25), (0.8, 1), (1.2, 1))
    return {
        "duration": round(1.2 * pace, 3),
        "bones": {
            "root": {"translate": paced((0, [0, 0]), (0.2, [0, 0], "outQuad"), (0.5, [0, 0.5], "inQuad"),
                                        (0.82, [0, 0]), (1.2, [0, 0]))},
            "body": {"scale": paced((0, 1), (0.2, [1.12, 0.86], "outQuad"), (0.36, [0.92, 1.1]), (0.7, 1),
                                    (0.82, 1, "outQuad"), (0.92, [1.1, 0.9]), (1.2, 1))},
            "head": {"rotate": paced((0, 0), (0.36, 0), (0.5, 5), (0.66, -5), (0.82, 0), (1.2, 0))},
            "leg-l": {"rotate": paced((0, 0), (0.2, 0), (0.36, 25), (0.66, 8), (0.82, 0), (1.2, 0))},
            "leg-r": {"rotate": paced((0, 0), (0.2, 0), (0.36, -25), (0.66, -8), (0.82, 0), (1.2, 0))},
            "mouth": {"scale": paced((0, [1, 0.85]), (0.2, [0.9, 0.7]), (0.42, [1.12, 1.15]), (0.82, [1.05, 1]),
                                     (1.2, [1, 0.85]))},
            "badge": {"translate": lift},
            "arm-l": {"translate": lift},
            "arm-r": {"translate": lift},
            "cheek-l": {"scale": puff},
            "cheek-r": {"scale": puff},
        },
        "slots": eyes(colour, round(0.22 * pace, 3), round(0.86 * pace, 3), "eye-happy"),
    }


def skeleton(colour, mark):
    return {"format": 1, "bones": bones(), "slots": slots(colour, mark),
            "animations": {"idle": idle(colour), "eat": eat(colour), "out": out(colour)}}


def document(colour, mark):
    """The skeleton file: one bone or slot a line, one timeline a line."""
    comment = (f"The {colour} frog of the jungle colour sorting game: it waits with its mouth open (\"idle\"),\n"
               "chomps a fruit (\"eat\") and jumps for joy (\"out\"). Written by tools/art/jungle.")
    return header(comment) + skeleton_text(skeleton(colour, mark))
