"""The Jungle's pictures: the monkey of the menu card; three bananas dancing; a mango, berries and a
pineapple bouncing under the leaves."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "jungle"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("banana", "yellow", -160, 305, 160, "rock"),
                             Actor("banana", "green", 0, 295, 160, "rock", 0.33),
                             Actor("banana", "red", 160, 305, 160, "rock", 0.66)]),
    actors_picture(PACK, 3, [Actor("pineapple", "yellow", -140, 305, 190, "rock"),
                             Actor("mango", "red", 60, 305, 130, "hop", 0.25),
                             Actor("berries", "green", 185, 305, 120, "hop", 0.7)]),
]
