"""The arctic memory pictures."""

from .look import Look

LOOK = Look(
    "arctic",
    items=(("fish", "red"), ("ice-cream", "yellow"), ("candy", "purple")),
    covers=(("purple", "diamond"), ("yellow", "star")),
    slot="purple",
    particle=("star", "yellow"),
)
