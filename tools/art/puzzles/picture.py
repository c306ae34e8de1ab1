"""A puzzle picture, drawn once: a biome's card window (the plate and its scenery, from the main menu's
card) with actors in it. The whole picture, its four quarters (the same drawing seen through a quarter
of its frame) and the living picture's skeleton (the same parts on bones, the skeleton's origin at the
frame's centre) all come from one list of parts, so the picture comes alive exactly where the child
put the quarters.

The drawing frame is the card's: SVG units, the card's centre at the origin, y down. The picture's
frame `FRAME` holds the plate with its outline and its shadow; the game meets the quarters at its
centre."""

from dataclasses import dataclass, replace

from common import rig
from common.house import UNITS
from common.svg import document, group, num

import menu
from menu import draw

from .actors import keys, part

FRAME = (draw.LEFT - 6, draw.TOP - 6, draw.RIGHT - draw.LEFT + 12, draw.BOTTOM - draw.TOP + 20)
CENTRE = (FRAME[0] + FRAME[2] / 2, FRAME[1] + FRAME[3] / 2)
# Each quarter as its column and row in the frame.
QUARTERS = {"top-left": (0, 0), "top-right": (1, 0), "bottom-left": (0, 1), "bottom-right": (1, 1)}
CARDS = {card.PACK: card for card in menu.CARDS}


@dataclass(frozen=True)
class Picture:
    """Picture `number` of `pack`: its `parts` back to front (each naming its image) and the looping
    "out" of its skeleton."""
    pack: str
    number: int
    parts: list
    out: dict

    @property
    def name(self):
        return f"game-puzzles-{self.pack}-image-{self.number}"

    @property
    def skeleton_name(self):
        """The skeleton's file name below the skeletons folder (its asset name without "_SkeletonData")."""
        return f"{self.pack}-final-{self.number}-skeleton"

    def image_prefix(self):
        return f"{self.name}-living"


def card_parts(pack):
    """The parts of the biome's menu card, naming the card's own images (the menu writes them)."""
    return [replace(part, image=rig.picture_name(part, menu.prefix(CARDS[pack]))) for part in CARDS[pack].parts()]


def _setup_turn(part):
    """The bone's own setup turn and scale about its pivot as an SVG transform, or None."""
    turn, scale = part.extra.get("rotation", 0), part.extra.get("scale", 1)
    if not turn and scale == 1:
        return None
    sx, sy = scale if isinstance(scale, (list, tuple)) else (scale, scale)
    px, py = part.turning_point()
    return (f"translate({num(px)} {num(py)}) rotate({num(-turn)}) scale({num(sx, 4)} {num(sy, 4)}) "
            f"translate({num(-px)} {num(-py)})")


def drawing(parts):
    """Every part's elements where its skeleton's setup pose puts them, back to front."""
    by_name = {part.name: part for part in parts}
    out = []
    for part in parts:
        if part.elements is None:
            continue
        dx, dy = part.at
        element = group(part.elements, f"translate({num(dx)} {num(dy)})") if (dx, dy) != (0, 0) else group(part.elements)
        bone = part
        while True:
            if transform := _setup_turn(bone):
                element = group([element], transform)
            if bone.parent == "root":
                break
            bone = by_name[bone.parent]
        out.append(element)
    return out


def pictures(picture):
    """Image name to SVG text: the whole picture ("…-main"), its quarters, and the living picture's
    images that are the picture's own (the card's are the menu's)."""
    elements = drawing(picture.parts)
    x, y, w, h = FRAME
    made = {f"{picture.name}-main": document(w, h, elements, FRAME, indent="  ")}
    for corner, (column, row) in QUARTERS.items():
        view = (x + column * w / 2, y + row * h / 2, w / 2, h / 2)
        made[f"{picture.name}-{corner}"] = document(w / 2, h / 2, elements, view, indent="  ")
    own = rig.pictures(picture.parts, picture.image_prefix())
    made.update({name: text for name, text in own.items() if name.startswith(picture.name)})
    return made


def skeleton(picture):
    """The living picture: the parts' skeleton with "out", its root moved so the frame's centre is the
    skeleton's origin."""
    document_ = rig.skeleton(picture.parts, picture.image_prefix(), {"out": picture.out})
    document_["bones"][0]["position"] = [round(-CENTRE[0] / UNITS, 4), round(CENTRE[1] / UNITS, 4)]
    return document_


def card_picture(pack):
    """Picture 1: the biome's card as the menu shows it, the hero the child has just chosen."""
    return Picture(pack, 1, card_parts(pack), CARDS[pack].idle())


def actors_picture(pack, number, cast):
    """A picture of the card's window alone (its plate and scenery, without the hero and the card's
    other figures, so nothing stands in the actors' way) with the actors of `cast` in it."""
    window = [part for part in card_parts(pack) if part.name == "plate"]
    duration = CARDS[pack].idle()["duration"]
    names = [f"actor-{n}-{actor.kind}" for n, actor in enumerate(cast, start=1)]  # apart from the card's parts
    return Picture(pack, number, [*window, *[part(pack, actor, name) for name, actor in zip(names, cast)]],
                   {"duration": duration, "bones": {name: keys(actor, duration) for name, actor in zip(names, cast)},
                    "slots": {}})
