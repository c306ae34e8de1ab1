"""The Arctic's pictures: the polar bear of the menu card; three fish leaping on the ice; an ice cream,
a lolly and a candy dancing."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "arctic"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("fish", "red", -165, 300, 150, "hop"), Actor("fish", "yellow", 0, 290, 150, "hop", 0.33),
                             Actor("fish", "purple", 165, 300, 150, "hop", 0.66)]),
    actors_picture(PACK, 3, [Actor("ice-cream", "red", -150, 305, 190, "rock"),
                             Actor("lolly", "yellow", 140, 305, 180, "rock", 0.5),
                             Actor("candy", "purple", 0, 60, 130, "float")]),
]
