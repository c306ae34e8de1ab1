"""Space's pictures: the rocket of the menu card; three aliens hopping on the moon; a spaceman, a
saucer and a satellite."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "space"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("alien", "blue", -165, 300, 150, "hop"),
                             Actor("alien", "red", 0, 290, 150, "hop", 0.33),
                             Actor("alien", "yellow", 165, 300, 150, "hop", 0.66)]),
    actors_picture(PACK, 3, [Actor("spaceman", "yellow", -130, 300, 190, "rock"),
                             Actor("ufo", "red", 110, 30, 170, "float"),
                             Actor("satellite", "blue", 150, 300, 130, "hop", 0.5)]),
]
