"""What every pack's colouring game shares: the paint pot (its tin, the paint the game tints, a glint
over the paint and the ring that shows the pot in use), the board the pots stand on at the right
edge, and the frame of the preview's corner."""

from common.house import OUTLINE, PLUM, WHITE
from common.svg import centred, circle, ellipse, path, rect

POT = 130           # the pot's pictures are POT x POT units; the tin's height sets the shelf's spacing
RAIL, BOARD = 180, 190   # the widths of the shelf's own (clear) picture and of its board
FRAME = 340         # the preview's frame, a little larger than the model's 3.2 units

TIN, TIN_SHADOW, TIN_LIGHT = "#cdc3dc", "#a99cbf", "#ece6f3"
OPENING = "M-46 -30 A46 13 0 1 1 46 -30 A46 13 0 1 1 -46 -30 Z"


def tin():
    """The tin, its inside dark where the paint does not reach."""
    body = "M-50 -30 L-50 46 Q-50 60 -36 60 L36 60 Q50 60 50 46 L50 -30 Z"
    return [
        path(body, TIN), path("M22 -30 L50 -30 L50 46 Q50 60 36 60 L22 60 Z", TIN_SHADOW),
        rect(-40, -22, 10, 70, 5, TIN_LIGHT),
        path(body, stroke=PLUM, width=OUTLINE),
        ellipse(0, -30, 54, 16, TIN_LIGHT, PLUM, OUTLINE),
        ellipse(0, -30, 44, 11, "#5a4a70"),
    ]


def paint():
    """The paint, white so that the game's tint gives its colour exactly: the pot full to the brim,
    a drip over the rim and the label band round the tin."""
    drip = ("M-30 -32 L-30 2 Q-30 14 -20 14 Q-10 14 -10 2 L-10 -12 Q-10 -4 -2 -4 Q6 -4 6 -12 L6 8 "
            "Q6 22 18 22 Q30 22 30 8 L30 -32 Z")
    return [
        rect(-50, 10, 100, 36, 4, WHITE, PLUM, OUTLINE),
        path(drip, WHITE, PLUM, OUTLINE),
        path(OPENING, WHITE, PLUM, OUTLINE),
    ]


def glint():
    return [ellipse(-20, -34, 12, 4, WHITE, opacity=0.9, angle=-8), circle(-36, 22, 4, WHITE, opacity=0.8)]


def selected():
    """A warm ring round the pot in use."""
    return [circle(0, 8, 60, "none", PLUM, 22), circle(0, 8, 60, "none", "#ffd84a", 12)]


def board():
    """A wooden board down the right edge, the pots' place."""
    return [rect(-BOARD / 2 + 4, -496, BOARD - 8, 992, 34, "#d8944f", PLUM, OUTLINE),
            rect(-BOARD / 2 + 18, -482, BOARD - 36, 964, 24, "#e9ae6b"),
            *[path(f"M{-BOARD / 2 + 30} {y} L{BOARD / 2 - 30} {y}", stroke="#d8944f", width=5)
              for y in range(-400, 401, 160)]]


def frame():
    """The preview's corner: a paper card with a plum edge the small finished picture sits on."""
    half = FRAME / 2
    return [rect(-half + 6, -half + 10, FRAME - 12, FRAME - 12, 28, PLUM, opacity=0.25),
            rect(-half + 4, -half + 4, FRAME - 8, FRAME - 12, 28, "#fffaf0", PLUM, OUTLINE),
            rect(-half + 16, -half + 16, FRAME - 32, FRAME - 36, 18, "none", "#e8dcc8", 4)]


def pictures():
    return {
        "coloring-pot": centred(POT, POT, tin()),
        "coloring-pot-paint": centred(POT, POT, paint()),
        "coloring-pot-glint": centred(POT, POT, glint()),
        "coloring-pot-selected": centred(POT + 20, POT + 20, selected()),
        "coloring-shelf-rail": centred(RAIL, 1000, [rect(-RAIL / 2, -500, RAIL, 1000, 0, WHITE, opacity=0)]),
        "coloring-shelf-board": centred(BOARD, 1000, board()),
        "coloring-preview-frame": centred(FRAME, FRAME, frame()),
    }
