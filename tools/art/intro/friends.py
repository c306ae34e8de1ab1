"""The biomes' heroes as little friends who pop up round the owl near the end of the intro: each is
its menu card's hero (the parts on the card's hero bone) drawn together, small."""

import math

from common import rig
from common.svg import group, num

import menu

SIZE = 150   # the longer side of a friend, in the intro's units
PLACES = {"space": (-300, -300), "sea": (-470, -250), "desert": (-515, -90), "arctic": (-330, -120),
          "jungle": (330, -120), "city": (515, -90), "wild-west": (470, -250), "asia": (310, -300)}


def friend_part(card):
    elements, (x, y, w, h) = rig.together(rig.hung_on(card.parts(), card.HERO))
    scale = SIZE / max(w, h)
    drawn = group(elements, f"scale({num(scale, 4)}) translate({num(-x - w / 2)} {num(-y - h / 2)})")
    half_w, half_h = math.ceil(w * scale / 2) + 1, math.ceil(h * scale / 2) + 1
    return rig.Part(f"friend-{card.PACK}", [drawn], (-half_w, -half_h, 2 * half_w, 2 * half_h), pivot=(0, half_h),
                    at=PLACES[card.PACK])


def parts():
    """One friend a biome, in the order they pop up (round the owl from the upper left)."""
    cards = {card.PACK: card for card in menu.CARDS}
    return [friend_part(cards[pack]) for pack in PLACES]
