"""The camel, drawn once in one space: user units, origin at the middle of its body (the slot's
centre), y downwards, ground at y = 176. Every part is a picture cut from that space by the box
around it, so the pictures line up when the skeleton puts each one back at its box's centre."""

from common.house import PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import circle, ellipse, outlined, path, shaded, tube

from .bounds import bounds
from .palette import CAMEL, ROPE, ROPE_LIGHT


class Piece:
    """A picture of the camel: its asset name, its elements and the box (x0, y0, x1, y1) around them in
    camel space (pictures that take turns in one slot share a box, so they sit alike)."""

    def __init__(self, name, elements, box=None):
        self.name = name
        self.elements = elements
        self.box = box or bounds(elements)

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, (y0 + y1) / 2


BODY = ("M-116 6 C-120 -20 -100 -30 -78 -32 C-60 -80 -38 -95 -12 -95 C16 -95 36 -68 54 -30 "
        "C72 -24 98 -20 112 0 C124 20 118 52 98 64 C56 78 -56 78 -94 66 C-114 58 -116 34 -116 6 Z")
NECK = "M60 -4 C70 -50 80 -86 92 -112 L140 -104 C136 -66 130 -26 122 30 Z"
HEAD = ("M86 -126 C82 -166 108 -184 132 -180 C156 -178 170 -164 172 -140 C174 -116 166 -100 146 -98 "
        "L104 -100 C92 -102 86 -112 86 -126 Z")
EAR = "M88 -162 C76 -178 78 -196 90 -194 C102 -192 106 -180 102 -166 Z"
EAR_INSIDE = "M90 -168 C85 -178 86 -188 90 -187 C95 -186 97 -178 96 -170 Z"
LIP = "M130 -104 C132 -90 154 -88 165 -97 C168 -101 166 -104 160 -104 Z"
TAIL = "M-110 -4 C-128 10 -134 34 -132 56 L-122 58 C-122 36 -118 18 -102 8 Z"
TUFT = "M-134 52 C-144 62 -142 86 -128 90 C-114 86 -114 64 -120 52 Z"
LEG = ("M-18 34 L18 34 C18 66 15 92 13 104 C17 112 16 124 11 132 L10 158 L-10 158 L-11 132 "
       "C-16 124 -17 112 -13 104 C-15 92 -18 66 -18 34 Z")
FOOT = "M-16 156 L15 156 C24 156 26 176 16 176 L-16 176 C-24 176 -24 156 -16 156 Z"

# Where each leg hangs: the x of its hip (the far pair stands a little inside the near pair).
LEGS = {"leg-far-back": -58, "leg-far-front": 58, "leg-near-back": -80, "leg-near-front": 80}
HIP_Y = 40
GROUND_Y = 176
EYE_CENTRE = (124, -146)


def body():
    c = CAMEL
    return Piece("desert-camel-body", [
        *shaded(BODY, c["base"], c["shadow"], (-20, -40), 0.9),
        path("M-104 -4 C-100 -18 -90 -24 -80 -26", stroke=c["light"], width=8),
        path("M-56 58 C-20 66 40 66 76 56", stroke=c["shadow"], width=6),
        outlined(BODY, "none"),
    ])


def neck():
    c = CAMEL
    return Piece("desert-camel-neck", [
        *shaded(NECK, c["base"], c["shadow"], (90, -80), 0.86),
        path("M88 -90 C82 -66 76 -46 72 -26", stroke=c["light"], width=7),
        outlined(NECK, "none"),
    ])


def head():
    c = CAMEL
    return Piece("desert-camel-head", [
        *shaded(HEAD, c["base"], c["shadow"], (118, -160), 0.9),
        ellipse(152, -124, 16, 17, fill=c["muzzle"]),
        ellipse(116, -120, 10, 6, fill=c["blush"]),
        outlined(HEAD, "none"),
        path("M161 -142 Q167 -136 164 -130", stroke=PLUM, width=4),
        path("M140 -113 Q151 -106 164 -114", stroke=PLUM, width=4),
    ])


def ear():
    c = CAMEL
    return Piece("desert-camel-ear", [outlined(EAR, c["base"]), path(EAR_INSIDE, fill=c["ear-inside"])])


def lip():
    return Piece("desert-camel-lip", [outlined(LIP, CAMEL["muzzle"])])


def eyes():
    cx, cy = EYE_CENTRE
    lashes = path(f"M{cx - 8} {cy - 13} L{cx - 12} {cy - 20} M{cx + 2} {cy - 15} L{cx + 2} {cy - 23}",
                  stroke=PLUM, width=4)
    open_eye = [
        circle(cx, cy, 15, fill=WHITE, stroke=PLUM, width=5),
        circle(cx + 4, cy + 1, 9.5, fill=PLUM),
        circle(cx + 0.5, cy - 3, 3.2, fill=WHITE),
        lashes,
    ]
    closed = [path(f"M{cx - 13} {cy} Q{cx} {cy + 10} {cx + 13} {cy}", stroke=PLUM, width=5), lashes]
    happy = [path(f"M{cx - 13} {cy + 4} Q{cx} {cy - 12} {cx + 13} {cy + 4}", stroke=PLUM, width=5)]
    box = bounds(open_eye + closed + happy)
    return [Piece("desert-camel-eye", open_eye, box),
            Piece("desert-camel-eye-closed", closed, box),
            Piece("desert-camel-eye-happy", happy, box)]


def tail():
    c = CAMEL
    return Piece("desert-camel-tail", [
        outlined(TAIL, c["base"]),
        outlined(TUFT, c["tuft"]),
        path("M-128 60 C-132 70 -132 78 -128 84", stroke=c["tuft-light"], width=3),
    ])


def leg(name, far):
    """A leg drawn around its own hip line x = 0; the skeleton moves it to its place."""
    c = CAMEL
    base, shadow = (c["far"], c["far-shadow"]) if far else (c["base"], c["shadow"])
    return Piece(name, [
        *shaded(LEG, base, shadow, (8, 60), 0.8),
        outlined(LEG, "none"),
        outlined(FOOT, c["foot"]),
        path("M6 166 L6 175", stroke=PLUM, width=4),
    ])


def shadow():
    return Piece("desert-camel-shadow", [ellipse(10, GROUND_Y, 145, 13, fill="#9c7448", fill_opacity="0.28")])


# The saddle cloth: over the hump, down both flanks to a scalloped hem.
CLOTH_TOP = "M-84 -34 C-64 -84 -40 -100 -12 -100 C20 -100 40 -70 60 -30"
HEM_Y = 36
HEM_X = [64, 40, 16, -8, -32, -56, -80]


def _hem(y):
    d = ""
    for x0, x1 in zip(HEM_X, HEM_X[1:]):
        d += f" Q{(x0 + x1) / 2} {y + 16} {x1} {y}"
    return d


def cloth(colour, c):
    kind = MARK_OF[colour]
    outline = f"{CLOTH_TOP} L64 {HEM_Y}{_hem(HEM_Y)} Z"
    band = f"M-81 {HEM_Y - 16} L64 {HEM_Y - 16} L64 {HEM_Y}{_hem(HEM_Y)} Z"
    return Piece(f"desert-camel-cloth-{colour}", [
        path(outline, fill=c.base),
        path(f"M26 -86 C40 -70 50 -52 60 -30 L64 {HEM_Y} Q52 {HEM_Y + 16} 40 {HEM_Y} Z", fill=c.shadow),
        path(band, fill=c.deep),
        path(f"M-80 {HEM_Y - 16} L64 {HEM_Y - 16}", stroke=PLUM, width=4),
        path("M-62 -62 C-50 -84 -34 -94 -16 -95", stroke=c.light, width=8),
        outlined(outline, "none"),
        *mark(kind, -10, -30, 34, outline=6),
    ])


def _cord(d):
    return tube(d, ROPE, 5, 3)


def ropes():
    """What holds the loads on the camel, drawn only there: the basket's rope, the bag's strap and the
    apples' tray. Each follows the place its load takes (see layout.PLACES)."""
    return {
        "basket": Piece("desert-camel-basket-rope", _cord("M62 -6 C56 -34 46 -56 34 -76")),
        "bag": Piece("desert-camel-bag-strap", _cord("M-84 0 C-82 -26 -74 -46 -62 -64")),
        "apples": Piece("desert-camel-apples-tray", [
            outlined("M-56 -110 Q-12 -100 32 -110 Q30 -92 -12 -93 Q-54 -92 -56 -110 Z", ROPE),
            path("M-46 -103 Q-12 -96 22 -103", stroke=ROPE_LIGHT, width=4),
        ]),
    }


def shared_pieces():
    """Every camel picture that doesn't depend on the colour."""
    pieces = [body(), neck(), head(), ear(), lip(), tail(), shadow(), *eyes(),
              leg("desert-camel-leg", False), leg("desert-camel-leg-far", True)]
    return pieces + list(ropes().values())
