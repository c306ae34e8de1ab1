"""The few drawings every colouring picture's creatures share: round eyes with a glint, a smile, rosy
cheeks, and short strokes (a ray, a crack, a seam) that go into the line art."""

from typing import NamedTuple

from common.house import PLUM, WHITE
from common.svg import circle, ellipse, path, polyline


class Eye(NamedTuple):
    """An eye of a creature in a picture: in the line art, and in the finished picture on a bone of
    its own, so that it can blink."""
    x: float
    y: float
    r: float = 12
    white: bool = False

    def elements(self):
        return eye(self.x, self.y, self.r, self.white)

    def reach(self):
        """How far the eye's drawing reaches from its centre."""
        return self.r * (1.9 if self.white else 1.0)


def eye(cx, cy, r=12, white=False):
    """A plum eye with a white glint up and to the left; `white` sets it in a white eyeball, for a
    dark face."""
    ball = [circle(cx - r * 0.2, cy, r * 1.7, WHITE, PLUM, r * 0.4)] if white else []
    return ball + [circle(cx, cy, r, PLUM), circle(cx - r * 0.35, cy - r * 0.4, r * 0.38, WHITE)]


def smile(cx, cy, half, width, depth=None):
    """A smile `half` units to either side of (cx, cy)."""
    depth = half * 0.6 if depth is None else depth
    return [path(f"M{cx - half} {cy} Q{cx} {cy + depth} {cx + half} {cy}", stroke=PLUM, width=width)]


def cheeks(points, colour="#ff9db5", r=12):
    """Rosy cheeks, for the finished picture only."""
    return [ellipse(x, y, r, r * 0.7, colour, opacity=0.7) for x, y in points]


def strokes(runs, width):
    """Open plum strokes, each through its points."""
    return [path(polyline(run, 1), stroke=PLUM, width=width) for run in runs]


def snowflake(cx, cy, size, width):
    """Three crossing strokes: the mark the pale "white" parts carry, so a child sees they take a
    colour of their own."""
    runs = [[(cx - size * dx, cy - size * dy), (cx + size * dx, cy + size * dy)]
            for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87))]
    return strokes(runs, width)


def glint(x, y, size, width):
    """Two short slanted strokes of light on glass."""
    return strokes([[(x, y + size), (x + size, y)], [(x + size * 0.6, y + size * 1.4), (x + size * 1.4, y + size * 0.6)]],
                   width)
