"""The space memory pictures."""

from .look import Look

LOOK = Look(
    "space",
    items=(("alien", "red"), ("rocket", "blue"), ("ufo", "yellow")),
    covers=(("blue", "star"), ("red", "ring")),
    slot="blue",
    particle=("star", "yellow"),
)
