"""The Desert shape game: a round star piñata in bright paper bands hangs on a rope from a wooden
beam, rocking gently; its holes are cut in its belly. When the last piece is in, the holes fade, the
piñata bursts into its four quarters and sweets and confetti fly out and fall.

Pictures go to art/desert/sort-shapes/, the piñata's skeleton to skeletons/sort-shapes/desert/pinata.json.
The piñata is drawn with its middle at the origin; the scene hangs it ROPE_LENGTH below the beam."""

import math

from common.files import assets, write_json
from common.house import PLUM
from common.pieces import pieces_and_holes, write_pictures
from common.rig import Part, pictures as rig_pictures, skeleton, timeline, wave
from common.shades import Shades
from common.svg import centred, ellipse, num, outlined, path, rect

from .palette import GREEN, ORANGE, RED, ROPE, ROPE_LIGHT, SALAD, YELLOW, shades

PAINT = {"heart": shades(RED), "star": shades(YELLOW), "diamond": shades(GREEN), "moon": shades(ORANGE)}
PAPER = Shades("#fbe7c6", "#e3c08f", "#fff6e6")
INSIDE, DEEP = "#7a3b1f", "#4e2412"
RADIUS = 260          # the piñata's ball
ROPE_LENGTH = 300     # from the beam down to the top of the ball
BANDS = (RED, ORANGE, YELLOW, SALAD, GREEN, "#3fb8d9")
QUARTERS = {"top-left": (-1, -1), "top-right": (1, -1), "bottom-left": (-1, 1), "bottom-right": (1, 1)}
CONES = {-30: "top-right", 30: "bottom-right", 90: "bottom-left", 150: "bottom-left", 210: "top-left"}
SWEETS = ((-2.4, 2.6, RED), (-1.2, 3.4, YELLOW), (0.3, 3.6, GREEN), (1.6, 3.1, ORANGE), (2.6, 2.2, "#3fb8d9"),
          (-3.0, 1.4, SALAD), (3.1, 1.0, RED), (-0.5, 2.9, "#b06ad9"))
# Paper confetti: where each strip flies to (world units from the middle) and its colour.
CONFETTI = ((-3.2, 3.0, YELLOW), (-1.9, 4.0, GREEN), (-0.8, 4.4, "#3fb8d9"), (0.9, 4.2, RED), (2.1, 3.8, SALAD),
            (3.3, 2.8, ORANGE), (-3.6, 1.9, RED), (3.7, 1.6, YELLOW), (-2.6, 3.6, ORANGE), (2.8, 3.3, GREEN))
HEADER = ("pinata: the star piñata of the Desert shape game that bursts at the end, written by "
          "tools/art (desert/sort_shapes).")


def side_x(y):
    return math.sqrt(max(RADIUS * RADIUS - y * y, 0))


def half_band(y0, y1, side):
    """The part of the ball between heights y0 and y1 on one side (`side` -1 left, +1 right)."""
    x0, x1 = side * side_x(y0), side * side_x(y1)
    sweep = 1 if side > 0 else 0
    return (f"M0 {num(y0)} L{num(x0)} {num(y0)} A{RADIUS} {RADIUS} 0 0 {sweep} {num(x1)} {num(y1)} "
            f"L0 {num(y1)} Z")


def frill(y, side):
    """The zigzag edge of a band of paper at height y, from the middle line out to the ball's edge."""
    reach = side_x(y) - 6
    steps = max(int(reach // 18), 1)
    points = [(side * reach * k / steps, y + (5 if k % 2 else -5)) for k in range(steps + 1)]
    return "M" + " L".join(f"{num(x)} {num(py)}" for x, py in points)


def quarter(name):
    """A quarter of the ball: its bands of paper, a frill along each band's edge, the outline."""
    sx, sy = QUARTERS[name]
    edges = [sy * RADIUS * k / 3 for k in range(4)]
    elements = []
    for k, (y0, y1) in enumerate(zip(edges, edges[1:])):
        top, bottom = sorted((y0, y1))
        colour = BANDS[(k if sy > 0 else 5 - k) % len(BANDS)]
        elements.append(path(half_band(top, bottom, sx), colour))
        if bottom < RADIUS:
            elements.append(path(frill(bottom, sx), stroke=PLUM, width=3, stroke_opacity=0.45))
    corner_x, corner_y = sx * RADIUS, sy * RADIUS
    sweep = 1 if sx * sy < 0 else 0
    outline = f"M0 0 L0 {num(corner_y)} A{RADIUS} {RADIUS} 0 0 {sweep} {num(corner_x)} 0 Z"
    elements.append(outlined(outline, "none"))
    return elements


def cone(angle):
    """A paper cone sticking out of the ball at `angle` degrees (clockwise from the right), its
    tassels at the tip."""
    a = math.radians(angle)
    ux, uy, px, py = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    base, tip, width = RADIUS - 30, RADIUS + 150, 62
    points = [(ux * base + px * width, uy * base + py * width), (ux * tip, uy * tip),
              (ux * base - px * width, uy * base - py * width)]
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"
    colour = BANDS[(angle // 60) % len(BANDS)]
    tassels = "".join(f"M{num(ux * tip)} {num(uy * tip)} l{num(ux * 46 + px * k)} {num(uy * 46 + py * k)} "
                      for k in (-22, 0, 22))
    return [outlined(d, colour), path(tassels, stroke=PLUM, width=9),
            path(tassels, stroke=BANDS[(angle // 60 + 2) % len(BANDS)], width=5)]


def cone_box(angle):
    """The box round a cone and its tassels."""
    a = math.radians(angle)
    reach = [(math.cos(a) * r - math.sin(a) * w, math.sin(a) * r + math.cos(a) * w)
             for r in (RADIUS - 30, RADIUS + 200) for w in (-70, 70)]
    xs, ys = [x for x, _ in reach], [y for _, y in reach]
    return (min(xs) - 10, min(ys) - 10, max(xs) - min(xs) + 20, max(ys) - min(ys) + 20)


def sweet(colour):
    """A wrapped sweet."""
    return [outlined("M-34 -16 L-18 0 L-34 16 Z M34 -16 L18 0 L34 16 Z", colour, 4),
            ellipse(0, 0, 20, 14, colour, PLUM, 4), ellipse(-6, -5, 6, 3, "#ffffff", fill_opacity=0.7)]


def strip(colour):
    """A strip of paper confetti."""
    return [rect(-16, -7, 32, 14, 3, colour, PLUM, 3)]


def parts():
    out = []
    for name, (sx, sy) in QUARTERS.items():
        out.append(Part(name, quarter(name), (min(0, sx * RADIUS) - 4, min(0, sy * RADIUS) - 4, RADIUS + 8, RADIUS + 8),
                        pivot=(sx * RADIUS * 0.42, sy * RADIUS * 0.42)))
    for angle, on in CONES.items():
        out.insert(0, Part(f"cone-{angle % 360}", cone(angle), cone_box(angle), pivot=(0, 0), parent=on))
    for k, (_, _, colour) in enumerate(SWEETS):
        out.append(Part(f"sweet-{k + 1}", sweet(colour), (-40, -22, 80, 44), pivot=(0, 0), color="#ffffff00"))
    for k, (_, _, colour) in enumerate(CONFETTI):
        out.append(Part(f"confetti-{k + 1}", strip(colour), (-20, -11, 40, 22), pivot=(0, 0), color="#ffffff00"))
    return out


def thrown(to, fall, spin, settle):
    """The keys of a thing thrown out of the middle at the burst: up and out to `to` (world units),
    then falling to `fall` below the middle by `settle` seconds, turning `spin` degrees; it shows from
    the burst on."""
    x, y = to
    bone = {"translate": [{"time": 0.12, "value": [0, 0], "curve": "outQuad"},
                          {"time": 0.55, "value": [x, y * 0.5], "curve": "inQuad"},
                          {"time": settle, "value": [x * 1.3, -fall]}],
            "rotate": timeline([(0.12, 0), (settle, spin)], "linear")}
    return bone, {"alpha": timeline([(0, 0), (0.12, 0), (0.16, 1)], "linear")}


def burst():
    """Played once: a squeeze, then the quarters fly apart, spinning and fading, while the sweets and
    the confetti pop out of the middle and fall (the confetti slower, fluttering)."""
    bones, slots = {}, {}
    for name, (sx, sy) in QUARTERS.items():
        bones[name] = {
            "translate": timeline([(0, [0, 0]), (0.12, [0, 0]), (0.5, [sx * 1.6, -sy * 1.0 + 0.6]),
                                   (1.1, [sx * 2.6, -3.4])], "outQuad"),
            "rotate": timeline([(0, 0), (0.12, 0), (1.1, -sx * sy * 160)]),
            "scale": timeline([(0, 1), (0.12, 1.08), (0.3, 1)]),
        }
        slots[name] = {"alpha": timeline([(0, 1), (0.6, 1), (1.1, 0)], "linear")}
    for angle, on in CONES.items():
        slots[f"cone-{angle % 360}"] = {"alpha": timeline([(0, 1), (0.6, 1), (1.1, 0)], "linear")}
    for k, (x, y, _) in enumerate(SWEETS):
        name = f"sweet-{k + 1}"
        bones[name], slots[name] = thrown((x, y), 2.55 + (k % 3) * 0.2, 200 if k % 2 else -200, 1.4)
    for k, (x, y, _) in enumerate(CONFETTI):
        name = f"confetti-{k + 1}"
        bones[name], slots[name] = thrown((x * 0.8, y), 2.5 + (k % 3) * 0.3, 540 if k % 2 else -540, 1.6)
    return {"duration": 1.6, "bones": bones, "slots": slots}


def idle():
    """The tassels of the cones swing a little."""
    return {"duration": 3.0, "bones": {name: {"scale": wave(3.0, [0.015, 0.015], 1, phase=k / 4, rest=1)}
                                       for k, name in enumerate(QUARTERS)}}


def pinata():
    return skeleton(parts(), "sort-shapes-desert-pinata", {"idle": idle(), "out": burst()})


def beam():
    """The wooden beam the rope hangs from, with the knot round it."""
    return centred(820, 90, [rect(-390, -22, 780, 44, 20, "#b27b45", PLUM, 6),
                              path("M-350 -6 H350", stroke="#cf985c", width=8),
                              ellipse(0, 0, 34, 30, ROPE, PLUM, 5)])


def rope():
    """The rope, its twist drawn as short slanted strokes."""
    half = ROPE_LENGTH / 2
    line = f"M0 {-half} L0 {half}"
    twists = "".join(f"M-6 {num(y)} L6 {num(y + 10)} " for y in range(int(-half) + 6, int(half) - 12, 22))
    return centred(40, ROPE_LENGTH + 20, [path(line, stroke=PLUM, width=24), path(line, stroke=ROPE_LIGHT, width=14),
                                          path(twists, stroke=ROPE, width=5)])


def pictures():
    out = {"sort-shapes-desert-beam": beam(), "sort-shapes-desert-rope": rope(),
           **rig_pictures(parts(), "sort-shapes-desert-pinata")}
    return {**out, **pieces_and_holes("desert", PAINT, PAPER, INSIDE, DEEP)}


def generate(out):
    write_pictures(out, "desert", pictures())
    write_json(assets(out) / "skeletons" / "sort-shapes" / "desert" / "pinata.json", pinata(), comment=HEADER)
