"""The main menu's pictures: a card per biome (a plate with the biome's scene and its hero, drawn part
by part for the card's skeleton with its looping "idle"), the biomes' titles in the house letters,
the menu's backdrop, and the parents' and back buttons."""

from common import rig
from common.files import assets, write, write_json

from . import arctic_card, asia_card, background, buttons, city_card, desert_card, jungle_card, sea_card, \
    space_card, titles, wild_west_card

CARDS = [arctic_card, asia_card, city_card, desert_card, jungle_card, sea_card, space_card, wild_west_card]


def card_skeleton(card):
    """The card's skeleton document: its parts, and "idle"."""
    return rig.skeleton(card.parts(), prefix(card), {"idle": card.idle()})


def prefix(card):
    return f"main-menu-{card.PACK}"


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "menu"
    for card in CARDS:
        for name, text in rig.pictures(card.parts(), prefix(card)).items():
            write(art / card.PACK / f"{name}.svg", text)
        write_json(assets(out) / "skeletons" / "main-menu" / card.PACK / "skeleton.json", card_skeleton(card),
                   comment=f"The {card.PACK} card of the main menu. Written by tools/art (menu).")
    for name, text in {**titles.pictures(), **buttons.pictures()}.items():
        write(art / f"{name}.svg", text)
    write(assets(out) / "art" / "backgrounds" / "menu-background.svg", background.picture())
