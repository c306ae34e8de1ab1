"""The skeleton documents of the animals: bones and slots from their drawings, and three animations.

"idle" loops (breathing, a sway of the head, a little flap, a blink, the mouth ready), "eat" plays
once (three chomps, happy eyes, a wiggle) and "out" loops or plays once on a tap (a hop with a wave);
"eat" and "out" start and end on the setup pose, which is the idle pose at its start.
"""

from common.house import UNITS

from .animals import part_image

IOS = "inOutSine"


def key(time, value, curve=None):
    entry = {"time": time, "value": value}
    if curve:
        entry["curve"] = curve
    return entry


def keys(pairs, curve=IOS):
    """Keys from (time, value) pairs, each easing to the next with `curve`."""
    return [key(t, v, curve if i + 1 < len(pairs) else None) for i, (t, v) in enumerate(pairs)]


def images(pairs):
    return [key(t, v) for t, v in pairs]


def world(point):
    return (point[0] / UNITS, -point[1] / UNITS)


def rounded(values):
    return [round(v, 3) + 0.0 for v in values]


def bones_and_slots(animal):
    pivots = {name: world(pivot) for name, _, pivot in animal.bones}
    bones = []
    for name, parent, _ in animal.bones:
        x, y = pivots[name]
        if parent:
            x, y = x - pivots[parent][0], y - pivots[parent][1]
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        if (x, y) != (0, 0):
            bone["position"] = rounded((x, y))
        bones.append(bone)

    by_name = {part.name: part for part in animal.parts}
    slots = []
    for part in animal.parts:
        source = by_name[part.mirror_of] if part.mirror_of else part
        if source.body:
            x0, y0, x1, y1 = source.box
            cx, cy = world(((x0 + x1) / 2, (y0 + y1) / 2))
            image = part_image(animal, source)
        else:
            cx, cy = world(source.at)
            image = source.image
        scale = source.scale
        if part.mirror_of:
            cx = -cx
        slot = {"name": part.name, "bone": part.bone, "image": image}
        bx, by = pivots[part.bone]
        offset = rounded((cx - bx, cy - by))
        if offset != [0, 0]:
            slot["offset"] = offset
        if part.mirror_of:
            slot["scale"] = [-scale, scale]
        elif scale != 1:
            slot["scale"] = scale
        slots.append(slot)
    return bones, slots


def eye_images(pairs):
    return {"eye-l": {"image": images(pairs)}, "eye-r": {"image": images(pairs)}}


def mouth_keys(animal, beak_pairs, mouth_scales, mouth_images=None):
    """The mouth's keys: the lower beak moves on "jaw", or the shared mouth scales (and swaps to
    its chewing picture) on "mouth"."""
    if animal.mouth == "beak":
        return {"jaw": {"translate": keys([(t, [0, dy]) for t, dy in beak_pairs])}}, {}
    slots = {"mouth": {"image": images(mouth_images)}} if mouth_images else {}
    return {"mouth": {"scale": keys(mouth_scales)}}, slots


def arms(animal, left, right=None):
    """Rotations of both arms; the right arm mirrors the left unless it has keys of its own."""
    right = right if right is not None else [(t, -a) for t, a in left]
    arm_l, arm_r = animal.arms
    return {arm_l: {"rotate": keys(left)}, arm_r: {"rotate": keys(right)}}


def swing(animal, pairs):
    return {name: {"rotate": keys([(t, a * (1 if i % 2 == 0 else -0.7)) for t, a in pairs])}
            for i, name in enumerate(animal.swingers)}


def stretched(animation, factor):
    """The animation played `factor` times slower: every key and the duration moved in time."""
    def walk(node):
        if isinstance(node, dict):
            return {k: round(v * factor, 3) if k in ("time", "duration") else walk(v) for k, v in node.items()}
        if isinstance(node, list):
            return [walk(v) for v in node]
        return node
    return walk(animation)


def idle(animal):
    duration = 2.4
    flap = [(0, 0), (0.9, 0), (1.05, -9), (1.2, 0), (1.35, -9), (1.5, 0), (2.4, 0)]
    mouth_bones, mouth_slots = mouth_keys(
        animal,
        [(0, 0), (0.6, -0.03), (1.2, 0), (1.8, -0.03), (2.4, 0)],
        [(0, 1), (0.6, [1.04, 1.22]), (1.2, 1), (1.8, [1.04, 1.18]), (2.4, 1)])
    bones = {
        "body": {"scale": keys([(0, 1), (1.2, [1.025, 1.04]), (2.4, 1)])},
        "head": {
            "rotate": keys([(0, 0), (0.6, 2.5), (1.2, 0), (1.8, -2.5), (2.4, 0)]),
            "translate": keys([(0, [0, 0]), (1.2, [0, 0.025]), (2.4, [0, 0])]),
        },
        **arms(animal, flap),
        **swing(animal, [(0, 0), (0.6, 4), (1.2, 0), (1.8, -4), (2.4, 0)]),
        **mouth_bones,
    }
    slots = {**eye_images([(0, "arctic-eye"), (1.9, "arctic-eye-closed"), (2.02, "arctic-eye")]), **mouth_slots}
    return stretched({"duration": duration, "bones": bones, "slots": slots}, animal.idle_pace)


def eat(animal):
    duration = 0.9
    mouth_bones, mouth_slots = mouth_keys(
        animal,
        [(0, -0.09), (0.12, 0.1), (0.26, -0.06), (0.4, 0.1), (0.54, -0.04), (0.68, 0.1), (0.9, 0)],
        [(0, [1.1, 1.6]), (0.1, 1), (0.24, [1.05, 1.3]), (0.38, 1), (0.52, [1, 1.15]), (0.66, 1),
         (0.8, [1, 0.8]), (0.9, 1)],
        [(0, "arctic-mouth"), (0.1, "arctic-mouth-closed"), (0.22, "arctic-mouth"), (0.36, "arctic-mouth-closed"),
         (0.5, "arctic-mouth"), (0.64, "arctic-mouth-closed"), (0.78, "arctic-mouth")])
    bones = {
        "body": {
            "scale": keys([(0, 1), (0.12, [1.05, 0.96]), (0.26, 1), (0.4, [1.05, 0.96]), (0.54, 1),
                           (0.68, [1.04, 0.97]), (0.9, 1)]),
            "rotate": keys([(0, 0), (0.42, 0), (0.55, -4), (0.68, 4), (0.8, -2), (0.9, 0)]),
        },
        "head": {
            "translate": keys([(0, [0, 0.04]), (0.12, [0, -0.03]), (0.26, [0, 0.02]), (0.4, [0, -0.03]),
                               (0.54, [0, 0.01]), (0.68, [0, -0.02]), (0.9, [0, 0])]),
            "rotate": keys([(0, 0), (0.45, 0), (0.57, 6), (0.7, -6), (0.82, 3), (0.9, 0)]),
        },
        **arms(animal, [(0, 0), (0.2, -16), (0.4, 0), (0.6, -16), (0.8, 0), (0.9, 0)]),
        **swing(animal, [(0, 0), (0.2, 10), (0.45, -10), (0.7, 6), (0.9, 0)]),
        **mouth_bones,
    }
    slots = {**eye_images([(0, "arctic-eye-happy"), (0.82, "arctic-eye")]), **mouth_slots}
    return {"duration": duration, "bones": bones, "slots": slots}


def out(animal):
    duration = 1.2
    mouth_bones, mouth_slots = mouth_keys(
        animal,
        [(0, 0), (0.3, -0.07), (0.9, -0.07), (1.2, 0)],
        [(0, 1), (0.3, [1.1, 1.45]), (0.9, [1.1, 1.45]), (1.2, 1)])
    bones = {
        "root": {"translate": [key(0, [0, 0]), key(0.14, [0, 0], "outQuad"), key(0.46, [0, 0.42], "inQuad"),
                               key(0.78, [0, 0]), key(1.2, [0, 0])]},
        "ground": {"scale": keys([(0, 1), (0.14, 1.05), (0.46, 0.72), (0.78, 1), (1.2, 1)])},
        "body": {"scale": keys([(0, 1), (0.14, [1.08, 0.9]), (0.3, [0.95, 1.07]), (0.7, [1, 1]),
                                (0.84, [1.08, 0.92]), (1.0, [0.98, 1.02]), (1.2, 1)])},
        "head": {"rotate": keys([(0, 0), (0.3, -5), (0.6, 5), (0.9, -3), (1.2, 0)])},
        **arms(animal,
               [(0, 0), (0.3, -25), (0.78, 0), (1.0, -10), (1.2, 0)],
               [(0, 0), (0.25, 130), (0.42, 100), (0.58, 130), (0.74, 100), (0.9, 120), (1.2, 0)]),
        **swing(animal, [(0, 0), (0.46, -14), (0.8, 12), (1.0, -6), (1.2, 0)]),
        **mouth_bones,
    }
    slots = {**eye_images([(0, "arctic-eye-happy"), (1.05, "arctic-eye")]), **mouth_slots}
    return {"duration": duration, "bones": bones, "slots": slots}


def skeleton(animal):
    bones, slots = bones_and_slots(animal)
    return {"format": 1, "bones": bones, "slots": slots,
            "animations": {"idle": idle(animal), "eat": eat(animal), "out": out(animal)}}
