#!/usr/bin/env python3
"""Writes the pictures and skeletons of the sea colour sorting game.

Run from the repository root: python3 tools/art/sea/make_sea_art.py
It rewrites assets/art/sea/, assets/art/backgrounds/sea-background.svg and
assets/skeletons/sort-colors/sea/. The output is checked in; the build never runs this.

Every picture follows the house style: flat shapes, a plum outline 6 units wide, a base, a shadow
and a highlight shade per colour. 100 SVG units are one world unit and a picture's pivot is its
centre, so the skeleton offsets below are the drawing's own numbers divided by 100.
"""

import math
import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

from common.colour import PLUM, WHITE  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import header, skeleton_text  # noqa: E402
from common.marks import star_points  # noqa: E402
from common.svg import document, num1  # noqa: E402

ART = ASSETS / "art" / "sea"
SKELETONS = ASSETS / "skeletons" / "sort-colors" / "sea"

STEEL = {"base": "#cfd8e3", "shadow": "#9eacbf", "highlight": "#eef3f8"}
BRASS = {"base": "#f3c566", "shadow": "#d39a3a", "highlight": "#fbe6b0"}

# The slot colours: each with its shades and the mark that every item and slot of it carries.
COLOURS = {
    "red": {"base": "#ff2b42", "shadow": "#ce2b47", "highlight": "#ff95a0", "mark": "heart"},
    "yellow": {"base": "#ffde45", "shadow": "#efb02c", "highlight": "#fff0a6", "mark": "star"},
    "green": {"base": "#3da630", "shadow": "#2f8229", "highlight": "#9ed297", "mark": "dots"},
}

ITEM_SIZE = 180  # canvas of every item picture, centred on its middle


def svg(width, height, body):
    """A whole SVG file of `body`, the elements' lines."""
    return document(width, height, body.splitlines())


def points_path(points, close=True):
    head, *rest = points
    text = f"M{num1(head[0])} {num1(head[1])} " + " ".join(f"L{num1(x)} {num1(y)}" for x, y in rest)
    return text + (" Z" if close else "")


def outlined(d, fill, width=6):
    return (f'  <path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n')


def filled(d, fill):
    return f'  <path d="{d}" fill="{fill}"/>\n'


def stroked(d, colour, width):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def circle(cx, cy, r, fill, stroke=None, width=6):
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <circle cx="{num1(cx)}" cy="{num1(cy)}" r="{num1(r)}" fill="{fill}"{line}/>\n'


def tube(d, colour, width):
    """A rounded limb: the plum outline as a wider stroke under the coloured one."""
    return stroked(d, PLUM, width + 12) + stroked(d, colour, width)


# --- marks -----------------------------------------------------------------------------------------

def mark(kind, cx, cy, r, width=6):
    """The colour's mark as a white badge with the plum outline, about 2r across."""
    if kind == "heart":
        s = r
        d = (f"M{num1(cx)} {num1(cy + 0.8 * s)} "
             f"C{num1(cx - 0.25 * s)} {num1(cy + 0.6 * s)} {num1(cx - s)} {num1(cy + 0.1 * s)} "
             f"{num1(cx - s)} {num1(cy - 0.35 * s)} "
             f"C{num1(cx - s)} {num1(cy - 0.78 * s)} {num1(cx - 0.5 * s)} {num1(cy - 0.98 * s)} "
             f"{num1(cx)} {num1(cy - 0.55 * s)} "
             f"C{num1(cx + 0.5 * s)} {num1(cy - 0.98 * s)} {num1(cx + s)} {num1(cy - 0.78 * s)} "
             f"{num1(cx + s)} {num1(cy - 0.35 * s)} "
             f"C{num1(cx + s)} {num1(cy + 0.1 * s)} {num1(cx + 0.25 * s)} {num1(cy + 0.6 * s)} "
             f"{num1(cx)} {num1(cy + 0.8 * s)} Z")
        return outlined(d, WHITE, width)
    if kind == "star":
        return outlined(points_path(star_points(cx, cy + 0.08 * r, r, 0.46 * r)), WHITE, width)
    if kind == "dots":
        dot = 0.34 * r
        spots = [(cx, cy - 0.5 * r), (cx - 0.56 * r, cy + 0.42 * r), (cx + 0.56 * r, cy + 0.42 * r)]
        return "".join(circle(x, y, dot, WHITE, PLUM, width) for x, y in spots)
    raise ValueError(kind)


# --- items -----------------------------------------------------------------------------------------

def item_svg(body):
    half = ITEM_SIZE // 2
    return svg(ITEM_SIZE, ITEM_SIZE, f'  <g transform="translate({half} {half})">\n{body}  </g>\n')


def eye(cx, cy, r, look=-2.0):
    return (circle(cx, cy, r, WHITE, PLUM, 5) + circle(cx + look, cy, r * 0.5, PLUM)
            + circle(cx + look + r * 0.22, cy - r * 0.25, r * 0.2, WHITE))


def fish(c):
    body = (
        outlined("M46 0 L76 -32 Q84 -38 83 -26 L76 0 L83 26 Q84 38 76 32 Z", c["shadow"])
        + outlined("M-26 -46 Q-6 -78 34 -44 Z", c["shadow"])
        + outlined("M-4 46 Q10 68 28 44 Z", c["shadow"])
        + outlined("M-74 2 C-74 -34 -38 -52 0 -52 C34 -52 56 -28 60 0 C56 28 34 52 0 52 "
                   "C-38 52 -74 38 -74 2 Z", c["base"])
        + filled("M-64 24 C-42 44 18 50 50 22 C42 38 24 48 0 48 C-30 48 -54 40 -64 24 Z", c["shadow"])
        + stroked("M-52 -28 Q-32 -43 -8 -44", c["highlight"], 8)
        + stroked("M-28 -26 Q-18 0 -28 26", c["shadow"], 6)
        + eye(-48, -10, 12)
        + stroked("M-68 14 Q-62 21 -53 17", PLUM, 5)
        + mark(c["mark"], 16, 2, 24, 5)
    )
    return item_svg(body)


def shell(c):
    cx, cy, rx, ry = 0.0, 8.0, 76.0, 70.0
    angles = [195 - 35 * n for n in range(7)]
    edge = [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a))) for a in angles]
    d = f"M-24 56 L{num1(edge[0][0])} {num1(edge[0][1])} "
    for (a, p), q in zip(zip(angles, edge), edge[1:]):
        mid = math.radians(a - 17.5)
        bump = (cx + rx * 1.16 * math.cos(mid), cy - ry * 1.16 * math.sin(mid))
        d += f"Q{num1(bump[0])} {num1(bump[1])} {num1(q[0])} {num1(q[1])} "
    d += "L24 56 Z"
    hinge = (0.0, 52.0)
    ribs = "".join(
        stroked(f"M{num1(hinge[0] + (x - hinge[0]) * 0.25)} {num1(hinge[1] + (y - hinge[1]) * 0.25)} "
                f"L{num1(hinge[0] + (x - hinge[0]) * 0.84)} {num1(hinge[1] + (y - hinge[1]) * 0.84)}",
                c["shadow"], 6)
        for x, y in edge[1:-1])
    body = (
        outlined(d, c["base"])
        + ribs
        + stroked("M-58 -6 Q-50 -36 -26 -52", c["highlight"], 8)
        + outlined("M-32 46 L32 46 L26 70 L-26 70 Z", c["shadow"])
        + mark(c["mark"], 0, -6, 25, 5)
    )
    return item_svg(body)


def starfish(c):
    tips = star_points(0, 6, 72, 32)
    outline = points_path(tips)
    shadows = ""
    for n in range(0, 10, 2):
        tip, valley = tips[n], tips[(n + 1) % 10]
        shadows += filled(points_path([(0, 6), (tip[0] * 0.86, 6 + (tip[1] - 6) * 0.86),
                                       (valley[0] * 0.9, 6 + (valley[1] - 6) * 0.9)]), c["shadow"])
    highlights = "".join(
        stroked(f"M{num1(tips[n][0] * 0.45)} {num1(6 + (tips[n][1] - 6) * 0.45)} "
                f"L{num1(tips[n][0] * 0.72)} {num1(6 + (tips[n][1] - 6) * 0.72)}", c["highlight"], 7)
        for n in (0, 8))
    body = (
        f'  <path d="{outline}" fill="none" stroke="{PLUM}" stroke-width="34" stroke-linejoin="round"/>\n'
        f'  <path d="{outline}" fill="{c["base"]}" stroke="{c["base"]}" stroke-width="22" '
        f'stroke-linejoin="round"/>\n'
        + shadows + highlights
        + mark(c["mark"], 0, 8, 24, 5)
    )
    return item_svg(body)


def crab(c):
    legs = "".join(tube(d, c["shadow"], 8) for d in (
        "M-36 14 Q-62 2 -76 10", "M-40 28 Q-66 26 -78 38", "M-34 40 Q-54 48 -62 62",
        "M36 14 Q62 2 76 10", "M40 28 Q66 26 78 38", "M34 40 Q54 48 62 62"))
    arms = tube("M-32 -4 Q-52 -10 -58 -30", c["base"], 10) + tube("M32 -4 Q52 -10 58 -30", c["base"], 10)
    claw = ("M{a}58 -20 C{a}84 -22 {a}86 -58 {a}68 -70 L{a}58 -50 L{a}48 -72 "
            "C{a}30 -66 {a}32 -26 {a}58 -20 Z")
    stalks = tube("M-16 -20 L-20 -40", c["base"], 6) + tube("M16 -20 L20 -40", c["base"], 6)
    body = (
        legs + arms
        + outlined(claw.format(a="-"), c["base"]) + outlined(claw.format(a=""), c["base"])
        + stroked("M-74 -44 Q-72 -58 -66 -62", c["highlight"], 6)
        + stroked("M62 -62 Q70 -56 74 -46", c["highlight"], 6)
        + stalks
        + outlined("M-56 16 C-56 -12 -30 -24 0 -24 C30 -24 56 -12 56 16 C56 42 30 56 0 56 "
                   "C-30 56 -56 42 -56 16 Z", c["base"])
        + filled("M-50 30 C-36 48 36 48 50 30 C42 46 22 52 0 52 C-22 52 -42 46 -50 30 Z", c["shadow"])
        + stroked("M-40 -8 Q-24 -18 -6 -18", c["highlight"], 7)
        + eye(-20, -46, 12, 0) + eye(20, -46, 12, 0)
        + stroked("M-12 -6 Q0 3 12 -6", PLUM, 5)
        + mark(c["mark"], 0, 24, 20, 5)
    )
    return item_svg(body)


ITEMS = {"fish": fish, "shell": shell, "starfish": starfish, "crab": crab}


# --- the submarine ---------------------------------------------------------------------------------
# Hull drawing: 400 x 250, its centre is the skeleton's origin. The hatch rim is an ellipse centred
# at (190, 40) with radii 80 x 20; its inner opening has radii 66 x 13.

HULL_W, HULL_H = 400, 250
RIM = {"cx": 190, "cy": 40, "rx": 80, "ry": 20, "inner_rx": 66, "inner_ry": 13}
EYES = [(288, 134), (340, 138)]
PROPELLER_HUB = (22, 153)


def hull(c):
    r = RIM
    left, right = r["cx"] - r["rx"], r["cx"] + r["rx"]
    in_left, in_right = r["cx"] - r["inner_rx"], r["cx"] + r["inner_rx"]
    wall = f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']} L{right} 86 L{left} 86 Z"
    lip = (f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']} L{in_right} {r['cy']} "
           f"A{r['inner_rx']} {r['inner_ry']} 0 0 1 {in_left} {r['cy']} Z")
    hull_path = ("M122 72 L284 72 C342 72 378 108 378 153 C378 200 342 234 284 234 L122 234 "
                 "C72 234 40 198 40 153 C40 108 72 72 122 72 Z")
    body = (
        outlined("M70 96 L52 58 Q50 48 62 50 L104 80 Z", c["shadow"])
        + outlined("M70 212 L56 236 Q54 244 64 242 L104 226 Z", c["shadow"])
        + outlined("M14 143 L46 143 L46 163 L14 163 Q8 163 8 153 Q8 143 14 143 Z", STEEL["base"], 5)
        + filled(wall, c["shadow"])
        + stroked(f"M{left + 14} 52 L{left + 14} 80", c["base"], 12)
        + filled(lip, STEEL["base"])
        + stroked(f"M{left + 8} {r['cy'] + 6} A{r['rx'] - 6} {r['ry'] - 4} 0 0 0 {r['cx'] - 20} "
                  f"{r['cy'] + r['ry'] - 2}", STEEL["highlight"], 4)
        + stroked(f"M{left} {r['cy']} L{left} 86 M{right} {r['cy']} L{right} 86", PLUM, 6)
        + stroked(f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']}", PLUM, 6)
        + stroked(f"M{in_left} {r['cy']} A{r['inner_rx']} {r['inner_ry']} 0 0 0 {in_right} {r['cy']}",
                  PLUM, 5)
        + outlined(hull_path, c["base"])
        + filled("M58 196 C80 222 104 228 124 228 L284 228 C324 228 352 212 366 190 "
                 "C340 206 312 212 284 212 L124 212 C98 212 76 206 58 196 Z", c["shadow"])
        + stroked("M84 98 Q100 86 124 86 L222 86", c["highlight"], 10)
        + stroked("M50 176 L262 176", c["shadow"], 6)
        + circle(EYES[0][0] + 8, 186, 11, c["highlight"]) + circle(EYES[1][0] + 10, 188, 9, c["highlight"])
        + stroked("M296 190 Q320 206 346 190", PLUM, 6)
        + mark(c["mark"], 160, 140, 38)
    )
    return svg(HULL_W, HULL_H, body)


def hatch_hole():
    r = RIM
    w, h = 2 * r["rx"] + 16, 2 * r["ry"] + 16
    cx, cy = w / 2, h / 2
    body = (
        f'  <ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{r["rx"]}" ry="{r["ry"]}" fill="{STEEL["base"]}" '
        f'stroke="{PLUM}" stroke-width="6"/>\n'
        f'  <ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{r["inner_rx"]}" ry="{r["inner_ry"]}" fill="#2c2a4a" '
        f'stroke="{PLUM}" stroke-width="5"/>\n'
        + filled(f"M{num1(cx - r['inner_rx'] + 6)} {num1(cy)} A{r['inner_rx'] - 6} {r['inner_ry'] - 4} 0 0 1 "
                 f"{num1(cx + r['inner_rx'] - 6)} {num1(cy)} "
                 f"A{r['inner_rx'] - 6} {r['inner_ry'] - 8} 0 0 0 {num1(cx - r['inner_rx'] + 6)} {num1(cy)} Z",
                 "#4a4a72")
        + stroked(f"M{num1(cx - r['rx'] + 10)} {num1(cy - 6)} A{r['rx'] - 8} {r['ry'] - 6} 0 0 1 "
                  f"{num1(cx - 10)} {num1(cy - r['ry'] + 3)}", STEEL["highlight"], 4)
    )
    return svg(w, h, body)


LID_W, LID_H = 184, 70
LID_RIM_Y = 42  # the lid's lower edge, which rests on the hatch rim


def lid(c):
    rx, ry, top = 84, 20, LID_RIM_Y - 12
    left, right = LID_W / 2 - rx, LID_W / 2 + rx
    cx = LID_W / 2
    body = (
        filled(f"M{num1(left)} {top} L{num1(left)} {LID_RIM_Y} A{rx} {ry} 0 0 0 {num1(right)} {LID_RIM_Y} "
               f"L{num1(right)} {top} Z", c["shadow"])
        + f'  <ellipse cx="{num1(cx)}" cy="{top}" rx="{rx}" ry="{ry}" fill="{c["base"]}"/>\n'
        + stroked(f"M{num1(left + 16)} {top - 4} A{rx - 14} {ry - 6} 0 0 1 {num1(cx - 10)} {top - ry + 5}",
                  c["highlight"], 6)
        + stroked(f"M{num1(left)} {top} A{rx} {ry} 0 0 0 {num1(right)} {top}", PLUM, 4)
        + stroked(f"M{num1(left)} {top} A{rx} {ry} 0 0 1 {num1(right)} {top} L{num1(right)} {LID_RIM_Y} "
                  f"A{rx} {ry} 0 0 1 {num1(left)} {LID_RIM_Y} Z", PLUM, 6)
        + tube(f"M{num1(cx)} {top + 2} L{num1(cx)} {top - 10}", STEEL["shadow"], 6)
        + f'  <ellipse cx="{num1(cx)}" cy="{top - 12}" rx="30" ry="9" fill="none" stroke="{PLUM}" '
          f'stroke-width="14"/>\n'
        + f'  <ellipse cx="{num1(cx)}" cy="{top - 12}" rx="30" ry="9" fill="none" stroke="{STEEL["base"]}" '
          f'stroke-width="5"/>\n'
        + stroked(f"M{num1(cx - 30)} {top - 12} L{num1(cx + 30)} {top - 12}", PLUM, 4)
        + circle(cx, top - 12, 6, STEEL["highlight"], PLUM, 4)
    )
    return svg(LID_W, LID_H, body)


def eye_ring():
    return svg(62, 62, circle(31, 31, 26, STEEL["base"], PLUM, 6) + circle(31, 31, 18, WHITE, PLUM, 4)
               + stroked("M13 22 A20 20 0 0 1 24 11", STEEL["highlight"], 4))


def pupil():
    return svg(24, 24, circle(12, 12, 9, PLUM) + circle(15, 8.5, 3.5, WHITE))


def eye_shut(shape):
    return svg(40, 40, stroked(shape, PLUM, 5))


def blade():
    return svg(30, 64, f'  <ellipse cx="15" cy="32" rx="10" ry="27" fill="{BRASS["base"]}" stroke="{PLUM}" '
                       f'stroke-width="5"/>\n' + stroked("M11 16 Q9 28 11 40", BRASS["highlight"], 4))


def bubble():
    return svg(34, 34, '  <circle cx="17" cy="17" r="12" fill="#ffffff" fill-opacity="0.4" stroke="#6c9fc0" '
                       'stroke-width="3"/>\n' + stroked("M11 14 A7 7 0 0 1 16 9", WHITE, 3))


# --- the submarine's skeleton ----------------------------------------------------------------------

def world(x, y):
    """A point of the hull drawing in skeleton units (the drawing's centre is the origin, y up)."""
    return [round((x - HULL_W / 2) / 100, 3), round((HULL_H / 2 - y) / 100, 3)]


def minus(a, b):
    return [round(a[0] - b[0], 3), round(a[1] - b[1], 3)]


def key(time, value, curve=None):
    entry = {"time": round(time, 3), "value": value}
    if curve:
        entry["curve"] = curve
    return entry


def spin(period, duration, phase):
    """Scale keys of a propeller blade seen from the side: its height swings 1 .. -1 like cos
    (phase 0) or like sin (phase 0.25), `duration / period` whole turns."""
    keys, turns = [], round(duration / period)
    if phase == 0:
        for n in range(turns):
            keys += [key(n * period, [1, 1], "inOutSine"), key(n * period + period / 2, [1, -1], "inOutSine")]
        keys.append(key(duration, [1, 1]))
        return keys
    for n in range(turns):
        t = n * period
        keys += [key(t, [1, 0], "outSine"), key(t + period / 4, [1, 1], "inOutSine"),
                 key(t + 3 * period / 4, [1, -1], "inSine")]
    keys.append(key(duration, [1, 0]))
    return keys


def rising(start, rise, duration, top, peak=0.9):
    """Keys of a bubble that appears at `start`, floats `top` away in `rise` seconds and fades out,
    hidden for the rest of a loop of `duration`; a rise may wrap round the loop's end."""
    end = start + rise
    shown = start + min(0.25, rise / 4)
    small, big = 0.5, 1.1
    if end <= duration + 1e-9:
        before = start > 0
        after = end < duration - 1e-9
        translate = ([key(0, [0, 0], "stepped")] if before else []) + [key(start, [0, 0]), key(end, top)]
        alpha = ([key(0, 0, "stepped")] if before else []) + [key(start, 0), key(shown, peak), key(end, 0)]
        scale = ([key(0, small, "stepped")] if before else []) + [key(start, small), key(end, big)]
        if after:
            translate.append(key(duration, top))
            alpha.append(key(duration, 0))
            scale.append(key(duration, big))
        return translate, alpha, scale
    wrap = end - duration
    part = (duration - start) / rise
    at_seam = [round(top[0] * part, 3), round(top[1] * part, 3)]
    alpha_at_seam = round(peak * (end - duration) / (end - shown), 3)
    scale_at_seam = round(small + (big - small) * part, 3)
    translate = [key(0, at_seam), key(wrap, top, "stepped"), key(start, [0, 0]), key(duration, at_seam)]
    alpha = [key(0, alpha_at_seam), key(wrap, 0, "stepped"), key(start, 0), key(shown, peak),
             key(duration, alpha_at_seam)]
    scale = [key(0, scale_at_seam), key(wrap, big, "stepped"), key(start, small), key(duration, scale_at_seam)]
    return translate, alpha, scale


def bubbles(animation, starts, rise, duration, top):
    for n, start in enumerate(starts, 1):
        translate, alpha, scale = rising(start, rise, duration, top)
        animation["bones"][f"bubble-{n}"] = {"translate": translate, "scale": scale}
        animation["slots"][f"bubble-{n}"] = {"alpha": alpha}


def submarine(colour):
    hatch_lip = world(RIM["cx"], RIM["cy"] + RIM["inner_ry"])
    hub = world(*PROPELLER_HUB)
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "position": hatch_lip},
        {"name": "propeller", "parent": "body", "position": minus(hub, hatch_lip)},
        {"name": "blade-a", "parent": "propeller"},
        {"name": "blade-b", "parent": "propeller"},
    ]
    for n, spot in enumerate(EYES, 1):
        bones.append({"name": f"eye-{n}", "parent": "body", "position": minus(world(*spot), hatch_lip)})
        bones.append({"name": f"pupil-{n}", "parent": f"eye-{n}"})
    bubble_spots = [(6, 128), (-4, 150), (10, 170)]
    for n, spot in enumerate(bubble_spots, 1):
        bones.append({"name": f"bubble-{n}", "parent": "root", "position": world(*spot)})

    slots = [{"name": f"bubble-{n}", "bone": f"bubble-{n}", "image": "sea-submarine-bubble",
              "color": "#ffffff00"} for n in range(1, 4)]
    slots += [
        {"name": "hull", "bone": "body", "image": f"sea-submarine-hull-{colour}",
         "offset": [-hatch_lip[0], -hatch_lip[1]]},
        {"name": "blade-b", "bone": "blade-b", "image": "sea-submarine-blade", "offset": [0, 0.25]},
        {"name": "blade-a", "bone": "blade-a", "image": "sea-submarine-blade", "offset": [0, 0.25]},
    ]
    for n in range(1, 3):
        slots += [
            {"name": f"eye-{n}", "bone": f"eye-{n}", "image": "sea-submarine-eye"},
            {"name": f"pupil-{n}", "bone": f"pupil-{n}", "image": "sea-submarine-pupil"},
            {"name": f"lid-{n}", "bone": f"eye-{n}", "image": None},
        ]

    idle = {"duration": 2.4, "bones": {
        "blade-a": {"scale": spin(0.6, 2.4, 0)},
        "blade-b": {"scale": spin(0.6, 2.4, 0.25)},
    }, "slots": {}}
    look = [key(0, [0, 0], "inOutSine"), key(0.5, [0.035, 0.025], "inOutSine"),
            key(1.5, [0.035, 0.025], "inOutSine"), key(1.85, [0, 0]), key(2.4, [0, 0])]
    for n in range(1, 3):
        idle["bones"][f"pupil-{n}"] = {"translate": look}
        idle["slots"][f"pupil-{n}"] = {"image": [key(0, "sea-submarine-pupil"), key(1.95, None),
                                                 key(2.07, "sea-submarine-pupil")]}
        idle["slots"][f"lid-{n}"] = {"image": [key(0, None), key(1.95, "sea-submarine-eye-shut"),
                                               key(2.07, None)]}
    bubbles(idle, [0.0, 0.8, 1.6], 1.6, 2.4, [-0.3, 1.3])

    out = {"duration": 0.6, "bones": {
        "body": {
            "rotate": [key(0, 0, "inOutSine"), key(0.3, 5, "inOutSine"), key(0.6, 0)],
            "translate": [key(0, [0, 0], "inOutSine"), key(0.3, [0, 0.06], "inOutSine"), key(0.6, [0, 0])],
        },
        "blade-a": {"scale": spin(0.15, 0.6, 0)},
        "blade-b": {"scale": spin(0.15, 0.6, 0.25)},
    }, "slots": {}}
    for n in range(1, 3):
        out["slots"][f"pupil-{n}"] = {"image": [key(0, None)]}
        out["slots"][f"lid-{n}"] = {"image": [key(0, "sea-submarine-eye-happy")]}
    bubbles(out, [0.0, 0.2, 0.4], 0.55, 0.6, [-1.0, 0.5])

    return {"format": 1, "bones": bones, "slots": slots, "animations": {"idle": idle, "out": out}}


# --- the background --------------------------------------------------------------------------------

def background():
    w, h = 2400, 1000
    parts = [
        '  <defs>\n'
        '    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1">\n'
        '      <stop offset="0" stop-color="#cfeaf1"/>\n'
        '      <stop offset="0.6" stop-color="#a8d3e1"/>\n'
        '      <stop offset="1" stop-color="#93c2d3"/>\n'
        '    </linearGradient>\n'
        '  </defs>\n',
        f'  <rect width="{w}" height="{h}" fill="url(#water)"/>\n',
    ]
    for x, top, spread in [(260, 160, 220), (700, 110, 260), (1120, 120, 300), (1560, 110, 260),
                           (1980, 130, 240)]:
        parts.append(f'  <path d="M{x} 0 L{x + top} 0 L{x + top + spread} 900 L{x + spread - 120} 900 Z" '
                     f'fill="#ffffff" fill-opacity="0.12"/>\n')
    parts.append(f'  <path d="M0 820 Q120 720 260 780 Q360 700 480 770 Q560 740 640 800 L640 {h} L0 {h} Z" '
                 f'fill="#8fbccb"/>\n')
    parts.append(f'  <path d="M1760 800 Q1860 730 1960 770 Q2080 690 2200 760 Q2310 720 2400 790 L2400 {h} '
                 f'L1760 {h} Z" fill="#8fbccb"/>\n')
    for x, height, sway, colour in [(90, 420, 40, "#7cb48f"), (190, 300, -30, "#8fc19d"),
                                    (560, 240, 26, "#8fc19d"), (1880, 260, -24, "#8fc19d"),
                                    (2210, 400, 36, "#7cb48f"), (2320, 290, -30, "#8fc19d")]:
        base = 900
        d = (f"M{x} {base} C{x + sway} {base - height * 0.3} {x - sway} {base - height * 0.6} "
             f"{x + sway * 0.5} {base - height}")
        parts.append(f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="26" stroke-linecap="round"/>\n')
    parts.append(f'  <path d="M0 880 Q300 846 620 872 T1220 866 T1820 878 T2400 862 L2400 {h} L0 {h} Z" '
                 f'fill="#e4d8b6"/>\n')
    parts.append(f'  <path d="M0 940 Q400 914 820 936 T1640 930 T2400 936 L2400 {h} L0 {h} Z" fill="#d8c9a3"/>\n')
    for x, y, length in [(380, 900, 90), (900, 898, 120), (1420, 902, 100), (1960, 904, 110), (2200, 960, 80),
                         (640, 966, 90), (1220, 968, 110)]:
        parts.append(f'  <path d="M{x} {y} q{length / 2} -10 {length} 0" fill="none" stroke="#efe6cc" '
                     f'stroke-width="8" stroke-linecap="round"/>\n')
    for x, turn in [(430, 1), (2010, -1)]:
        branches = [f"M{x} 900 C{x} 850 {x - 10 * turn} 820 {x - 8 * turn} 770",
                    f"M{x - 4 * turn} 850 C{x - 40 * turn} 840 {x - 62 * turn} 810 {x - 66 * turn} 760",
                    f"M{x - 6 * turn} 820 C{x + 30 * turn} 810 {x + 52 * turn} 790 {x + 56 * turn} 740",
                    f"M{x - 58 * turn} 800 C{x - 84 * turn} 796 {x - 96 * turn} 780 {x - 100 * turn} 756"]
        parts.append(f'  <path d="{" ".join(branches)}" fill="none" stroke="#e3b2a6" stroke-width="24" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>\n')
        for tx, ty in [(x - 8 * turn, 770), (x - 66 * turn, 760), (x + 56 * turn, 740), (x - 100 * turn, 756)]:
            parts.append(f'  <circle cx="{tx}" cy="{ty}" r="16" fill="#ecc2b7"/>\n')
    for x, width in [(1500, 170), (880, 120)]:
        top = 900 - width * 0.5
        parts.append(f'  <path d="M{x - width / 2} 902 C{x - width / 2} {top} {x + width / 2} {top} {x + width / 2} 902 Z" '
                     f'fill="#d6bccb"/>\n')
        parts.append(f'  <path d="M{x - width * 0.3} {top + width * 0.2} q{width * 0.1} {width * 0.1} {width * 0.2} 0 '
                     f't{width * 0.2} 0 t{width * 0.2} 0 M{x - width * 0.36} {top + width * 0.34} q{width * 0.12} '
                     f'{width * 0.1} {width * 0.24} 0 t{width * 0.24} 0 t{width * 0.24} 0" fill="none" '
                     f'stroke="#e6d3de" stroke-width="7" stroke-linecap="round"/>\n')
    for cx, cy, rx, ry in [(760, 900, 60, 26), (1660, 906, 80, 30), (1700, 890, 40, 20)]:
        parts.append(f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#bccbc8"/>\n')
    for x, y, s in [(320, 300, 1), (2080, 240, -1)]:
        parts.append(f'  <path d="M{x} {y} q{30 * s} -22 {60 * s} 0 q{-30 * s} 22 {-60 * s} 0 Z '
                     f'M{x + 60 * s} {y} l{20 * s} -14 l0 28 Z" fill="#b6dbe6"/>\n')
    for x, y, r in [(600, 420, 14), (630, 360, 9), (1800, 500, 12), (1830, 450, 8), (1240, 200, 10),
                    (150, 560, 12), (2260, 540, 11)]:
        parts.append(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#ffffff" stroke-opacity="0.45" '
                     f'stroke-width="4"/>\n')
    return svg(w, h, "".join(parts))


# --- writing ---------------------------------------------------------------------------------------

def skeleton_file(document, colour):
    """The skeleton as JSON with a line per bone, slot and timeline, under a comment."""
    return header(f"The {colour} submarine of the sea colour sorting game: \"idle\" turns the propeller, lets\n"
                  "bubbles rise and blinks; \"out\" drives off with a fast propeller and a happy tilt.\n"
                  "Written by tools/art/sea/make_sea_art.py.") + skeleton_text(document)


def main():
    for colour, shades in COLOURS.items():
        for kind, draw in ITEMS.items():
            write(ART / "items" / f"sea-{kind}-{colour}.svg", draw(shades))
        write(ART / "submarine" / f"sea-submarine-hull-{colour}.svg", hull(shades))
        write(ART / "submarine" / f"sea-submarine-lid-{colour}.svg", lid(shades))
        write(SKELETONS / f"submarine-{colour}.json", skeleton_file(submarine(colour), colour))
    write(ART / "submarine" / "sea-submarine-hatch.svg", hatch_hole())
    write(ART / "submarine" / "sea-submarine-eye.svg", eye_ring())
    write(ART / "submarine" / "sea-submarine-pupil.svg", pupil())
    write(ART / "submarine" / "sea-submarine-eye-shut.svg", eye_shut("M8 18 Q20 28 32 18"))
    write(ART / "submarine" / "sea-submarine-eye-happy.svg", eye_shut("M8 24 Q20 10 32 24"))
    write(ART / "submarine" / "sea-submarine-blade.svg", blade())
    write(ART / "submarine" / "sea-submarine-bubble.svg", bubble())
    write(ASSETS / "art" / "backgrounds" / "sea-background.svg", background())


if __name__ == "__main__":
    main()
