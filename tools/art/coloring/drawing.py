"""The files of a colouring picture: the white picture of every part, the line art over them (full
size, and thick for the small model in the preview's corner), the picture's own background, and the
skeleton of the finished picture with its pictures, all drawn from the same pieces."""

from common import rig
from common.colour import mix
from common.house import PLUM, WHITE
from common.svg import document, group, path, rect, shaded

from . import shapes
from .picture import HEIGHT, LINE, WIDTH, closed, parts, visible_runs
from .table import hex_of

PREVIEW = 0.4        # the model's scale in the preview's corner
PREVIEW_LINE = 2.6   # the corner's line art is this much thicker, so it reads at that size
VIEW = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)


def part_picture(part):
    """The part's shape in plain white, for the game to tint."""
    x, y, w, h = part.box
    return document(w, h, [path(closed(part.piece.shape), fill=WHITE)], (x, y, w, h), indent="  ")


def bone_lines(bone, width):
    return bone.lines(width) if bone.lines else []


def line_art(picture, width):
    """Every visible stretch of every outline, then the bones' own lines and eyes."""
    strokes = [path(d, stroke=PLUM, width=width) for d in visible_runs(picture)]
    return strokes + [element for bone in picture.bones
                      for element in bone_lines(bone, width) + [e for eye in bone.eyes for e in eye.elements()]]


def outline_picture(picture):
    return document(WIDTH, HEIGHT, line_art(picture, LINE), VIEW, indent="  ")


def outline_preview_picture(picture):
    """The line art for the model at the preview's scale, its lines thicker than scaling would leave
    them."""
    w, h = WIDTH * PREVIEW, HEIGHT * PREVIEW
    lines = group(line_art(picture, LINE * PREVIEW_LINE), f"scale({PREVIEW})")
    return document(w, h, [lines], (-w / 2, -h / 2, w, h), indent="  ")


def background_picture(picture):
    """The picture's own background, edged like a card: the preview shows it when it is large."""
    edge = rect(-WIDTH / 2 + 4, -HEIGHT / 2 + 4, WIDTH - 8, HEIGHT - 8, 38, stroke=PLUM, width=8)
    return document(WIDTH, HEIGHT, [*picture.backdrop, edge], VIEW, indent="  ")


def coloured(piece):
    """A piece in its finished colour, shaded where its outline is convex, under its outline."""
    base = hex_of(piece.colour)
    d = closed(piece.shape)
    if shapes.convex(piece.shape):
        left, top, right, bottom = shapes.bounds(piece.shape)
        light = (left + (right - left) * 0.3, top + (bottom - top) * 0.25)
        body = shaded(d, base, mix(base, PLUM, 0.22), light, shrink=0.9)
    else:
        body = [path(d, fill=base)]
    return body + [path(d, stroke=PLUM, width=LINE)]


def rig_parts(picture):
    """The skeleton's parts: one a bone, its pieces finished and its lines over them."""
    made = []
    for bone in picture.bones:
        elements = [e for piece in bone.pieces for e in coloured(piece)]
        elements += bone.paint() if bone.paint else []
        elements += bone_lines(bone, LINE)
        left, top, right, bottom = shapes.bounds([p for piece in bone.pieces for p in piece.shape])
        margin = LINE + bone.reach
        box = (left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin)
        made.append(rig.Part(bone.name, elements, box, pivot=bone.pivot, parent=bone.parent))
        if bone.eyes:
            made.append(eyes_part(bone))
    return made


def eyes_part(bone):
    """The bone's eyes on a bone of their own, turning about their middle."""
    eyes = bone.eyes
    left = min(e.x - e.reach() for e in eyes) - 2
    top = min(e.y - e.reach() for e in eyes) - 2
    right = max(e.x + e.reach() for e in eyes) + 2
    bottom = max(e.y + e.reach() for e in eyes) + 2
    middle = (sum(e.x for e in eyes) / len(eyes), sum(e.y for e in eyes) / len(eyes))
    return rig.Part(f"{bone.name}-eyes", [e for eye in eyes for e in eye.elements()],
                    (left, top, right - left, bottom - top), pivot=middle, parent=bone.name)


def with_blinks(picture):
    """The picture's "out" with every pair of eyes blinking once a loop, each at its own moment."""
    out = dict(picture.out)
    duration = out["duration"]
    blinking = [bone for bone in picture.bones if bone.eyes]
    out["bones"] = {**out["bones"], **{
        f"{bone.name}-eyes": {"scale": rig.blink(duration, duration * (0.35 + 0.4 * k / len(blinking)))}
        for k, bone in enumerate(blinking)}}
    return out


def prefix(picture):
    return f"coloring-{picture.pack}-final"


def skeleton(picture):
    return rig.skeleton(rig_parts(picture), prefix(picture), {"out": with_blinks(picture)})


def pictures(picture):
    """Every picture of the colouring picture by its sprite name."""
    made = {part.sprite: part_picture(part) for part in parts(picture)}
    made[f"coloring-{picture.pack}-outline"] = outline_picture(picture)
    made[f"{picture.pack}-coloring-outline-preview"] = outline_preview_picture(picture)
    made[f"coloring-{picture.pack}-bg"] = background_picture(picture)
    made.update(rig.pictures(rig_parts(picture), prefix(picture)))
    return made
