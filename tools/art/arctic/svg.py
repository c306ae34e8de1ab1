"""Small helpers for the Arctic pictures: shades of a colour, the shapes of the house style, and the
SVG wrapper.

Every picture follows the house style: flat shapes, a plum outline 6 units wide drawn last, a shadow
and a highlight shade derived from the base colour.
"""

from common.colour import PLUM, WHITE, mix
from common.svg import OUTLINE, num
from common.svg import document as svg_document


def shadow_of(colour):
    return mix(colour, PLUM, 0.3)


def light_of(colour):
    return mix(colour, WHITE, 0.5)


def shaded(d, base, shadow, lit_edge, keep=0.9, outline=OUTLINE, details=""):
    """A shape filled with its shadow shade and, over it, a copy in the base shade scaled by `keep`
    about a point of its lit edge, so that a band of shadow stays along the far side. A star-shaped
    outline keeps the copy inside. `details` are drawn on the base before the outline goes on top."""
    x, y = lit_edge
    copy = f"translate({num(x)} {num(y)}) scale({keep}) translate({num(-x)} {num(-y)})"
    parts = [f'<path d="{d}" fill="{shadow}"/>', f'<path d="{d}" fill="{base}" transform="{copy}"/>']
    if details:
        parts.append(details)
    if outline:
        parts.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{outline}" stroke-linejoin="round"/>')
    return "\n".join(parts)


def outlined(d, fill, width=OUTLINE):
    return f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round"/>'


def stroke_line(d, colour, width, opacity=None):
    alpha = f' stroke-opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"' \
           f' stroke-linejoin="round"{alpha}/>'


def ellipse(cx, cy, rx, ry, fill, opacity=None, outline=0):
    alpha = f' fill-opacity="{opacity}"' if opacity is not None else ""
    edge = f' stroke="{PLUM}" stroke-width="{outline}"' if outline else ""
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"{alpha}{edge}/>'


def ellipse_path(cx, cy, rx, ry):
    """An ellipse as a path, so that `shaded` can take it."""
    return (f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 1 {num(cx + rx)} {num(cy)} "
            f"A{num(rx)} {num(ry)} 0 1 1 {num(cx - rx)} {num(cy)} Z")


def document(width, height, body, origin=(0, 0)):
    """A whole SVG file of the given size; `origin` is the drawing's point shown at the top-left."""
    ox, oy = origin
    inner = body if (ox, oy) == (0, 0) else f'<g transform="translate({num(-ox)} {num(-oy)})">\n{body}\n</g>'
    return svg_document(width, height, [inner])
