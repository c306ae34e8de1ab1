"""The Wild West's pictures: the horse of the menu card; three hats hopping; a boot, a horseshoe and a
lasso."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "wild-west"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("hat", "red", -165, 300, 150, "hop"), Actor("hat", "blue", 0, 290, 150, "hop", 0.33),
                             Actor("hat", "yellow", 165, 300, 150, "hop", 0.66)]),
    actors_picture(PACK, 3, [Actor("boot", "red", -140, 305, 180, "rock"),
                             Actor("horseshoe", "yellow", 140, 80, 150, "hang"),
                             Actor("lasso", "blue", 150, 305, 150, "rock", 0.5)]),
]
