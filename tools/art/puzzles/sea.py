"""The Sea's pictures: the fish of the menu card; three little fish leaping over the sand; a crab, a
starfish and a shell."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "sea"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("fish", "red", -165, 260, 150, "float"),
                             Actor("fish", "yellow", 0, 180, 150, "float", 0.33),
                             Actor("fish", "green", 165, 260, 150, "float", 0.66)]),
    actors_picture(PACK, 3, [Actor("crab", "red", -130, 310, 180, "rock"),
                             Actor("starfish", "yellow", 130, 310, 170, "hop", 0.4),
                             Actor("shell", "green", 10, 70, 120, "float")]),
]
