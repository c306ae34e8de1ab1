"""The sea memory pictures."""

from .look import Look

LOOK = Look(
    "sea",
    items=(("fish", "yellow"), ("starfish", "red"), ("crab", "green")),
    covers=(("green", "waves"), ("yellow", "drop")),
    slot="green",
    particle=("drop", "green"),
)
