"""The Arctic sort-by-type game: five fish that flip by the ice hole, three bobble hats and two pairs of
mittens that sway on the washing lines, the hole and the line, the shadow under a thing on the snow,
and the things' skeletons.

The things are drawn 180 x 180 like the colour game's items and shown at 0.6 of that in their groups
(the shelf shows them larger); the places are drawn at the size they stand in the scene."""

from common.files import assets, write
from common.house import PLUM, WHITE
from common.lively import HANG, SWIM, Drawing, write_things
from common.posts import TOP, ropes_on_posts
from common.svg import circle, document, ellipse, path, outlined, rect, shaded_outlined, tube

from .palette import SNOW_SHADE, shades

SIZE = 180
SCALE = 0.7
FISH = {"orange": ("#f59a2f", "stripes"), "blue": ("#4fa3e0", "spots"), "pink": ("#ff8fb8", "belly"),
        "green": ("#5cc97a", "stripes"), "yellow": ("#f7d61c", "spots")}
HATS = {"red": "#f53861", "blue": "#5b7fe8", "green": "#5cc97a"}
MITTENS = {"yellow": "#f7d61c", "purple": "#a87aff"}
WOOD, WOOD_SHADE = "#b98352", "#8f5f36"
ROPE = "#e9dcc2"
WATER, WATER_DEEP = "#6fb5d3", "#3f86ab"
FISH_EYE = (46, 82, 12)


def fish(base, pattern):
    """A plump fish looking left, its tail to the right, with its `pattern` of stripes, spots or a
    pale belly."""
    s = shades(base)
    body = "M16 92 C22 56 58 40 96 44 C122 47 138 66 142 92 C138 118 122 137 96 140 C58 144 22 128 16 92 Z"
    marks = {
        "stripes": [path("M84 50 Q74 92 84 134 M112 52 Q102 92 112 132", stroke=s.shadow, width=12)],
        "spots": [circle(x, y, r, s.light) for x, y, r in ((92, 70, 9), (116, 92, 8), (88, 112, 10), (66, 62, 6))],
        "belly": [path("M30 108 C52 132 98 138 132 110 C104 124 60 124 30 108 Z", s.light)],
    }[pattern]
    return [
        outlined("M134 92 L170 58 C180 80 180 104 170 126 Z", s.shadow),
        outlined("M64 52 C74 24 106 22 120 52 Z", s.shadow),
        outlined("M84 134 L98 160 L110 134 Z", s.shadow),
        *shaded_outlined(body, s.base, s.shadow, (60, 50), 0.9, [
            *marks,
            path("M48 58 Q64 50 82 50", stroke=s.light, width=8),
            path("M22 100 Q28 106 36 102", stroke=PLUM, width=4),
            ellipse(*FISH_EYE[:2], FISH_EYE[2], FISH_EYE[2], WHITE, PLUM, 5), ellipse(43, 83, 6, 6, PLUM), ellipse(45, 80, 2.2, 2.2, WHITE),
            ellipse(60, 104, 8, 5, "#ff9db5", fill_opacity=0.7),
        ]),
    ]


def peg(x, y):
    """A wooden clothes peg holding a thing on the line at (x, y)."""
    return [rect(x - 8, y - 16, 16, 34, 6, WOOD, PLUM, 4), path(f"M{x} {y - 12} V{y + 12}", stroke=WOOD_SHADE, width=3)]


def hat(base):
    """A bobble hat with a folded ribbed brim, hanging from its peg."""
    s = shades(base)
    dome = "M30 132 C26 70 56 40 90 40 C124 40 154 70 150 132 Z"
    ribs = " ".join(f"M{x} 136 V164" for x in range(42, 146, 16))
    return [
        *shaded_outlined(dome, s.base, s.shadow, (60, 60), 0.88, [
            path("M52 76 Q62 56 82 50", stroke=s.light, width=9),
            path("M40 104 Q90 92 140 104", stroke=s.shadow, width=6),
        ]),
        *shaded_outlined("M22 130 Q90 118 158 130 L158 166 Q90 154 22 166 Z", WHITE, SNOW_SHADE, (40, 130), 0.9,
                         [path(ribs, stroke=SNOW_SHADE, width=4)]),
        circle(90, 30, 22, WHITE, PLUM, 6), circle(84, 24, 8, "#f3f9fc"),
        *peg(90, 18),
    ]


def mitten(x, base, s, mirrored):
    """One mitten with its cuff at x, its thumb to the outside."""
    sign = -1 if mirrored else 1
    hand = (f"M{x - 26} 150 L{x - 28} 90 C{x - 28} 62 {x + 28} 62 {x + 28} 90 L{x + 26} 150 Z")
    thumb = f"M{x + sign * 22} 118 C{x + sign * 46} 110 {x + sign * 48} 84 {x + sign * 30} 82 Z"
    return [
        outlined(thumb, s.shadow),
        *shaded_outlined(hand, base, s.shadow, (x - 14, 80), 0.88, [
            path(f"M{x - 12} 84 Q{x - 4} 74 {x + 8} 74", stroke=s.light, width=7),
            circle(x, 108, 7, WHITE),
        ]),
        outlined(f"M{x - 30} 146 H{x + 30} V168 Q{x} 174 {x - 30} 168 Z", WHITE),
    ]


def mittens(base):
    """A pair of mittens on a string, the string over the peg."""
    s = shades(base)
    return [
        *tube("M52 150 C40 40 140 40 128 150", ROPE, 4, 3),
        *mitten(52, base, s, True),
        *mitten(128, base, s, False),
        *peg(90, 34),
    ]


def ice_hole():
    """The hole in the ice the fish came from: dark water in a rim of snow, 2.4 x 1 units."""
    return document(240, 100, [
        ellipse(120, 52, 114, 44, "#f3f9fc", PLUM, 6),
        ellipse(120, 56, 90, 30, WATER, PLUM, 5),
        path("M44 58 C70 40 170 40 196 58 C170 48 70 48 44 58 Z", WATER_DEEP),
        path("M80 66 q12 -6 24 0 M134 70 q10 -5 20 0", stroke="#d9eef6", width=4),
    ])


def washing_line():
    """Two posts in the snow and two ropes between them, 1.8 units apart, 3.8 x 4.7 units."""
    return ropes_on_posts(380, 470, (14, 366), WOOD, WOOD_SHADE, ROPE, SNOW_SHADE, ropes=(TOP, TOP + 180))



def things():
    """Each thing's name with its drawing and its motion."""
    made = {f"fish-{colour}": Drawing(fish(base, pattern), SWIM, (FISH_EYE,), base)
            for colour, (base, pattern) in FISH.items()}
    made.update({f"hat-{colour}": Drawing(hat(base), HANG) for colour, base in HATS.items()})
    made.update({f"mittens-{colour}": Drawing(mittens(base), HANG) for colour, base in MITTENS.items()})
    return made


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "arctic" / "sort-types"
    for name, text in (("ice-hole", ice_hole()), ("washing-line", washing_line())):
        write(art / f"sort-types-arctic-{name}.svg", text)
    write_things(out, "arctic", things(), SCALE)
