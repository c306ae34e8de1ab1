"""The camel's skeleton, one file per colour from one description: bones, the slots that draw the
camel's pictures and its loads, and the animations "idle" and "out"."""

from . import camel
from .layout import LOADS, PLACES, on_camel, tidy, to_world
from .palette import COLOURS

TASSEL_KNOT = (90, 48)  # where the tassel's cord leaves the top of the hat, in the hat's picture

# Bones: name, parent, joint in camel space. Setup poses carry no turn or scale, so a bone's place
# in the slot's space is its joint.
BONES = [
    ("ground", None, (0, camel.GROUND_Y)),
    ("root", None, (0, 0)),
    ("torso", "root", (0, 40)),
    *[(name, "torso", (x, camel.HIP_Y)) for name, x in camel.LEGS.items()],
    ("tail", "torso", (-106, 0)),
    ("chest", "torso", (0, 70)),
    ("neck", "torso", (90, -10)),
    ("head", "neck", (116, -110)),
    ("ear", "head", (96, -166)),
    ("eye", "head", camel.EYE_CENTRE),
    ("jaw", "head", (146, -102)),
]


def _rounded(pair):
    return [tidy(pair[0]), tidy(pair[1])]


class Builder:
    """Collects bones and slots, keeping every bone's joint to place slots relative to it."""

    def __init__(self):
        self.joints = {}
        self.bones = []
        self.slots = []

    def bone(self, name, parent, joint):
        self.joints[name] = joint
        entry = {"name": name}
        if parent:
            entry["parent"] = parent
        base = to_world(self.joints[parent]) if parent else (0, 0)
        here = to_world(joint)
        position = _rounded((here[0] - base[0], here[1] - base[1]))
        if position != [0, 0]:
            entry["position"] = position
        self.bones.append(entry)

    def slot(self, name, bone, image, centre, rotation=0):
        joint, here = to_world(self.joints[bone]), to_world(centre)
        entry = {"name": name, "bone": bone, "image": image,
                 "offset": _rounded((here[0] - joint[0], here[1] - joint[1]))}
        if rotation:
            entry["rotation"] = rotation
        self.slots.append(entry)


def _load_slots(builder, load, pictures):
    """The slots of one load, "s-<load>-1" its picture and "s-<load>-2" what holds or trims it."""
    place = PLACES[load]
    main, extra = pictures[load]
    holder = camel.ropes().get(load)
    if holder:
        builder.slot(f"s-{load}-2", place.bone, holder.name, holder.centre)
    builder.slot(f"s-{load}-1", place.bone, main.name, main.centre, place.turn)
    if extra:
        bone = place.bone
        if load == "hat":
            builder.bone("tassel", "hat", on_camel(place, TASSEL_KNOT))
            bone = "tassel"
        builder.slot(f"s-{load}-2", bone, extra.name, extra.centre, place.turn)


def comment(colour):
    loads = ", ".join(LOADS[colour])
    return (f"The {colour} camel of the desert colour sorting game, written by tools/art (desert).\n"
            f"It carries {loads}: each load's drawing slots \"s-<load>-1\", \"s-<load>-2\" start hidden by the\n"
            "slot and show when the load arrives; a hat hides \"s-ear\". \"idle\" breathes, chews, blinks and\n"
            "swishes its tail; \"out\" trots happily on the spot.")


def build(colour, pictures):
    """The skeleton document of the camel of `colour`; `pictures[load]` gives the load's picture and
    its optional second part on the camel (objects with `name` and `centre`)."""
    builder = Builder()
    for name, parent, joint in BONES:
        builder.bone(name, parent, joint)
    if "hat" in LOADS[colour]:
        builder.bone("hat", "head", PLACES["hat"].at)
    pieces = {piece.name: piece for piece in camel.shared_pieces()}

    def draw(slot, bone, image, shift=0):
        x, y = pieces[image].centre
        builder.slot(slot, bone, image, (x + shift, y))

    draw("shadow", "ground", "desert-camel-shadow")
    for name in ("leg-far-back", "leg-far-front"):
        draw(name, name, "desert-camel-leg-far", camel.LEGS[name])
    draw("tail", "tail", "desert-camel-tail")
    draw("neck", "neck", "desert-camel-neck")
    draw("s-ear", "ear", "desert-camel-ear")
    draw("lip", "jaw", "desert-camel-lip")
    draw("head", "head", "desert-camel-head")
    draw("eye", "eye", "desert-camel-eye")
    for name in ("leg-near-back", "leg-near-front"):
        draw(name, name, "desert-camel-leg", camel.LEGS[name])
    draw("body", "chest", "desert-camel-body")
    cloth = camel.cloth(colour, COLOURS[colour])
    builder.slot("cloth", "chest", cloth.name, cloth.centre)
    for load in ("bag", "basket", "rug", "apples", "hat"):
        if load in LOADS[colour]:
            _load_slots(builder, load, pictures)
    return {"format": 1, "bones": builder.bones, "slots": builder.slots, "animations": animations(colour)}


def _keys(times, values, curve="inOutSine"):
    keys = []
    for time, value in zip(times, values):
        key = {"time": time, "value": value}
        if curve and time != times[-1]:
            key["curve"] = curve
        keys.append(key)
    return keys


def animations(colour):
    has_hat = "hat" in LOADS[colour]
    idle = {
        "duration": 4.8,
        "bones": {
            "chest": {"scale": _keys([0, 1.2, 2.4, 3.6, 4.8], [1, [1.012, 1.035], 1, [1.012, 1.035], 1])},
            "neck": {"rotate": _keys([0, 1.2, 2.4, 3.6, 4.8], [0, 2.5, 0, 2.5, 0])},
            "head": {"rotate": _keys([0, 1.2, 2.4, 3.4, 4.8], [0, -3, 0, 4, 0])},
            "tail": {"rotate": _keys([0, 0.5, 0.9, 1.6, 2.8, 3.3, 3.7, 4.8], [-4, 14, -2, 8, -4, 12, 0, -4])},
            "jaw": {"translate": _keys(
                [0, 0.4, 0.55, 0.7, 0.85, 1.0, 1.15, 1.3, 1.45, 1.6, 3.0, 3.15, 3.3, 3.45, 3.6, 3.75, 3.9, 4.8],
                [[0, 0], [0, 0], [0.02, -0.025], [-0.01, 0], [0.02, -0.025], [-0.01, 0], [0.02, -0.025],
                 [-0.01, 0], [0.02, -0.025], [0, 0], [0, 0], [0.02, -0.025], [-0.01, 0], [0.02, -0.025],
                 [-0.01, 0], [0.02, -0.025], [0, 0], [0, 0]])},
            "ear": {"rotate": _keys([0, 2.0, 2.1, 2.25, 2.4, 4.8], [0, 0, 14, -4, 0, 0])},
        },
        "slots": {"eye": {"image": [
            {"time": 0, "value": "desert-camel-eye"},
            {"time": 1.7, "value": "desert-camel-eye-closed"},
            {"time": 1.84, "value": "desert-camel-eye"},
            {"time": 4.1, "value": "desert-camel-eye-closed"},
            {"time": 4.24, "value": "desert-camel-eye"},
        ]}},
    }
    out = {
        "duration": 0.8,
        "bones": {
            "torso": {"translate": _keys([0, 0.2, 0.4, 0.6, 0.8], [[0, 0], [0, 0.1], [0, 0], [0, 0.1], [0, 0]]),
                      "rotate": _keys([0, 0.4, 0.8], [-2, 2, -2])},
            "leg-near-front": {"rotate": _keys([0, 0.4, 0.8], [16, -16, 16])},
            "leg-far-back": {"rotate": _keys([0, 0.4, 0.8], [16, -16, 16])},
            "leg-near-back": {"rotate": _keys([0, 0.4, 0.8], [-16, 16, -16])},
            "leg-far-front": {"rotate": _keys([0, 0.4, 0.8], [-16, 16, -16])},
            "neck": {"rotate": _keys([0, 0.2, 0.4, 0.6, 0.8], [4, -3, 4, -3, 4])},
            "head": {"rotate": _keys([0, 0.4, 0.8], [-4, 4, -4])},
            "tail": {"rotate": _keys([0, 0.2, 0.4, 0.6, 0.8], [-14, 16, -14, 16, -14])},
            "ear": {"rotate": _keys([0, 0.2, 0.4, 0.6, 0.8], [0, 12, 0, 12, 0])},
            "jaw": {"translate": _keys([0, 0.8], [[0, -0.03], [0, -0.03]], None)},
        },
        "slots": {"eye": {"image": [{"time": 0, "value": "desert-camel-eye-happy"}]}},
    }
    if has_hat:
        idle["bones"]["tassel"] = {"rotate": _keys([0, 1.2, 2.4, 3.6, 4.8], [-4, 6, -4, 8, -4])}
        out["bones"]["tassel"] = {"rotate": _keys([0, 0.2, 0.4, 0.6, 0.8], [-16, 14, -16, 14, -16])}
    return {"idle": idle, "out": out}
