"""The Asia size game: a big noodle bowl and a little one, and the five ingredients that go in them.

Each bowl is two skeletons, so that a falling ingredient passes between them: the back one (the
inside of the bowl, the soup, the ingredients drawn swimming in it, the splash) and the front one
(the bowl's front and foot, the lid that comes down at the end, the steam). The back one's drawing
slots "s-broccoli", "s-chili", "s-onion", "s-noodle" and "s-shrimp" show the ingredient pictures;
the game hides them until each ingredient has arrived. Animations: "idle" (looping: the soup
ripples, the steam rises), "drop" (the splash, back skeleton; it keys only the splash, since it
stays on its track when it ends and would hold whatever else it keyed), "final" (the lid comes down
and stays, front skeleton; the back one keeps still).

Pictures go to art/asia/sort-sizes/ ("sort-sizes-asia-<ingredient>" are also the shelf's items), the
skeletons to skeletons/sort-sizes/asia/bowl-<size>-back.json and bowl-<size>-front.json."""

from common import rig
from common.files import assets, write, write_json
from common.house import PLUM
from common.shades import Shades
from common.svg import centred, circle, ellipse, outlined, path

from .palette import BEIGE, BEIGE_SHADOW, COLOURS

LITTLE = 0.62        # the little bowl against the big one
RIM_Y, RIM_X, RIM_RY = -190, 205, 42   # the rim's ellipse (drawing units, origin at the foot's bottom)
SOUP = Shades("#f2b45a", "#d98f3a", "#fbd99a")
BOWL = COLOURS["blue"]
INGREDIENT_SCALE = 0.55                # an ingredient drawn in the big bowl's soup
# Where each ingredient floats in the big bowl (drawing units); the scene lands them at the same
# places (its table SOUP, in world units).
FLOATING = {"broccoli": (-90, -170), "chili": (90, -170), "onion": (-35, -185), "noodle": (35, -185),
            "shrimp": (0, -170)}
LID_DROP = 160       # how far above the rim the lid starts


# The ingredients, each in a 180 x 180 box about its middle.

def broccoli():
    green = Shades("#59b84a", "#3f8f38", "#93d67a")
    florets = [(-38, -28, 34), (0, -46, 38), (38, -28, 34), (-18, -8, 30), (20, -8, 30)]
    stalk = "M-22 10 Q-26 50 -30 64 Q0 74 30 64 Q26 50 22 10 Z"
    elements = [outlined(stalk, "#b9dc8a"), path("M-6 24 Q-8 46 -10 60", stroke="#8fbf63", width=6)]
    for x, y, r in florets:
        elements.append(outlined(f"M{x - r} {y} A{r} {r} 0 1 1 {x + r} {y} A{r} {r} 0 1 1 {x - r} {y} Z",
                                 green.base))
    for x, y, r in florets:
        elements += [circle(x - r * 0.3, y - r * 0.35, r * 0.28, green.light),
                     circle(x + r * 0.35, y + r * 0.3, r * 0.22, green.shadow)]
    return centred(180, 180, elements)


def chili():
    red = Shades("#e8413c", "#b52c33", "#f7948a")
    body = "M-60 -34 C-20 -40 40 -20 58 30 C64 48 54 60 44 48 C24 14 -20 -4 -62 -6 C-78 -8 -78 -32 -60 -34 Z"
    stem = "M-64 -22 C-74 -24 -82 -36 -78 -52 L-68 -50 C-70 -40 -66 -34 -60 -32 Z"
    return centred(180, 180, [
        outlined(body, red.base), path("M-50 -26 C-16 -28 30 -10 46 24", stroke=red.light, width=8),
        path("M-40 -12 C-10 -8 22 8 40 34", stroke=red.shadow, width=6),
        outlined(stem, "#5aa83e"), outlined("M-70 -26 Q-60 -40 -48 -30 Q-56 -20 -70 -26 Z", "#7cc656"),
    ])


def onion():
    skin = Shades("#c983c9", "#9a5a9e", "#ecc2ec")
    body = "M0 -62 C10 -40 62 -22 62 18 C62 52 34 68 0 68 C-34 68 -62 52 -62 18 C-62 -22 -10 -40 0 -62 Z"
    return centred(180, 180, [
        outlined(body, skin.base),
        path("M0 -50 C-26 -26 -40 0 -36 40", stroke=skin.shadow, width=5),
        path("M0 -50 C26 -26 40 0 36 40", stroke=skin.shadow, width=5),
        path("M0 -54 V56", stroke=skin.light, width=6),
        ellipse(-30, 6, 8, 16, skin.light, angle=12),
        path("M-10 68 L-6 80 M0 68 V82 M10 68 L6 80", stroke=PLUM, width=4),
        outlined("M-6 -60 Q0 -86 12 -84 Q6 -70 6 -60 Z", "#6fb84c"),
    ])


def noodle():
    yellow = Shades("#f7d35a", "#d9a832", "#fdeeb0")
    elements = [outlined("M-66 8 C-66 -40 66 -40 66 8 C66 52 -66 52 -66 8 Z", yellow.shadow)]
    for k, y in enumerate((-22, -8, 6, 20, 34)):
        wiggle = 10 if k % 2 else -10
        d = f"M-56 {y} C-36 {y + wiggle} -18 {y - wiggle} 0 {y} C18 {y + wiggle} 36 {y - wiggle} 56 {y}"
        elements += [path(d, stroke=PLUM, width=14), path(d, stroke=yellow.base, width=7)]
    elements.append(path("M-40 -26 C-20 -34 20 -34 40 -26", stroke=yellow.light, width=5))
    return centred(180, 180, elements)


def shrimp():
    pink = Shades("#ff8c73", "#e0604f", "#ffc2b3")
    body = ("M40 -44 C70 -20 66 30 30 48 C4 60 -30 56 -46 34 C-54 22 -40 10 -30 20 C-16 34 8 36 24 22 "
            "C40 6 34 -20 18 -30 Z")
    tail = "M-46 34 C-64 30 -72 46 -64 58 C-56 50 -48 50 -40 54 Z"
    elements = [outlined(tail, pink.shadow), outlined(body, pink.base)]
    for x0, y0, x1, y1 in ((36, -16, 60, -8), (30, 12, 54, 24), (14, 28, 28, 48), (-8, 34, -6, 54)):
        elements.append(path(f"M{x0} {y0} L{x1} {y1}", stroke=pink.shadow, width=5))
    elements += [path("M46 -30 C58 -10 56 16 40 32", stroke=pink.light, width=6),
                 path("M36 -42 C50 -70 70 -72 84 -66", stroke=PLUM, width=4),
                 circle(30, -26, 7, PLUM), circle(32, -28, 2.5, "#ffffff")]
    return centred(180, 180, elements)


INGREDIENTS = {"broccoli": broccoli, "chili": chili, "onion": onion, "noodle": noodle, "shrimp": shrimp}


# The bowl, drawn about the middle of its foot's bottom.

def rim_arc(lower):
    """The front (lower) or back (upper) half of the rim's ellipse, left to right."""
    sweep = 0 if lower else 1
    return f"M{-RIM_X} {RIM_Y} A{RIM_X} {RIM_RY} 0 0 {sweep} {RIM_X} {RIM_Y}"


def back_parts():
    inside = f"M{-RIM_X} {RIM_Y} A{RIM_X} {RIM_RY} 0 1 1 {RIM_X} {RIM_Y} A{RIM_X} {RIM_RY} 0 1 1 {-RIM_X} {RIM_Y} Z"
    soup_y = RIM_Y + 14
    soup = (f"M{-RIM_X + 18} {soup_y} A{RIM_X - 18} {RIM_RY - 10} 0 1 1 {RIM_X - 18} {soup_y} "
            f"A{RIM_X - 18} {RIM_RY - 10} 0 1 1 {-RIM_X + 18} {soup_y} Z")
    drops = [circle(-40, -40, 14, "#ffffff", PLUM, 5), circle(0, -58, 16, "#ffffff", PLUM, 5),
             circle(40, -40, 14, "#ffffff", PLUM, 5), circle(-70, -14, 10, "#ffffff", PLUM, 5),
             circle(70, -14, 10, "#ffffff", PLUM, 5)]
    return [
        rig.Part("inside", [outlined(inside, BOWL.deep)], (-RIM_X - 6, RIM_Y - RIM_RY - 6, 2 * RIM_X + 12,
                                                         2 * RIM_RY + 12)),
        rig.Part("soup", [outlined(soup, SOUP.base), ellipse(-60, soup_y - 8, 60, 9, SOUP.light),
                          ellipse(70, soup_y + 10, 50, 7, SOUP.shadow)],
                 (-RIM_X + 10, soup_y - RIM_RY, 2 * RIM_X - 20, 2 * RIM_RY - 4)),
        rig.Part("splash", drops, (-84, -78, 168, 78), pivot=(0, 0), at=(0, RIM_Y + 6), color="#ffffff00"),
    ]


def front_parts():
    body = (f"{rim_arc(True)} C{RIM_X - 6} -90 120 -34 70 -22 L-70 -22 C-120 -34 {-RIM_X + 6} -90 {-RIM_X} {RIM_Y} Z")
    band = f"M{-RIM_X + 26} -120 C-120 -96 120 -96 {RIM_X - 26} -120"
    waves = [path(f"M{x - 26} -86 q13 -12 26 0 t26 0", stroke="#ffffff", width=6) for x in (-90, 0, 90)]
    lid = (f"M{-RIM_X + 20} 0 C{-RIM_X + 30} -120 {RIM_X - 30} -120 {RIM_X - 20} 0 "
           f"A{RIM_X - 20} {RIM_RY - 8} 0 0 1 {-RIM_X + 20} 0 Z")
    steam = [path(f"M{x} 0 c-16 -24 16 -40 0 -64 c-16 -24 16 -40 0 -64", stroke="#ffffff", width=10)
             for x in (-50, 10, 70)]
    return [
        rig.Part("foot", [outlined("M-80 -26 H80 L70 0 H-70 Z", BOWL.shadow)], (-90, -32, 180, 38)),
        rig.Part("bowl", [outlined(body, BOWL.base), path(band, stroke=BOWL.light, width=10), *waves,
                          path(f"M{-RIM_X + 30} {RIM_Y + 40} C{-RIM_X + 40} -110 -130 -60 -96 -44",
                               stroke=BOWL.light, width=8)],
                 (-RIM_X - 6, RIM_Y - 6, 2 * RIM_X + 12, RIM_Y * -1 - 10)),
        rig.Part("rim", [path(rim_arc(True), stroke=PLUM, width=20), path(rim_arc(True), stroke=BEIGE, width=9)],
                 (-RIM_X - 12, RIM_Y - 12, 2 * RIM_X + 24, RIM_RY + 26)),
        rig.Part("lid", [outlined(lid, COLOURS["red"].base),
                         path(f"M{-RIM_X + 60} -40 C-100 -80 -40 -92 0 -92", stroke=COLOURS["red"].light, width=10),
                         outlined("M-24 -86 Q0 -120 24 -86 Z", BEIGE),
                         path(f"M{-RIM_X + 24} -6 A{RIM_X - 24} {RIM_RY - 12} 0 0 0 {RIM_X - 24} -6",
                              stroke=BEIGE_SHADOW, width=6)],
                 (-RIM_X + 10, -126, 2 * RIM_X - 20, RIM_RY + 126), pivot=(0, 0), at=(0, RIM_Y + 8),
                 color="#ffffff00"),
        rig.Part("steam", steam, (-70, -140, 150, 146), pivot=(0, 0), at=(0, RIM_Y - 20), color="#ffffff00"),
    ]


def ingredient_slots(factor):
    """The drawing slots of the ingredients, on the soup's bone, drawn with the shelf's pictures."""
    soup_x, soup_y = rig.Part("soup", [], (-RIM_X + 10, RIM_Y + 14 - RIM_RY, 2 * RIM_X - 20,
                                           2 * RIM_RY - 4)).turning_point()
    return [{"name": f"s-{name}", "bone": "soup", "image": f"sort-sizes-asia-{name}",
             "offset": rig.units((x - soup_x) * factor, (y - soup_y) * factor),
             "scale": round(INGREDIENT_SCALE * factor, 4)}
            for name, (x, y) in FLOATING.items()]


def back_animations(factor):
    idle = {"duration": 2.0, "bones": {"soup": {"scale": rig.wave(2.0, [0.01, 0.04], rest=1)}}}
    drop = {"duration": 0.5, "bones": {
        "splash": {"scale": rig.timeline([(0, 0.5), (0.2, 1.1), (0.5, 1.3)]),
                   "translate": rig.timeline([(0, [0, 0]), (0.5, [0, round(0.3 * factor, 4)])])},
    }, "slots": {"splash": {"alpha": rig.timeline([(0, 0), (0.08, 1), (0.35, 1), (0.5, 0)], "linear")}}}
    final = {"duration": 0.9}  # the back stays as it is while the front's lid comes down
    return {"idle": idle, "drop": drop, "final": final}


def front_animations(factor):
    drop = round(LID_DROP / 100 * factor, 4)
    idle = {"duration": 2.4, "bones": {"steam": {"translate": rig.timeline([(0, [0, 0]), (2.4, [0, round(0.5 * factor, 4)])],
                                                                       "linear"),
                                                 "scale": rig.wave(2.4, [0.06, 0], rest=1)}},
            "slots": {"steam": {"alpha": rig.timeline([(0, 0), (0.6, 0.8), (1.6, 0.6), (2.4, 0)], "linear")}}}
    final = {"duration": 0.9, "bones": {
        "lid": {"translate": rig.timeline([(0, [0, drop]), (0.4, [0, 0]), (0.5, [0, round(0.08 * factor, 4)]),
                                           (0.6, [0, 0])], "inQuad")},
        "bowl": {"scale": rig.timeline([(0, 1), (0.42, [1.04, 0.95]), (0.6, 1)])},
    }, "slots": {"lid": {"alpha": rig.timeline([(0, 0), (0.15, 1), (0.9, 1)], "linear")}}}
    return {"idle": idle, "final": final}


def write_bowl(out, size, factor):
    prefix = f"sort-sizes-asia-bowl-{size}"
    folder = assets(out) / "skeletons" / "sort-sizes" / "asia"
    for half, parts, animations in (("back", back_parts(), back_animations(factor)),
                                    ("front", front_parts(), front_animations(factor))):
        drawn = rig.scaled(parts, factor) if factor != 1 else parts
        for name, text in rig.pictures(drawn, prefix).items():
            write(assets(out) / "art" / "asia" / "sort-sizes" / f"{name}.svg", text)
        document = rig.skeleton(drawn, prefix, animations)
        if half == "back":
            splash = document["slots"].pop()
            document["slots"] += [*ingredient_slots(factor), splash]
        write_json(folder / f"bowl-{size}-{half}.json", document,
                   comment=f"The {half} of the {size} noodle bowl of the Asia size game. Written by tools/art "
                           "(asia/sort_sizes).")


def generate(out):
    for name, draw in INGREDIENTS.items():
        write(assets(out) / "art" / "asia" / "sort-sizes" / f"sort-sizes-asia-{name}.svg", draw())
    write_bowl(out, "big", 1)
    write_bowl(out, "small", LITTLE)
