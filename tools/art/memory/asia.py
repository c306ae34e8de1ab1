"""The asia memory pictures."""

from .look import Look

LOOK = Look(
    "asia",
    items=(("lantern", "red"), ("fan", "blue"), ("kite", "yellow")),
    covers=(("red", "moon"), ("blue", "ring")),
    slot="red",
    particle=("heart", "red"),
)
