"""Asia's pictures: the panda of the menu card; three lanterns swinging from the blossom branch; a kite over a
fan and a teacup."""

from .actors import Actor
from .picture import actors_picture, card_picture

PACK = "asia"
PICTURES = [
    card_picture(PACK),
    actors_picture(PACK, 2, [Actor("lantern", "red", -165, 0, 150, "hang"),
                             Actor("lantern", "yellow", 0, 12, 150, "hang", 0.3),
                             Actor("lantern", "blue", 165, -8, 150, "hang", 0.6)]),
    actors_picture(PACK, 3, [Actor("kite", "yellow", 40, 30, 170, "float"),
                             Actor("fan", "red", -140, 305, 170, "rock"),
                             Actor("teacup", "blue", 150, 305, 150, "hop", 0.5)]),
]
