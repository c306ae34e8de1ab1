"""The Arctic size game: a big sled and a little one, and the colour game's polar bear grown up and as
a cub, who stand behind the sleds and pop up to dance when every thing is loaded ("out" for the bear
on the big sled, "out2" for the cub on the little one).

Pictures go to art/arctic/sort-sizes/, the two skeletons to skeletons/sort-sizes/arctic/."""

from common.files import assets, write, write_json
from common.shades import Shades
from common.svg import centred, ellipse, group, outlined, path, rect

from . import skeletons
from .animals import ANIMALS
from .sort_shapes import dance

WOOD = Shades("#d9904a", "#b06a32", "#f0b878")
RUNNER = "#7f8fb3"
SLED = (460, 150)      # the big sled's drawing; the little one is LITTLE times it
LITTLE = 0.58
POP = 0.35             # how long the animal takes to pop up before it dances
DANCES = 3             # how many times round the dance goes after the pop
HEADER = ("{name}: the {who} of the Arctic size game, who pops up behind its sled and dances, written by "
          "tools/art (arctic/sort_sizes).")
DANCERS = {"bear": ("bear", 0.9, "out", "grown-up bear"), "cub": ("bear", 0.5, "out2", "bear cub")}


def sled_elements():
    """The sled about its middle, the deck's top 30 units above it: two runners curling up at the
    front, the struts, the planks with their seams and nails."""
    w, h = SLED
    left, right = -w / 2 + 20, w / 2 - 40
    runner = (f"M{left} 52 L{right - 30} 52 C{right + 20} 52 {right + 40} 20 {right + 20} -4 "
              f"C{right + 8} -18 {right - 12} -8 {right - 4} 6")
    elements = [path(runner, stroke="#3b2d4f", width=22), path(runner, stroke=RUNNER, width=10)]
    for x in (left + 60, 0, right - 70):
        elements.append(outlined(f"M{x - 10} 0 H{x + 10} V48 H{x - 10} Z", WOOD.shadow))
    deck = (f"M{left - 10} -30 H{right + 6} Q{right + 22} -30 {right + 22} -14 V4 H{left - 10} "
            f"Q{left - 24} 4 {left - 24} -12 V-14 Q{left - 24} -30 {left - 10} -30 Z")
    elements += [outlined(deck, WOOD.base), rect(left - 8, -6, right - left + 24, 8, 4, WOOD.shadow),
                 rect(left, -26, right - left - 20, 7, 3, WOOD.light)]
    for x in range(int(left + 70), int(right), 90):
        elements += [path(f"M{x} -28 V2", stroke=WOOD.shadow, width=4),
                     ellipse(x - 22, -14, 4, 4, "#3b2d4f"), ellipse(x + 22, -14, 4, 4, "#3b2d4f")]
    return elements


def sled(factor):
    w, h = SLED
    return centred(w * factor + 20, h * factor + 20, [group(sled_elements(), f"scale({factor})")])


def pictures():
    return {"sort-sizes-arctic-sled-big": sled(1), "sort-sizes-arctic-sled-small": sled(LITTLE)}


def shifted(node, by):
    """An animation's keys moved `by` seconds later."""
    if isinstance(node, list):
        return [shifted(entry, by) for entry in node]
    if isinstance(node, dict):
        return {key: round(value + by, 4) if key == "time" else shifted(value, by) for key, value in node.items()}
    return node


def joined(*parts):
    """One timeline from several stretches of it, in order; where a stretch begins at the instant the
    one before ends, its first key gives way to that one's last."""
    keys = []
    for key in (key for part in parts for key in part):
        if not keys or key["time"] > keys[-1]["time"]:
            keys.append(key)
    return keys


def pop_and_dance(animal):
    """The stage grows from nothing to a little over its size and settles (the pop), then the dance
    goes round DANCES times."""
    steps = dance(animal)
    length = steps["duration"]
    rounds = [shifted(steps, POP + length * k) for k in range(DANCES)]

    def channels(kind):
        """Every bone's or slot's timelines of the rounds, joined, in the dance's own order."""
        return {name: {channel: joined(*(entry[kind][name][channel] for entry in rounds))
                       for channel in timelines}
                for name, timelines in steps[kind].items()}

    bones = channels("bones")
    bones["stage"] = {"scale": skeletons.keys([(0, 0), (POP * 0.7, 1.12), (POP, 1)])}
    return {"duration": round(POP + length * DANCES, 4), "bones": bones, "slots": channels("slots")}


def dancer(animal, scale, name):
    """The animal on a "stage" bone of the given size, its badge left out, with its idle and the pop
    and dance as `name`."""
    bones, slots = skeletons.bones_and_slots(animal)
    bones = [{"name": "stage", "scale": scale}] + [bone if "parent" in bone else {**bone, "parent": "stage"}
                                                    for bone in bones]
    return {"format": 1, "bones": bones, "slots": [slot for slot in slots if slot["name"] != "badge"],
            "animations": {"idle": skeletons.idle(animal), name: pop_and_dance(animal)}}


def generate(out):
    art = assets(out) / "art" / "arctic" / "sort-sizes"
    for name, text in pictures().items():
        write(art / f"{name}.svg", text)
    by_name = {animal.name: animal for animal in ANIMALS}
    for asset, (animal, scale, animation, who) in DANCERS.items():
        write_json(assets(out) / "skeletons" / "sort-sizes" / "arctic" / f"{asset}.json",
                   dancer(by_name[animal], scale, animation), comment=HEADER.format(name=asset, who=who))
