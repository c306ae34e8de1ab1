"""The house alphabet: chunky rounded capitals drawn as thick strokes with the plum outline, for the
few words that are pictures (biome titles, the logo); the rasteriser draws no SVG text.

A letter is the centre line of its strokes in a grid 100 units high (y down, 0 the top of the
capital, 100 its foot) and `width` wide; the strokes are drawn `STROKE` wide with round caps and
joins, so a letter reaches STROKE / 2 beyond its grid, and one plum outline runs round a whole word.
"""

from dataclasses import dataclass

from .house import OUTLINE, PLUM
from .svg import group, num, path

CAP = 100
STROKE = 26
GAP = STROKE + 6      # between two letters' grids: their outlines merge into one silhouette
SPACE = 34            # the grid width of a space between words
DEPTH = 7             # how far the plum shadow under a word reaches below its outline


@dataclass(frozen=True)
class Letter:
    width: float
    strokes: tuple    # path data of the centre lines


def _o(cx, rx):
    return f"M{cx - rx} 50 A{rx} 50 0 1 1 {cx + rx} 50 A{rx} 50 0 1 1 {cx - rx} 50 Z"


ALPHABET = {
    "A": Letter(72, ("M0 100 L36 0 L72 100", "M15 62 L57 62")),
    "C": Letter(72, ("M72 16 C58 -4 20 -4 6 24 C-6 48 0 84 24 96 C42 105 62 98 72 84",)),
    "D": Letter(70, ("M0 0 L0 100 L22 100 C86 100 86 0 22 0 Z",)),
    "E": Letter(56, ("M56 0 L0 0 L0 100 L56 100", "M0 50 L44 50")),
    "G": Letter(78, ("M72 16 C58 -4 20 -4 6 24 C-6 48 0 84 24 96 C46 106 76 96 78 60 L78 54 L48 54",)),
    "I": Letter(0, ("M0 0 L0 100",)),
    "J": Letter(46, ("M46 0 L46 66 C46 104 6 108 0 76",)),
    "L": Letter(52, ("M0 0 L0 100 L52 100",)),
    "N": Letter(66, ("M0 100 L0 0 L66 100 L66 0",)),
    "O": Letter(88, (_o(44, 44),)),
    "P": Letter(62, ("M0 100 L0 0 L26 0 C76 0 76 58 26 58 L0 58",)),
    "Q": Letter(88, (_o(44, 44), "M56 74 L88 102")),
    "R": Letter(64, ("M0 100 L0 0 L26 0 C76 0 76 58 26 58 L0 58", "M30 58 L64 100")),
    "S": Letter(64, ("M62 14 C50 -4 14 -4 6 18 C-2 40 22 46 34 50 C50 55 66 62 62 80 C56 104 14 106 0 86",)),
    "T": Letter(72, ("M0 0 L72 0", "M36 0 L36 100")),
    "U": Letter(70, ("M0 0 L0 58 C0 114 70 114 70 58 L70 0",)),
    "W": Letter(100, ("M0 0 L22 100 L50 34 L78 100 L100 0",)),
    "Y": Letter(70, ("M0 0 L35 48 L70 0", "M35 48 L35 100")),
}


def layout(word):
    """(letter, x) for every letter of `word` (upper-cased) and the width of the whole row of grids."""
    x, placed = 0.0, []
    for char in word.upper():
        if char == " ":
            x += SPACE
            continue
        letter = ALPHABET[char]
        if placed:
            x += GAP
        placed.append((letter, x))
        x += letter.width
    return placed, x


def extent(word):
    """The width and height the drawn word takes, outline and shadow included."""
    _, width = layout(word)
    reach = STROKE / 2 + OUTLINE
    return width + 2 * reach, CAP + 2 * reach + DEPTH


def _strokes(placed, colour, width, dy=0.0):
    return [path(d, stroke=colour, width=width, transform=f"translate({num(x)} {num(dy)})")
            for letter, x in placed for d in letter.strokes]


def word_elements(word, faces, rim):
    """The elements of `word` with its grid's top-left at (0, 0): a plum shadow, the plum outline round
    the whole word, each letter's rim colour peeking out along its lower edge and its face colour on
    top. `faces` is one colour for all letters or a list (one a letter, repeating); `rim` likewise."""
    placed, _ = layout(word)

    def each(colours):
        return [colours] * len(placed) if isinstance(colours, str) else [colours[i % len(colours)]
                                                                         for i in range(len(placed))]

    out = _strokes(placed, PLUM, STROKE + 2 * OUTLINE, DEPTH) + _strokes(placed, PLUM, STROKE + 2 * OUTLINE)
    for (letter, x), face, edge in zip(placed, each(faces), each(rim)):
        out += _strokes([(letter, x)], edge, STROKE, OUTLINE - 1)
        out += _strokes([(letter, x)], face, STROKE)
    return out


def fit(word, width, height, margin):
    """The scale at which the drawn word just fits `width` x `height` with `margin` free on every side."""
    w, h = extent(word)
    return min((width - 2 * margin) / w, (height - 2 * margin) / h)


def word_picture_elements(word, faces, rim, width, height, margin=4):
    """`word_elements` scaled to fit a `width` x `height` picture drawn about its centre (the view box
    of `svg.centred`), with `margin` left free on every side."""
    scale = fit(word, width, height, margin)
    _, grid = layout(word)
    left, top = -grid / 2, -(CAP + DEPTH) / 2  # the middle of the word with its outline and shadow
    return [group(word_elements(word, faces, rim),
                  f"scale({num(scale, 4)}) translate({num(left)} {num(top)})")]
