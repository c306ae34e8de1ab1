"""The wild-west memory pictures."""

from .look import Look

LOOK = Look(
    "wild-west",
    items=(("hat", "red"), ("boot", "blue"), ("horseshoe", "yellow")),
    covers=(("red", "star"), ("blue", "cross")),
    slot="red",
    particle=("star", "yellow"),
)
