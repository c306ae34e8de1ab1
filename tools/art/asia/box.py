"""The lidded lacquer box of one colour (back, front, lid) and the low table the boxes stand on."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import circle, document, ellipse, num1, outlined, path, rect

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT

BOX_WIDTH = 290        # the box's front face
LID_WIDTH = 316


def box_back(c):
    """The inside of the open box seen from a little above: rim tops and the dark back wall. The lower
    part hides behind the front."""
    w, h = BOX_WIDTH + 10, 64
    return document(w, h, [
        rect(5, 5, BOX_WIDTH, h - 2, 16, c.base, PLUM, OUTLINE),
        rect(20, 15, BOX_WIDTH - 30, h, 10, c.deep, PLUM, OUTLINE),
        path(f"M30 24 H{BOX_WIDTH - 20}", stroke=PLUM, width=8, stroke_opacity=0.35),
    ], indent="  ")


def box_front(c, colour):
    """The front face: a lacquer panel with gold trims, corner fittings, a foot, and the big mark."""
    w, h = BOX_WIDTH + 30, 272
    x0, x1, y0, y1 = 15, 15 + BOX_WIDTH, 6, 250
    panel = (f"M{x0} {y0} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x0 + 22} "
             f"Q{x0} {y1 - 18} {x0} {y1 - 40} Z")
    body = [
        ellipse(w / 2, y1 + 6, BOX_WIDTH / 2 + 12, 14, PLUM, fill_opacity=0.22),
        rect(x0 + 14, y1 - 30, BOX_WIDTH - 28, 36, 8, BROWN, PLUM, OUTLINE),
        path(panel, c.base),
        path(f"M{x1 - 34} {y0 + 20} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x1 - 34} Z", c.shadow),
        path(f"M{x0 + 20} {y0 + 40} V{y1 - 50}", stroke=c.light, width=10),
        outlined(panel, "none"),
        rect(x0 - 4, y0 - 2, BOX_WIDTH + 8, 26, 8, BEIGE, PLUM, OUTLINE),
        path(f"M{x0 + 10} {y0 + 18} H{x1 - 10}", stroke=BEIGE_SHADOW, width=5),
    ]
    for side in (1, -1):
        cx = x0 + 6 if side == 1 else x1 - 6
        body.append(outlined(f"M{cx} {y1 - 74} V{y1 - 30} Q{cx} {y1 - 22} {cx + side * 10} {y1 - 22} H{cx + side * 48} "
                             f"Q{cx + side * 30} {y1 - 40} {cx + side * 14} {y1 - 46} Q{cx + side * 10} {y1 - 60} "
                             f"{cx} {y1 - 74} Z", BEIGE, 5))
        body.append(outlined(f"M{cx} {y0 + 24} V{y0 + 62} Q{cx + side * 10} {y0 + 48} {cx + side * 16} {y0 + 40} "
                             f"Q{cx + side * 30} {y0 + 32} {cx + side * 48} {y0 + 24} Z", BEIGE, 5))
    body.append(circle(w / 2, (y0 + y1) / 2 - 4, 62, c.shadow, fill_opacity=0.55))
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
    body = [rect(mid - 12, 14, 24, 20, 4, BROWN, PLUM, OUTLINE), path(roof, c.base), path(shade, c.shadow)]
    for dx in (-96, -48, 0, 48, 96):
        top = 46 + abs(dx) * 0.3
        body.append(path(f"M{num1(mid + dx * 0.55)} {num1(top)} Q{num1(mid + dx * 0.95)} {num1(top + 50)} "
                         f"{num1(mid + dx * 1.3)} 140", stroke=c.shadow, width=5))
    body += [
        path(f"M{L + 56} 108 C{L + 60} 66 {mid - 60} 44 {mid - 16} 40", stroke=c.light, width=9),
        outlined(roof, "none"),
        rect(L + 10, 138, LID_WIDTH - 20, 34, 10, BEIGE, PLUM, OUTLINE),
        path(f"M{L + 24} 162 H{R - 24}", stroke=BEIGE_SHADOW, width=5),
    ]
    body += [circle(mid + dx, 152, 4.5, BROWN) for dx in range(-120, 121, 40)]
    body += [
        ellipse(mid, 15, 17, 12, BEIGE, PLUM, OUTLINE),
        ellipse(mid - 5, 11, 6, 4, WHITE, fill_opacity=0.7),
    ]
    return document(w, h, body, indent="  ")


def table():
    """A long low lacquered tea table; the boxes stand on its top."""
    w, h = 1030, 200
    x0, x1 = 8, w - 8
    body = [ellipse(w / 2, h - 12, w / 2 - 20, 10, PLUM, fill_opacity=0.18)]
    for lx in (60, w / 2 - 30, w - 120):
        body.append(outlined(f"M{lx} 60 H{lx + 60} L{lx + 52} {h - 16} Q{lx + 50} {h - 8} {lx + 42} {h - 8} "
                             f"H{lx + 18} Q{lx + 10} {h - 8} {lx + 8} {h - 16} Z", BROWN))
        body.append(path(f"M{lx + 40} 70 L{lx + 36} {h - 20}", stroke=BROWN_DARK, width=6))
    body += [
        rect(x0 + 20, 50, x1 - x0 - 40, 34, 8, BROWN_DARK, PLUM, OUTLINE),
        rect(x0, 6, x1 - x0, 54, 18, BROWN, PLUM, OUTLINE),
        path(f"M{x0 + 20} 22 H{x1 - 20}", stroke=BROWN_LIGHT, width=9),
        path(f"M{x0 + 24} 46 H{x1 - 24}", stroke=BROWN_DARK, width=5),
    ]
    return document(w, h, body, indent="  ")
