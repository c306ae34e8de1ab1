"""Ropes stretched between two posts, for things that hang from them (washing on a line, lanterns on
a string): each rope runs between the posts at its height and sags a little towards its middle."""

from .house import PLUM
from .svg import document, ellipse, path, rect, tube

TOP = 22  # the highest rope's ends, SVG units below the top of the picture


def ropes_on_posts(width, height, posts, wood, grain, rope, ground, ropes=(TOP,), sag=15, post_width=18):
    """The picture `width` x `height`: posts standing at the x of `posts` from the highest rope down to
    the bottom, on a patch of `ground` colour, and a rope between them at each height of `ropes`
    (SVG units from the top), sagging `sag` units."""
    left, right = posts
    top = min(ropes)
    standing = []
    for x in posts:
        standing += [ellipse(x, height - 12, post_width + 8, 8, ground, fill_opacity=0.5),
                     rect(x - post_width / 2, top - 6, post_width, height - top - 2, 8, wood, PLUM, 5),
                     path(f"M{x + 3} {top + 8} V{height - 20}", stroke=grain, width=4)]
    lines = [element for y in ropes
             for element in tube(f"M{left} {y} Q{(left + right) / 2} {y + 2 * sag} {right} {y}", rope, 4, 3)]
    return document(width, height, [*lines, *standing])
