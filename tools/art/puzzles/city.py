"""The City's pictures: the bus of the menu card; three little cars bouncing in a row; a ball, a teddy
and a block at play."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "city"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("car", "red", -165, 310, 150, "rock"), Actor("car", "green", 0, 310, 150, "rock", 0.33),
                             Actor("car", "yellow", 165, 310, 150, "rock", 0.66)]),
    actors_picture(PACK, 3, [Actor("teddy", "yellow", -140, 310, 190, "rock"),
                             Actor("ball", "red", 60, 310, 130, "hop", 0.2),
                             Actor("block", "green", 190, 310, 110, "hop", 0.6)]),
]
