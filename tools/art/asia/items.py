"""The items the child sorts, 180 x 180 (1.8 world units): lanterns, fans, teacups and kites, each
wearing its colour's mark white with the plum outline."""

import math

from common.colour import PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import num1

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_LIGHT, STROKE, TEA


# ---- items (180 x 180: 1.8 world units) -----------------------------------------------------

def lantern(c, colour):
    cx, cy, rx, ry = 90, 94, 66, 56
    body = [
        f'<path d="M90 6 V24" fill="none" {STROKE}/>',
        f'<rect x="60" y="22" width="60" height="18" rx="6" fill="{BROWN}" {STROKE}/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{c.base}" {STROKE}/>',
        f'<path d="M{cx} {cy - ry + 3} A{rx - 3} {ry - 3} 0 0 1 {cx} {cy + ry - 3} '
        f'A{rx - 26} {ry - 3} 0 0 0 {cx} {cy - ry + 3} Z" fill="{c.shadow}"/>',
    ]
    for y in (54, 72, 116, 134):
        half = rx * math.sqrt(1 - ((y - cy) / ry) ** 2) - 5
        body.append(f'<path d="M{num1(cx - half)} {y} Q{cx} {y + 7} {num1(cx + half)} {y}" fill="none" '
                    f'stroke="{c.shadow}" stroke-width="4" stroke-linecap="round"/>')
    body += [
        f'<path d="M58 62 Q44 80 44 104" fill="none" stroke="{c.light}" stroke-width="9" stroke-linecap="round"/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" {STROKE}/>',
        f'<rect x="62" y="144" width="56" height="16" rx="6" fill="{BROWN}" {STROKE}/>',
        f'<path d="M84 160 H96 L100 176 H80 Z" fill="{BEIGE}" {STROKE}/>',
    ]
    return body + mark(MARK_OF[colour], cx, cy, 24, outline=5)


def sector(px, py, r0, r1, a0, a1):
    """A ring sector around (px, py) between two radii, from angle a0 to a1 (degrees, y down)."""
    pt = lambda r, a: f"{num1(px + r * math.cos(math.radians(a)))} {num1(py + r * math.sin(math.radians(a)))}"
    large = 1 if a1 - a0 > 180 else 0
    return (f"M{pt(r0, a0)} L{pt(r1, a0)} A{r1} {r1} 0 {large} 1 {pt(r1, a1)} "
            f"L{pt(r0, a1)} A{r0} {r0} 0 {large} 0 {pt(r0, a0)} Z")


def fan(c, colour):
    px, py, r0, r1, a0, a1 = 90, 154, 36, 94, -152, -28
    pleats = 8
    step = (a1 - a0) / pleats
    ray = lambda r, a: (px + r * math.cos(math.radians(a)), py + r * math.sin(math.radians(a)))
    body = []
    for i in range(pleats + 1):
        x, y = ray(r0 + 6, a0 + i * step)
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{PLUM}" stroke-width="12" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{BROWN_LIGHT}" stroke-width="5" '
                    f'stroke-linecap="round"/>')
    body.append(f'<path d="{sector(px, py, r0, r1, a0, a1)}" fill="{c.base}"/>')
    for i in range(1, pleats, 2):
        body.append(f'<path d="{sector(px, py, r0, r1, a0 + i * step, a0 + (i + 1) * step)}" fill="{c.shadow}"/>')
    body.append(f'<path d="{sector(px, py, r1 - 14, r1 - 7, a0 + 10, a0 + 46)}" fill="{c.light}"/>')
    body.append(f'<path d="{sector(px, py, r0, r1, a0, a1)}" fill="none" {STROKE}/>')
    for a in (a0, a1):
        x, y = ray(r1 + 2, a)
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{PLUM}" stroke-width="13" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{BROWN}" stroke-width="6" '
                    f'stroke-linecap="round"/>')
    body += [
        f'<path d="M90 160 Q86 168 90 174" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>',
        f'<circle cx="90" cy="175" r="5" fill="{BEIGE}" stroke="{PLUM}" stroke-width="4"/>',
        f'<circle cx="{px}" cy="{py}" r="9" fill="{BEIGE}" {STROKE}/>',
    ]
    mx, my = ray((r0 + r1) / 2 + 4, -90)
    return body + mark(MARK_OF[colour], mx, my, 22, outline=5)


def teacup(c, colour):
    body = []
    for x in (70, 108):
        d = f"M{x} 52 C{x - 12} 42 {x + 12} 32 {x} 18"
        body.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="14" stroke-linecap="round"/>')
        body.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>')
    body += [
        f'<ellipse cx="90" cy="158" rx="74" ry="15" fill="{BEIGE}" {STROKE}/>',
        f'<ellipse cx="90" cy="156" rx="50" ry="8" fill="{BEIGE_SHADOW}"/>',
        f'<path d="M28 66 H152 C152 114 136 150 112 154 H68 C44 150 28 114 28 66 Z" fill="{c.base}" {STROKE}/>',
        f'<path d="M134 74 H146 C146 112 134 142 114 148 C128 132 134 104 134 74 Z" fill="{c.shadow}"/>',
        f'<path d="M44 84 Q44 114 58 136" fill="none" stroke="{c.light}" stroke-width="9" stroke-linecap="round"/>',
        f'<ellipse cx="90" cy="66" rx="62" ry="13" fill="{c.shadow}" {STROKE}/>',
        f'<ellipse cx="90" cy="68" rx="52" ry="8" fill="{TEA}"/>',
        f'<path d="M46 140 Q90 150 134 140" fill="none" stroke="{c.shadow}" stroke-width="5" stroke-linecap="round"/>',
    ]
    return body + mark(MARK_OF[colour], 90, 106, 24, outline=5)


def kite(c, colour):
    top, right, bottom, left, mid = (90, 8), (162, 70), (90, 140), (18, 70), (90, 70)
    pts = lambda *ps: " ".join(f"{x},{y}" for x, y in ps)
    tail = "M90 140 C108 148 72 158 90 166 C100 170 96 176 92 178"
    return [
        f'<path d="{tail}" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>',
        f'<polygon points="{pts(top, right, bottom, left)}" fill="{c.base}"/>',
        f'<polygon points="{pts(mid, right, bottom)}" fill="{c.shadow}"/>',
        f'<polygon points="{pts((86, 22), (34, 68), (48, 68))}" fill="{c.light}"/>',
        f'<path d="M90 12 V136 M24 70 H156" fill="none" stroke="{BROWN}" stroke-width="5" stroke-linecap="round"/>',
        f'<polygon points="{pts(top, right, bottom, left)}" fill="none" {STROKE}/>',
    ] + [bow(x, y) for x, y in ((96, 150), (86, 170))] + mark(MARK_OF[colour], 90, 70, 25, outline=5)


def bow(x, y):
    """A little bow tied on a kite's tail."""
    return (f'<path d="M{x} {y} L{x - 13} {y - 7} V{y + 7} Z M{x} {y} L{x + 13} {y - 7} V{y + 7} Z" '
            f'fill="{BEIGE}" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>')


KINDS = {"lantern": lantern, "fan": fan, "teacup": teacup, "kite": kite}
