"""Each biome's hero (the polar bear, the panda, the bus, the camel, the monkey, the fish, the rocket,
the horse) as the biome's main-menu card draws it, so the gallery shows the friend the child has just
chosen in the menu."""

from common import rig

import menu

CARDS = {card.PACK: card for card in menu.CARDS}


def hero(pack):
    """The elements of the hero of the biome `pack`, and the box (x, y, w, h) round them."""
    card = CARDS[pack]
    return rig.together(rig.hung_on(card.parts(), card.HERO))
