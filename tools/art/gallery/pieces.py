"""The pieces of the shape game's picture: a round, a square and a three-cornered piece with a friendly
face, each in a biome's sorting colour, and the hole each one fits in."""

from common.house import PLUM, WHITE
from common.svg import circle, group, num, path, shaded_outlined

SHAPES = ("circle", "square", "triangle")


def outline(shape, r):
    """The shape around (0, 0), reaching about `r` from its middle."""
    if shape == "circle":
        return f"M{-r} 0 A{r} {r} 0 1 1 {r} 0 A{r} {r} 0 1 1 {-r} 0 Z"
    if shape == "square":
        c = r * 0.25
        return (f"M{-r} {num(-r + c)} Q{-r} {-r} {num(-r + c)} {-r} H{num(r - c)} Q{r} {-r} {r} {num(-r + c)} "
                f"V{num(r - c)} Q{r} {r} {num(r - c)} {r} H{num(-r + c)} Q{-r} {r} {-r} {num(r - c)} Z")
    top, side, low = r * 1.2, r * 1.2, r * 0.85
    return f"M0 {num(-top)} L{num(side)} {num(low)} L{num(-side)} {num(low)} Z"


def hole(shape, x, y, r, colour):
    """The hole a piece fits in: the shape a little larger, dark, with a plum rim."""
    return path(outline(shape, r * 1.1), colour, PLUM, 5, transform=f"translate({num(x)} {num(y)})")


def piece(shape, x, y, r, shades, angle=0):
    """A piece of `shape` with its middle at (x, y), in `shades`, turned `angle` degrees: lit from the
    top left, two round eyes and a smile."""
    eyes_y, half = (r * 0.12, r * 0.3) if shape == "triangle" else (-r * 0.12, r * 0.34)
    face = [
        circle(-half, eyes_y, r * 0.15, PLUM), circle(half, eyes_y, r * 0.15, PLUM),
        circle(-half + r * 0.05, eyes_y - r * 0.06, r * 0.05, WHITE),
        circle(half + r * 0.05, eyes_y - r * 0.06, r * 0.05, WHITE),
        path(f"M{num(-r * 0.2)} {num(eyes_y + r * 0.26)} Q0 {num(eyes_y + r * 0.46)} {num(r * 0.2)} "
             f"{num(eyes_y + r * 0.26)}", stroke=PLUM, width=3.5),
    ]
    body = shaded_outlined(outline(shape, r), shades.base, shades.shadow, (-r * 0.6, -r * 0.6), 0.86, face, 5)
    turn = f" rotate({num(angle)})" if angle else ""
    return group(body, f"translate({num(x)} {num(y)}){turn}")
