"""The house style every picture is drawn to: the plum outline and its width, the white of marks and
glints, the scale of the drawings to the world, and the size of a background."""

PLUM = "#3b2d4f"   # every outline and dark line
WHITE = "#ffffff"
OUTLINE = 6        # the width of the plum outline, in SVG units

UNITS = 100        # SVG units in one world unit: a skeleton's numbers are the drawing's divided by this

# Every background: 24 x 10 world units, centred, so the widest phone never sees an edge; what matters
# stays within the middle 13.3 x 10.
BACKGROUND_WIDTH, BACKGROUND_HEIGHT = 2400, 1000
