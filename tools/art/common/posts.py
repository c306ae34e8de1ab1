"""A rope stretched between two posts, for things that hang from it (washing on a line, lanterns on a
string): the rope runs between the posts' tops and sags a little towards its middle."""

from .svg import document, ellipse, path, rect, tube

TOP = 22  # the rope's ends, SVG units below the top of the picture


def rope_on_posts(width, height, posts, wood, grain, rope, ground, sag=15, post_width=18):
    """The picture `width` x `height`: posts standing at the x of `posts` from the rope's height down
    to the bottom, on a patch of `ground` colour, the rope between their tops sagging `sag` units."""
    left, right = posts
    standing = []
    for x in posts:
        standing += [ellipse(x, height - 12, post_width + 8, 8, ground, fill_opacity=0.5),
                     rect(x - post_width / 2, TOP - 6, post_width, height - TOP - 2, 8, wood, "#3b2d4f", 5),
                     path(f"M{x + 3} {TOP + 8} V{height - 20}", stroke=grain, width=4)]
    return document(width, height, [*tube(f"M{left} {TOP} Q{(left + right) / 2} {TOP + 2 * sag} {right} {TOP}", rope,
                                          4, 3),
                                    *standing])
