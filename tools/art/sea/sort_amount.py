"""The sea amount game's boats: a rowing boat with one, two or three round seats on its deck, each
seat a pale nest where a sea creature rides. The boat's pivot is the middle of its deck, so the
scene's places for the creatures are the seats' numbers below divided by 100.

The creatures themselves are the colour game's pictures, borrowed by name."""

from common.files import assets, write
from common.house import PLUM, WHITE
from common.shades import Shades
from common.svg import centred, ellipse, outlined, path, rect

SEAT_SPACING = 110  # between two seats' middles
SEAT_Y = 0          # the seats' middles sit on the deck line
HULL = Shades("#e58b5b", shadow="#c0693f", light="#f7b58e")
TRIM = Shades("#fdf3df", shadow="#e5d4b4", light="#ffffff")
SEAT = Shades("#cfe9f2", shadow="#9cc9da", light="#eef8fb")
SAIL = Shades("#fffaf0", shadow="#e8dcc5", light="#ffffff")


def seats_x(count):
    """The middles of the boat's seats, left to right (SVG units about the deck's middle)."""
    return [round((i - (count - 1) / 2) * SEAT_SPACING, 1) for i in range(count)]


def boat(count):
    half = SEAT_SPACING * count / 2 + 70
    mast = -half + 40
    hull = (f"M{-half} -6 L{half} -6 Q{half - 14} 70 {half - 70} 86 L{-half + 70} 86 Q{-half + 14} 70 {-half} -6 Z")
    elements = [
        # the mast and its little sail at the bow, clear of the seats
        rect(mast - 7, -150, 14, 150, rx=6, fill="#9a6a45", stroke=PLUM, width=5),
        outlined(f"M{mast - 7} -146 Q{mast - 60} -120 {mast - 80} -62 L{mast - 7} -62 Z", SAIL.base),
        path(f"M{mast - 16} -78 L{mast - 68} -74", stroke=SAIL.shadow, width=7),
        outlined(hull, HULL.base),
        path(f"M{-half + 30} 52 Q0 70 {half - 30} 52 L{half - 52} 80 L{-half + 52} 80 Z", fill=HULL.shadow),
        path(f"M{-half + 16} 20 L{half - 16} 20", stroke=TRIM.base, width=14),
        path(f"M{-half + 24} 6 L{half - 40} 6", stroke=HULL.light, width=6),
        rect(-half - 6, -14, 2 * half + 12, 18, rx=9, fill=TRIM.base, stroke=PLUM, width=5),
    ]
    for x in seats_x(count):
        elements += [ellipse(x, SEAT_Y - 8, 44, 20, SEAT.shadow, PLUM, 5), ellipse(x, SEAT_Y - 12, 30, 11, SEAT.base),
                     ellipse(x - 10, SEAT_Y - 15, 10, 4, WHITE)]
    # a round porthole for every seat, so the boat's count shows on its side too
    for x in seats_x(count):
        elements += [ellipse(x, 46, 15, 15, WHITE, PLUM, 5), ellipse(x + 4, 42, 5, 5, SEAT.base)]
    return centred(2 * half + 24, 340, elements)


def generate(out):
    art = assets(out) / "art" / "sea" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-sea-boat-{count}.svg", boat(count))
