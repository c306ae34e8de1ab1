"""The one element writer of the city pictures, with the outline style."""

from common.colour import PLUM
from common.svg import OUTLINE


def stroke(width=OUTLINE):
    return f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, fill, outline=OUTLINE, **attributes):
    """One element; `outline` 0 draws it without the plum line. Values are written as str() writes
    them, floats in full, and the city pictures are drawn that way (common.svg.attrs rounds them)."""
    attrs = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    line = f" {stroke(outline)}" if outline else ""
    return f'<{tag} {attrs} fill="{fill}"{line}/>'
