"""The city memory pictures."""

from .look import Look

LOOK = Look(
    "city",
    items=(("car", "red"), ("ball", "yellow"), ("teddy", "green")),
    covers=(("green", "square"), ("yellow", "star")),
    slot="yellow",
    particle=("star", "yellow"),
)
