"""The colouring pictures' regions: where a part shows once the later parts are laid over it, traced
into the one outline its collider takes (even-odd), and a part that no longer shows is refused."""

import unittest

from coloring import picture, regions, shapes
from coloring.picture import Bone, Picture, Piece


def traced(*polygons):
    """The outline and the anchor of each polygon's visible region, laid in order."""
    grid = regions.Grid(-200, -200, 400, 400)
    for number, polygon in enumerate(polygons, start=1):
        grid.lay(number, polygon)
    return [regions.visible(grid, number, (0, 0)) for number in range(1, len(polygons) + 1)]


class RegionsTest(unittest.TestCase):
    def test_a_part_half_covered_keeps_only_what_shows(self):
        (outline, deepest), (cover, _) = traced(shapes.box(-150, -100, 300, 200), shapes.box(0, -50, 200, 100))
        cases = {(-100, 0): True, (100, -80): True, (100, 80): True, (60, 0): False, (180, 0): False}
        for point, expected in cases.items():
            with self.subTest(point=point):
                self.assertEqual(shapes.inside(point, outline), expected)
        self.assertTrue(shapes.inside((60, 0), cover))
        self.assertTrue(shapes.inside(deepest, outline))

    def test_a_part_with_a_part_inside_it_leaves_the_hole_out(self):
        (ring, deepest), (centre, _) = traced(shapes.circle(0, 0, 150), shapes.circle(30, 0, 50))
        for point, expected in {(30, 0): False, (60, 20): False, (-100, 0): True, (0, 120): True,
                                (130, 0): True}.items():
            with self.subTest(point=point):
                self.assertEqual(shapes.inside(point, ring), expected)
        self.assertTrue(shapes.inside((30, 0), centre))
        self.assertFalse(shapes.inside(deepest, centre))

    def test_a_part_cut_in_two_is_one_outline_that_takes_both_pieces(self):
        (outline, _), _ = traced(shapes.box(-150, -40, 300, 80), shapes.box(-30, -100, 60, 200))
        for point, expected in {(-100, 0): True, (100, 0): True, (0, 0): False}.items():
            with self.subTest(point=point):
                self.assertEqual(shapes.inside(point, outline), expected)

    def test_a_part_hidden_under_the_others_is_refused(self):
        hidden = Picture("test", [Bone("all", (0, 0), [Piece("small", shapes.circle(0, 0, 40), "ArcticRed"),
                                                        Piece("big", shapes.circle(0, 0, 90), "ArcticGreen")])],
                         [], {})
        with self.assertRaisesRegex(ValueError, "small"):
            picture.parts(hidden)


if __name__ == "__main__":
    unittest.main()
