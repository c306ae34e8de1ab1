"""The jungle memory pictures."""

from .look import Look

LOOK = Look(
    "jungle",
    items=(("banana", "yellow"), ("pineapple", "green"), ("berries", "red")),
    covers=(("green", "dots"), ("yellow", "star")),
    slot="green",
    particle=("dots", "green"),
)
