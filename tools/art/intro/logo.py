"""The "QUILLORY" logo in the house letters, one part a letter (so that each can bounce in on its
own), every letter's face in another biome colour; and the sparkles round it."""

from common import letters
from common.colour import mix
from common.house import PLUM
from common.rig import Part, around
from common.svg import group, num

from menu.draw import twinkle

WORD = "QUILLORY"
SCALE = 1.36
MIDDLE_Y = 150          # the middle of the letters' capitals, in the intro's frame
FACES = ["#f53861", "#ff960d", "#e8c60d", "#42bd1c", "#08b2ab", "#3d87ff", "#a87aff", "#eb5447"]
SPARKLES = ((-560, 40, 30), (560, 40, 30), (-190, -360, 26), (200, -365, 24), (-560, -340, 24), (560, -340, 26))


def letter_parts():
    """One part a letter, each drawn about its own middle and placed `at` it, its bone there."""
    placed, width = letters.layout(WORD)
    reach = letters.STROKE / 2 + letters.OUTLINE
    parts = []
    for n, ((letter, x), face) in enumerate(zip(placed, FACES), start=1):
        char_grid = letter.width
        half_w = (char_grid / 2 + reach) * SCALE
        top = (letters.CAP / 2 + reach) * SCALE
        bottom = (letters.CAP / 2 + reach + letters.DEPTH) * SCALE
        one = letters.word_elements(WORD[n - 1], face, mix(face, PLUM, 0.35))
        drawn = group(one, f"scale({num(SCALE)}) translate({num(-char_grid / 2)} {-letters.CAP / 2})")
        middle_x = (x + char_grid / 2 - width / 2) * SCALE
        parts.append(Part(f"letter-{n}", [drawn], (-half_w, -top, 2 * half_w, top + bottom), pivot=(0, 0),
                          at=(middle_x, MIDDLE_Y)))
    return parts


def sparkle_parts():
    return [Part(f"sparkle-{n}", [twinkle(0, 0, size, "#fff1a6", 5)], around(0, 0, size + 5), pivot=(0, 0), at=(x, y))
            for n, (x, y, size) in enumerate(SPARKLES, start=1)]
