"""The house's round button: a disc with a soft shadow, a lighter crown, the plum outline and a
symbol on it drawn about the disc's centre; and the friendly chunky arrow several buttons carry."""

from .house import OUTLINE, PLUM, WHITE
from .svg import centred, circle, group, num, path


def round_button(size, shades, symbol):
    """A `size` x `size` picture (drawn about its centre) of a disc in `shades` (base, shadow, light)
    carrying the elements of `symbol`, drawn for a disc of radius 60 and scaled to this one."""
    base, shadow, light = shades
    r = size / 2 - 10
    scale = r / 60
    return centred(size, size, [
        circle(0, 6, r, PLUM, opacity=0.22),
        circle(0, 0, r, shadow),
        circle(0, -4, r * 0.9, base),
        path(f"M{num(-r * 0.62)} {num(-r * 0.5)} A{num(r * 0.8)} {num(r * 0.8)} 0 0 1 {num(r * 0.3)} {num(-r * 0.8)}",
             stroke=light, width=r * 0.12),
        circle(0, 0, r, "none", PLUM, OUTLINE),
        group(symbol, f"scale({num(scale, 3)})"),
    ])


def arrow(direction, length=1.0):
    """A chunky white arrow with the plum outline for a disc of radius 60, pointing right
    (`direction` 1) or left (-1); `length` stretches its shaft."""
    tip, back, shaft = 34, -30 * length, 15
    d = f"M{tip} 0 L4 -32 L4 -{shaft} L{num(back)} -{shaft} L{num(back)} {shaft} L4 {shaft} L4 32 Z"
    return [group([path(d, WHITE, PLUM, OUTLINE)], f"scale({direction} 1)")]
