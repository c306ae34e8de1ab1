"""The Desert's pictures: the camel of the menu card; three baskets hopping on the sand; a hat, apples
and a bag at the oasis."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "desert"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("basket", "red", -165, 305, 150, "hop"),
                             Actor("basket", "yellow", 0, 295, 150, "hop", 0.33),
                             Actor("basket", "green", 165, 305, 150, "hop", 0.66)]),
    actors_picture(PACK, 3, [Actor("hat", "red", 0, 40, 150, "float"),
                             Actor("apples", "green", -140, 305, 170, "hop"),
                             Actor("bag", "yellow", 150, 305, 170, "rock", 0.5)]),
]
