"""The shades a picture paints one colour with."""

from dataclasses import dataclass

from .colour import mix
from .house import PLUM, WHITE


@dataclass(frozen=True)
class Shades:
    """The house style's flat shades of one colour: the base, the shadow on the side away from the
    light and the highlight, plus a deep shade (an opening, a trim, a dark line) and a pale tint (a
    belly, a face) for the pictures that use them."""
    base: str
    shadow: str
    light: str
    deep: str = ""
    pale: str = ""

    @classmethod
    def mixed(cls, base, shadow, light, deep=None, pale=None):
        """The shades mixed from `base`, each of the others given as (colour, t): a fraction t of the
        way from the base to that colour; `deep` and `pale` are left out when None."""
        def toward(recipe):
            return mix(base, *recipe) if recipe else ""
        return cls(base, toward(shadow), toward(light), toward(deep), toward(pale))


def painted(base):
    """The shades of a colour that no palette names: the shadow leaning towards the plum outline, the
    highlight and the pale tint towards white, the deep shade between base and plum."""
    return Shades.mixed(base, (PLUM, 0.28), (WHITE, 0.45), (PLUM, 0.52), (WHITE, 0.72))
