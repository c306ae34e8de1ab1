"""Small helpers that write the house style: flat shapes, a plum outline 6 units wide, and the
"outlined union" trick (every shape stroked twice as wide first, then every fill on top) that gives
a group of overlapping shapes one outline around their joint silhouette."""

from common.colour import PLUM
from common.svg import OUTLINE
from common.svg import document as svg_document


def document(width, height, body, min_x=0, min_y=0):
    """A whole SVG file of `body`, the elements' lines; the sprite's pivot is the centre of the view box."""
    return svg_document(width, height, body.splitlines(), (min_x, min_y, width, height))


def centred(width, height, body):
    """A document whose view box is centred on (0, 0), so drawing coordinates are pivot-relative."""
    return document(width, height, body, -width / 2, -height / 2)


def _attributes(fill=None, stroke=None, width=None, extra=""):
    parts = [f'fill="{fill}"' if fill else 'fill="none"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{width or OUTLINE}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def path(d, fill=None, stroke=None, width=None, extra=""):
    return f'  <path d="{d}" {_attributes(fill, stroke, width, extra)}/>\n'


def circle(cx, cy, r, fill=None, stroke=None, width=None, extra=""):
    return f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {_attributes(fill, stroke, width, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, extra="", angle=0):
    turn = f' transform="rotate({angle:g} {cx:g} {cy:g})"' if angle else ""
    return (f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{turn} '
            f'{_attributes(fill, stroke, width, extra)}/>\n')


def outlined_union(shapes, fill):
    """Shapes (functions of fill, stroke, width returning markup) merged under one outline."""
    strokes = "".join(shape(PLUM, PLUM, OUTLINE * 2) for shape in shapes)
    fills = "".join(shape(fill, None, None) for shape in shapes)
    return strokes + fills


def rect(x, y, w, h, rx, fill=None, stroke=None, width=None, extra=""):
    return (f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" '
            f'{_attributes(fill, stroke, width, extra)}/>\n')
