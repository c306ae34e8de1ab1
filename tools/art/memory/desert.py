"""The desert memory pictures."""

from .look import Look

LOOK = Look(
    "desert",
    items=(("hat", "red"), ("apples", "green"), ("basket", "yellow")),
    covers=(("yellow", "triangle"), ("red", "diamond")),
    slot="yellow",
    particle=("diamond", "yellow"),
)
