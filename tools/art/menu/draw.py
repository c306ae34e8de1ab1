"""What every menu card draws the same way: the card's plate (a framed window onto the biome), bands
of ground whose bottom follows the window's rounded corners, smooth edges through points, and the
friendly faces (eyes that blink as parts of their own, cheeks, smiles) and twinkles.

The card's frame: SVG units, the card's centre at the origin, y down. The plate fills x −280..280 and
y −230..362, below the title's place at the top of the card.
"""

from common.colour import mix
from common.house import PLUM, WHITE
from common.svg import circle, ellipse, gradient, num, path, rect, tube

LEFT, RIGHT, TOP, BOTTOM = -280, 280, -230, 362
FRAME = 20                 # the frame's width round the window
CORNER = 58                # the plate's corner radius
EDGE = 8                   # the plate's outline, a little wider than the house's on a picture this big
WIN_LEFT, WIN_RIGHT, WIN_TOP, WIN_BOTTOM = LEFT + FRAME, RIGHT - FRAME, TOP + FRAME, BOTTOM - FRAME
WIN_CORNER = CORNER - FRAME
PLATE_BOX = (LEFT - 10, TOP - 10, RIGHT - LEFT + 20, BOTTOM - TOP + 28)


def plate(frame, sky, scenery):
    """The plate picture: a soft shadow, the frame in `frame` (base, light) with the plum outline, the
    window filled with `sky` (a colour, or the (offset, colour) stops of a gradient from its top to its
    bottom), the scenery inside it, and the window's thin plum rim over the scenery."""
    base, light = frame
    w, h = RIGHT - LEFT, BOTTOM - TOP
    ww, wh = WIN_RIGHT - WIN_LEFT, WIN_BOTTOM - WIN_TOP
    defs, fill = [], sky
    if not isinstance(sky, str):
        defs = [gradient("sky", sky, gradientUnits="userSpaceOnUse", x1=0, y1=WIN_TOP, x2=0, y2=WIN_BOTTOM)]
        fill = "url(#sky)"
    return [
        *defs,
        rect(LEFT, TOP + 14, w, h, CORNER, PLUM, opacity=0.2),
        rect(LEFT, TOP, w, h, CORNER, base, PLUM, EDGE),
        path(f"M{LEFT + CORNER} {TOP + 9} L{RIGHT - CORNER} {TOP + 9}", stroke=light, width=7),
        rect(WIN_LEFT, WIN_TOP, ww, wh, WIN_CORNER, fill),
        *scenery,
        rect(WIN_LEFT, WIN_TOP, ww, wh, WIN_CORNER, "none", PLUM, 5),
    ]


def smooth(points):
    """Path data of a smooth line through `points`: straight to the first midpoint, then quadratic
    curves bending at each point, straight on to the last."""
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    for (x0, y0), (x1, y1) in zip(points[1:-1], points[2:]):
        d += f" Q{num(x0)} {num(y0)} {num((x0 + x1) / 2)} {num((y0 + y1) / 2)}"
    return d + f" L{num(points[-1][0])} {num(points[-1][1])}"


def band(tops, colour, **extra):
    """Ground from a top edge through `tops` (x from the window's left edge to its right, each point
    above the window's rounded corners) down to the window's bottom, round its corners."""
    r = WIN_CORNER
    d = (smooth([(WIN_LEFT, tops[0][1]), *tops, (WIN_RIGHT, tops[-1][1])])
         + f" L{WIN_RIGHT} {WIN_BOTTOM - r} A{r} {r} 0 0 1 {WIN_RIGHT - r} {WIN_BOTTOM}"
         f" L{WIN_LEFT + r} {WIN_BOTTOM} A{r} {r} 0 0 1 {WIN_LEFT} {WIN_BOTTOM - r} Z")
    return path(d, colour, **extra)


def cactus(x, base, height, half, arms, colour, shade):
    """A rounded cactus standing at (x, base), `height` tall and `half` as wide as half its trunk, with
    its `arms`: (side, height up the trunk, reach, rise) each, side -1 left or 1 right."""
    top = base - height
    trunk = (f"M{x - half} {base} L{x - half} {top + half} Q{x - half} {top} {x} {top} Q{x + half} {top} "
             f"{x + half} {top + half} L{x + half} {base} Z")
    out = []
    for side, up, reach, rise in arms:
        y, end = base - up, x + side * reach
        out += tube(f"M{x + side * (half - 6)} {y} L{end - side * 14} {y} Q{end} {y} {end} {y - 14} L{end} {y - rise}",
                    colour, half * 1.1)
    return [*out, path(trunk, colour, PLUM, 6), path(f"M{x + half * 0.3} {top + 12} L{x + half * 0.3} {base - 10}",
                                                     stroke=shade, width=half * 0.3)]


def eye(cx, cy, r):
    """A round plum eye with two glints (the planets' eye), `r` wide; a part of its own, so that it
    can blink."""
    return [ellipse(cx, cy, r, r * 1.2, PLUM), circle(cx + r * 0.32, cy - r * 0.42, r * 0.36, WHITE),
            circle(cx - r * 0.34, cy + r * 0.46, r * 0.15, WHITE)]


def eye_box(cx, cy, r):
    return (cx - r - 2, cy - r * 1.2 - 2, 2 * r + 4, r * 2.4 + 4)


def cheeks(left, right, y, rx, colour="#ff8fa8"):
    return [ellipse(left, y, rx, rx * 0.6, colour, opacity=0.55), ellipse(right, y, rx, rx * 0.6, colour, opacity=0.55)]


def smile(x1, x2, y, depth, width=6):
    return path(f"M{num(x1)} {num(y)} Q{num((x1 + x2) / 2)} {num(y + depth)} {num(x2)} {num(y)}", stroke=PLUM,
                width=width)


def twinkle(x, y, size, colour="#fff6d6", outline=None, **extra):
    """A four-pointed twinkle around (x, y)."""
    s, w = size, size * 0.24
    d = (f"M{num(x)} {num(y - s)} Q{num(x + w)} {num(y - w)} {num(x + s)} {num(y)} Q{num(x + w)} {num(y + w)} "
         f"{num(x)} {num(y + s)} Q{num(x - w)} {num(y + w)} {num(x - s)} {num(y)} Q{num(x - w)} {num(y - w)} "
         f"{num(x)} {num(y - s)} Z")
    return path(d, colour, stroke=PLUM if outline else None, width=outline, **extra)


def faded(colour, into, t):
    """`colour` faded a fraction `t` of the way into the window's calm `into`."""
    return mix(colour, into, t)
