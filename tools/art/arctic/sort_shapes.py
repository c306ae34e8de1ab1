"""The Arctic shape game: an ice-block wall with shaped holes, the pieces that fit them, and three
animal cubs (the colour game's penguin, bear and seal, smaller and without their colour badges) that
pop up on the wall and dance when every piece is in.

Pictures go to art/arctic/sort-shapes/, the cubs to skeletons/sort-shapes/arctic/."""

from common.files import assets, write_json
from common.pieces import pieces_and_holes, write_pictures
from common.shades import Shades
from common.svg import centred, ellipse, outlined, path, rect

from . import skeletons
from .animals import ANIMALS
from .palette import COLOURS, shades

PAINT = {"circle": COLOURS["purple"], "triangle": COLOURS["red"], "star": COLOURS["yellow"],
         "moon": shades("#4fa8e0")}
ICE = Shades("#cfe9f5", "#9cc9df", "#f2fafd")
HOLE_INSIDE, HOLE_DEEP = "#36557a", "#243a57"
WALL = (960, 520)      # the wall's width and height; the scene stands it with its middle at (-1.1, -1.4)
ARMS_RAISED = {"seal": 55}  # how far the cubs wave their arms up; the seal's flippers would hide its face
CUB = 0.55             # the cubs' size against the colour game's grown-up animals
HEADER = "{name}: a dancing {name} cub of the Arctic shape game, written by tools/art (arctic/sort_shapes)."


def wall():
    """Rows of ice blocks with seams, a snow cap over the top with icicles hanging from it."""
    w, h = WALL
    left, top = -w / 2, -h / 2
    elements = [rect(left, top, w, h, 38, ICE.shadow), rect(left + 10, top + 10, w - 20, h - 30, 32, ICE.base)]
    rows = 4
    for row in range(1, rows):
        y = top + h * row / rows
        elements.append(path(f"M{left + 14} {y} L{-left - 14} {y}", stroke=ICE.shadow, width=7))
    for row in range(rows):
        y0, y1 = top + h * row / rows + 6, top + h * (row + 1) / rows - 6
        for k in range(1, 5):
            x = left + w * (k - (0.5 if row % 2 else 0)) / 4.5 + 40
            elements.append(path(f"M{x:.0f} {y0:.0f} L{x:.0f} {y1:.0f}", stroke=ICE.shadow, width=7))
            elements.append(ellipse(x - 60, y0 + 22, 26, 8, ICE.light, angle=-8))
    elements.append(outlined(f"M{left + 38} {top} H{-left - 38} Q{-left} {top} {-left} {top + 38} "
                             f"V{-top - 38} Q{-left} {-top} {-left - 38} {-top} H{left + 38} "
                             f"Q{left} {-top} {left} {-top - 38} V{top + 38} Q{left} {top} {left + 38} {top} Z",
                             "none"))
    cap = (f"M{left - 16} {top + 30} C{left - 20} {top - 30} {left + 60} {top - 34} {left + 140} {top - 26} "
           f"C{left + 300} {top - 40} {left + 560} {top - 18} {left + 700} {top - 30} "
           f"C{left + 820} {top - 38} {-left + 24} {top - 24} {-left + 14} {top + 30} "
           f"C{-left - 40} {top + 46} {-left - 90} {top + 28} {-left - 140} {top + 44} "
           f"C{-left - 200} {top + 62} {-left - 260} {top + 34} {-left - 330} {top + 40} "
           f"C{left + 420} {top + 60} {left + 330} {top + 30} {left + 250} {top + 46} "
           f"C{left + 160} {top + 62} {left + 90} {top + 36} {left + 30} {top + 48} Z")
    icicles = "".join(f"M{x - 14} {top + 44} L{x} {top + 44 + length} L{x + 14} {top + 44} Z "
                      for x, length in ((left + 190, 44), (left + 470, 34), (left + 760, 50)))
    elements += [outlined(cap, "#ffffff"), outlined(icicles, ICE.light, 5),
                 path(f"M{left + 60} {top - 6} C{left + 200} {top - 18} {left + 380} {top - 10} "
                      f"{left + 480} {top - 16}",
                      stroke=ICE.light, width=8)]
    return centred(w + 60, h + 130, elements)


def pictures():
    return {"sort-shapes-arctic-wall": wall(), **pieces_and_holes("arctic", PAINT, ICE, HOLE_INSIDE, HOLE_DEEP)}


def dance(animal):
    """A looping dance: hops from foot to foot with the body rocking, both arms waving over the head."""
    keys = skeletons.keys
    duration = 1.0
    raised = ARMS_RAISED.get(animal.name, 120)
    mouth_bones, mouth_slots = skeletons.mouth_keys(
        animal, [(0, -0.06), (0.5, -0.03), (1.0, -0.06)], [(0, [1.1, 1.4]), (0.5, [1.05, 1.2]), (1.0, [1.1, 1.4])])
    hop = [skeletons.key(0, [0, 0], "outQuad"), skeletons.key(0.25, [0.06, 0.26], "inQuad"),
           skeletons.key(0.5, [0, 0], "outQuad"), skeletons.key(0.75, [-0.06, 0.26], "inQuad"),
           skeletons.key(1.0, [0, 0])]
    bones = {
        "root": {"translate": hop, "rotate": keys([(0, 0), (0.25, -7), (0.5, 0), (0.75, 7), (1.0, 0)])},
        "ground": {"scale": keys([(0, 1), (0.25, 0.8), (0.5, 1), (0.75, 0.8), (1.0, 1)])},
        "body": {"scale": keys([(0, [1.08, 0.92]), (0.12, [0.96, 1.05]), (0.5, [1.08, 0.92]), (0.62, [0.96, 1.05]),
                                (1.0, [1.08, 0.92])])},
        "head": {"rotate": keys([(0, 0), (0.25, 6), (0.5, 0), (0.75, -6), (1.0, 0)])},
        **skeletons.arms(animal, [(0, -raised), (0.25, -raised - 30), (0.5, -raised), (0.75, -raised - 30),
                                  (1.0, -raised)]),
        **skeletons.swing(animal, [(0, 0), (0.25, 12), (0.5, 0), (0.75, -12), (1.0, 0)]),
        **mouth_bones,
    }
    slots = {**skeletons.eye_images([(0, "arctic-eye-happy")]), **mouth_slots}
    return {"duration": duration, "bones": bones, "slots": slots}


def cub(animal):
    """The animal's skeleton at cub size (a "stage" bone carries both of its roots), its badge left
    out, with its idle and the dance as "out"."""
    bones, slots = skeletons.bones_and_slots(animal)
    bones = [{"name": "stage", "scale": CUB}] + [bone if "parent" in bone else {**bone, "parent": "stage"}
                                                  for bone in bones]
    return {"format": 1, "bones": bones, "slots": [slot for slot in slots if slot["name"] != "badge"],
            "animations": {"idle": skeletons.idle(animal), "out": dance(animal)}}


def generate(out):
    write_pictures(out, "arctic", pictures())
    for animal in ANIMALS:
        write_json(assets(out) / "skeletons" / "sort-shapes" / "arctic" / f"{animal.name}.json", cub(animal),
                   comment=HEADER.format(name=animal.name))
