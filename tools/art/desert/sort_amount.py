"""The Desert amount sorting game: three warm rocks with one, two and three sunny hollows where lizards
and snakes bask, the creatures the items show (the sort-by-type game's drawings) and their
skeletons: "put" a hop, played looping while a creature hurries to its hollow and when it runs off
at the end of a round, and "idle" while it basks.

A rock is drawn about its middle, 100 units to a world unit; its hollows lie `HOLLOW_SPACING` apart
about x = 0, `HOLLOW_Y` below the middle, where the scene puts each creature's middle
(tools/scenes/sort_amount/biomes/desert.py)."""

from common.files import assets, write, write_json
from common.house import PLUM
from common.lively import HOP, Lively, lid_picture, skeleton
from common.svg import centred, document, ellipse, path, shaded_outlined

from .palette import shades
from .sort_types import LIZARD_EYE, LIZARDS, ROCK_BASE, SNAKE_EYE, SNAKES, lizard, snake

HOLLOW_SPACING = 125
HOLLOW_Y = 0
ROCK_HEIGHT = 260
SIZE = 180
SCALE = 0.62  # the skeletons show their 180-unit drawing at this scale


def rock_width(count):
    return HOLLOW_SPACING * count + 70


def rock(count):
    """A flat rock of sandstone with `count` round hollows on its top, each with a glint of sun."""
    w = rock_width(count)
    half = w / 2
    top, bottom = HOLLOW_Y - 10, HOLLOW_Y + 110
    outline = (f"M{-half} {bottom - 10} C{-half - 6} {top + 40} {-half + 30} {top - 6} {-half + 90} {top - 10} "
               f"L{half - 90} {top - 10} C{half - 30} {top - 6} {half + 6} {top + 40} {half} {bottom - 10} "
               f"Q0 {bottom + 16} {-half} {bottom - 10} Z")
    s = shades(ROCK_BASE)
    xs = [(i - (count - 1) / 2) * HOLLOW_SPACING for i in range(count)]
    hollows = [part for x in xs for part in (
        ellipse(x, HOLLOW_Y + 44, 50, 15, s.shadow, PLUM, 4),
        ellipse(x - 8, HOLLOW_Y + 40, 28, 6, "#ffe6a8", fill_opacity=0.8),
    )]
    return centred(w + 40, ROCK_HEIGHT, [
        ellipse(0, bottom + 8, half + 10, 12, PLUM, fill_opacity=0.16),
        *shaded_outlined(outline, s.base, s.shadow, (-half / 2, top), 0.92, [
            path(f"M{-half + 40} {top + 12} C{-half / 2} {top} {half / 3} {top} {half - 50} {top + 10}",
                 stroke=s.light, width=9),
            path(f"M{-half + 30} {bottom - 30} L{-half + 50} {bottom - 16} M{half - 40} {bottom - 40} "
                 f"L{half - 56} {bottom - 20}", stroke=s.shadow, width=5),
            *hollows,
        ]),
    ])


def creatures():
    """Each creature's name with its drawing and eye."""
    made = {f"lizard-{name}": (lizard(base, spots), LIZARD_EYE, base) for name, (base, spots) in LIZARDS.items()}
    made.update({f"snake-{name}": (snake(base, stripe), SNAKE_EYE, base) for name, (base, stripe) in SNAKES.items()})
    return made


def generate(out):
    art = assets(out) / "art" / "desert" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-desert-rock-{count}.svg", rock(count))
    for index, (name, (drawing, eye, colour)) in enumerate(creatures().items()):
        picture = f"sort-amount-desert-{name}"
        write(art / f"{picture}.svg", document(SIZE, SIZE, drawing))
        write(art / f"{picture}-lid.svg", lid_picture(eye[2], colour))
        thing = Lively(picture, (SIZE, SIZE), SCALE, HOP, 1 + 0.07 * (index % 4), (eye,), f"{picture}-lid")
        write_json(assets(out) / "skeletons" / "sort-amount" / "desert" / f"{name}.json", skeleton(thing), 120,
                   f'"{name}", a creature of the Desert amount game on one bone: "put" hops, "idle" basks; '
                   "written by tools/art.")
