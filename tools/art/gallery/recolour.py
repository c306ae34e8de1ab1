"""Pictures of a biome's things drawn again for the small copies on the icons: the same elements with
their colours turned to paper (the white of an outline page waiting to be coloured) or their plum
lines made thicker (so a copy at a third of its size keeps an outline that reads)."""

import re

from common.colour import mix
from common.house import PLUM, WHITE

_PAINT = re.compile(r'((?:fill|stroke|stop-color)=")(#[0-9a-fA-F]{6})(")')
_OUTLINE = re.compile(r'(stroke="' + PLUM + r'" stroke-width=")([0-9.]+)(")')
OUTLINE_AT_MOST = 8  # wider plum strokes are shapes of their own (a ring, the edge of a tube), not lines
PAPER_SHADE = "#ded8e8"  # the darkest grey a coloured shade turns into on paper


def _lightness(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return (max(r, g, b) + min(r, g, b)) / 2


def paper(colour):
    """The paper shade of `colour`: plum stays plum, every other colour turns white or a pale grey as
    light as it was, so the shadows of the drawing still show."""
    if colour.lower() == PLUM:
        return PLUM
    return mix(PAPER_SHADE, WHITE, min(1.0, max(0.0, (_lightness(colour) - 0.35) / 0.45)))


def uncoloured(elements):
    """The elements with every colour but the plum outline turned to paper."""
    return [_PAINT.sub(lambda m: m.group(1) + paper(m.group(2)) + m.group(3), e) for e in elements]


def _widen(match, factor):
    width = float(match.group(2))
    return match.group(0) if width > OUTLINE_AT_MOST else f"{match.group(1)}{width * factor:.3g}{match.group(3)}"


def thickened(elements, factor):
    """The elements with every plum outline and line `factor` times as wide."""
    return [_OUTLINE.sub(lambda m: _widen(m, factor), e) for e in elements]
