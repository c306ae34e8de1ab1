"""The lidded lacquer box of one colour (back, front, lid) and the low table the boxes stand on."""

from common.colour import PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import document, num1

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT, STROKE

BOX_WIDTH = 290        # the box's front face
LID_WIDTH = 316


def box_back(c):
    """The inside of the open box seen from a little above: rim tops and the dark back wall. The lower
    part hides behind the front."""
    w, h = BOX_WIDTH + 10, 64
    return document(w, h, [
        f'<rect x="5" y="5" width="{BOX_WIDTH}" height="{h - 2}" rx="16" fill="{c.base}" {STROKE}/>',
        f'<rect x="20" y="15" width="{BOX_WIDTH - 30}" height="{h}" rx="10" fill="{c.deep}" {STROKE}/>',
        f'<path d="M30 24 H{BOX_WIDTH - 20}" fill="none" stroke="{PLUM}" stroke-opacity="0.35" stroke-width="8" '
        f'stroke-linecap="round"/>',
    ], indent="  ")


def box_front(c, colour):
    """The front face: a lacquer panel with gold trims, corner fittings, a foot, and the big mark."""
    w, h = BOX_WIDTH + 30, 272
    x0, x1, y0, y1 = 15, 15 + BOX_WIDTH, 6, 250
    panel = (f"M{x0} {y0} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x0 + 22} "
             f"Q{x0} {y1 - 18} {x0} {y1 - 40} Z")
    body = [
        f'<ellipse cx="{w / 2}" cy="{y1 + 6}" rx="{BOX_WIDTH / 2 + 12}" ry="14" fill="{PLUM}" fill-opacity="0.22"/>',
        f'<rect x="{x0 + 14}" y="{y1 - 30}" width="{BOX_WIDTH - 28}" height="36" rx="8" fill="{BROWN}" {STROKE}/>',
        f'<path d="{panel}" fill="{c.base}"/>',
        f'<path d="M{x1 - 34} {y0 + 20} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x1 - 34} Z" '
        f'fill="{c.shadow}"/>',
        f'<path d="M{x0 + 20} {y0 + 40} V{y1 - 50}" fill="none" stroke="{c.light}" stroke-width="10" '
        f'stroke-linecap="round"/>',
        f'<path d="{panel}" fill="none" {STROKE}/>',
        f'<rect x="{x0 - 4}" y="{y0 - 2}" width="{BOX_WIDTH + 8}" height="26" rx="8" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M{x0 + 10} {y0 + 18} H{x1 - 10}" fill="none" stroke="{BEIGE_SHADOW}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    for side in (1, -1):
        cx = x0 + 6 if side == 1 else x1 - 6
        d = (f"M{cx} {y1 - 74} V{y1 - 30} Q{cx} {y1 - 22} {cx + side * 10} {y1 - 22} H{cx + side * 48} "
             f"Q{cx + side * 30} {y1 - 40} {cx + side * 14} {y1 - 46} Q{cx + side * 10} {y1 - 60} {cx} {y1 - 74} Z")
        body.append(f'<path d="{d}" fill="{BEIGE}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
        d = (f"M{cx} {y0 + 24} V{y0 + 62} Q{cx + side * 10} {y0 + 48} {cx + side * 16} {y0 + 40} "
             f"Q{cx + side * 30} {y0 + 32} {cx + side * 48} {y0 + 24} Z")
        body.append(f'<path d="{d}" fill="{BEIGE}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    body.append(f'<circle cx="{w / 2}" cy="{(y0 + y1) / 2 - 4}" r="62" fill="{c.shadow}" fill-opacity="0.55"/>')
    return document(w, h, body + mark(MARK_OF[colour], w / 2, (y0 + y1) / 2 - 6, 52, outline=7), indent="  ")


def box_lid(c):
    """A tall domed lid with flared, upturned eaves, tiles, a gold band and a round knob. The dome is
    high enough to cover the tops of the items standing in the box."""
    w, h = LID_WIDTH + 8, 180
    L, R = 4, LID_WIDTH + 4
    mid = w / 2
    roof = (f"M{L + 2} 126 Q{L + 26} 134 {L + 42} 116 C{L + 46} 50 {mid - 72} 28 {mid} 28 "
            f"C{mid + 72} 28 {R - 46} 50 {R - 42} 116 Q{R - 26} 134 {R - 2} 126 "
            f"Q{R - 8} 150 {R - 26} 150 H{L + 26} Q{L + 8} 150 {L + 2} 126 Z")
    shade = (f"M{mid + 46} 31 C{mid + 100} 40 {R - 50} 60 {R - 48} 118 Q{R - 30} 136 {R - 4} 128 "
             f"Q{R - 10} 148 {R - 28} 148 H{mid + 64} Z")
    body = [
        f'<rect x="{mid - 12}" y="14" width="24" height="20" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<path d="{roof}" fill="{c.base}"/>',
        f'<path d="{shade}" fill="{c.shadow}"/>',
    ]
    for dx in (-96, -48, 0, 48, 96):
        top = 46 + abs(dx) * 0.3
        body.append(f'<path d="M{num1(mid + dx * 0.55)} {num1(top)} Q{num1(mid + dx * 0.95)} {num1(top + 50)} '
                    f'{num1(mid + dx * 1.3)} 140" fill="none" stroke="{c.shadow}" stroke-width="5" '
                    f'stroke-linecap="round"/>')
    body += [
        f'<path d="M{L + 56} 108 C{L + 60} 66 {mid - 60} 44 {mid - 16} 40" fill="none" stroke="{c.light}" '
        f'stroke-width="9" stroke-linecap="round"/>',
        f'<path d="{roof}" fill="none" {STROKE}/>',
        f'<rect x="{L + 10}" y="138" width="{LID_WIDTH - 20}" height="34" rx="10" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M{L + 24} 162 H{R - 24}" fill="none" stroke="{BEIGE_SHADOW}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    for dx in range(-120, 121, 40):
        body.append(f'<circle cx="{mid + dx}" cy="152" r="4.5" fill="{BROWN}"/>')
    body += [
        f'<ellipse cx="{mid}" cy="15" rx="17" ry="12" fill="{BEIGE}" {STROKE}/>',
        f'<ellipse cx="{mid - 5}" cy="11" rx="6" ry="4" fill="{WHITE}" fill-opacity="0.7"/>',
    ]
    return document(w, h, body, indent="  ")


def table():
    """A long low lacquered tea table; the boxes stand on its top."""
    w, h = 1030, 200
    x0, x1 = 8, w - 8
    body = [
        f'<ellipse cx="{w / 2}" cy="{h - 12}" rx="{w / 2 - 20}" ry="10" fill="{PLUM}" fill-opacity="0.18"/>',
    ]
    for lx in (60, w / 2 - 30, w - 120):
        body.append(f'<path d="M{lx} 60 H{lx + 60} L{lx + 52} {h - 16} Q{lx + 50} {h - 8} {lx + 42} {h - 8} '
                    f'H{lx + 18} Q{lx + 10} {h - 8} {lx + 8} {h - 16} Z" fill="{BROWN}" {STROKE}/>')
        body.append(f'<path d="M{lx + 40} 70 L{lx + 36} {h - 20}" fill="none" stroke="{BROWN_DARK}" '
                    f'stroke-width="6" stroke-linecap="round"/>')
    body += [
        f'<rect x="{x0 + 20}" y="50" width="{x1 - x0 - 40}" height="34" rx="8" fill="{BROWN_DARK}" {STROKE}/>',
        f'<rect x="{x0}" y="6" width="{x1 - x0}" height="54" rx="18" fill="{BROWN}" {STROKE}/>',
        f'<path d="M{x0 + 20} 22 H{x1 - 20}" fill="none" stroke="{BROWN_LIGHT}" stroke-width="9" '
        f'stroke-linecap="round"/>',
        f'<path d="M{x0 + 24} 46 H{x1 - 24}" fill="none" stroke="{BROWN_DARK}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    return document(w, h, body, indent="  ")
