"""The biomes' heroes as little friends who pop up round the owl near the end of the intro: each is
its menu card's hero (the parts on the card's hero bone) drawn together, small, in a pale bubble."""

import math

from common import rig
from common.colour import mix
from common.house import OUTLINE, PLUM, WHITE
from common.svg import circle, group, num

import menu

SIZE = 124   # the longer side of a friend, in the intro's units
BUBBLE = 76  # the radius of the bubble a friend pops up in, a pale tint of its card's frame
PLACES = {"space": (-300, -300), "sea": (-470, -250), "desert": (-508, -80), "arctic": (-330, -120),
          "jungle": (330, -120), "city": (508, -80), "wild-west": (470, -250), "asia": (310, -300)}


def friend_part(card):
    elements, (x, y, w, h) = rig.together(rig.hung_on(card.parts(), card.HERO))
    scale = SIZE / max(w, h)
    drawn = group(elements, f"scale({num(scale, 4)}) translate({num(-x - w / 2)} {num(-y - h / 2)})")
    half = math.ceil(BUBBLE + OUTLINE)
    bubble = circle(0, 0, BUBBLE, mix(card.FRAME[0], WHITE, 0.72), PLUM, OUTLINE)
    return rig.Part(f"friend-{card.PACK}", [bubble, drawn], rig.around(0, 0, half), pivot=(0, BUBBLE),
                    at=PLACES[card.PACK])


def parts():
    """One friend a biome, in the order they pop up (round the owl from the upper left)."""
    cards = {card.PACK: card for card in menu.CARDS}
    return [friend_part(cards[pack]) for pack in PLACES]
