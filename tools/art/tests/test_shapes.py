"""The shape outlines: each fills its unit box, no two are alike in silhouette (a child must tell them
apart without their colours), and a window's two shutters cover exactly its shape.

The nearest pair is the circle and the hexagon (they share 88 % of their silhouette; the circle and
the square 80 %): a biome that shows both asks more of a child's eye than one that shows either."""

import itertools
import unittest

from common.pieces import light_point, shine_point
from common.shapes import SHAPES, area, contains, half, outline, rounded

GRID = 60  # samples along each side of the unit box when two silhouettes are compared


def silhouette(points):
    """The samples of the unit box that lie inside the outline."""
    steps = [(k + 0.5) / GRID - 0.5 for k in range(GRID)]
    return {(x, y) for x in steps for y in steps if contains(points, x, y)}


class OutlineTest(unittest.TestCase):
    def test_every_shape_fills_its_unit_box_centred_on_the_origin(self):
        for name in SHAPES:
            with self.subTest(shape=name):
                points = outline(name)
                xs, ys = [x for x, _ in points], [y for _, y in points]
                self.assertAlmostEqual(max(max(xs) - min(xs), max(ys) - min(ys)), 1, delta=0.02)
                self.assertAlmostEqual(min(xs) + max(xs), 0, delta=0.02)
                self.assertAlmostEqual(min(ys) + max(ys), 0, delta=0.02)
                self.assertGreater(area(points), 0.3)

    def test_no_two_shapes_share_most_of_their_silhouette(self):
        shapes = {name: silhouette(outline(name)) for name in SHAPES}
        for a, b in itertools.combinations(shapes, 2):
            with self.subTest(pair=(a, b)):
                overlap = len(shapes[a] & shapes[b]) / len(shapes[a] | shapes[b])
                self.assertLess(overlap, 0.9)

    def test_the_shapes_stand_as_a_child_knows_them(self):
        cases = [("triangle", (0, -0.25), True), ("triangle", (-0.4, -0.3), False),
                 ("heart", (-0.25, -0.2), True), ("heart", (0, -0.4), False), ("heart", (0, 0.3), True),
                 ("star", (0, -0.4), True), ("star", (0, 0.45), False),
                 ("moon", (-0.35, 0), True), ("moon", (0.2, 0), False),
                 ("diamond", (0, 0), True), ("diamond", (-0.4, -0.4), False),
                 ("hexagon", (0, -0.45), True), ("hexagon", (-0.45, -0.4), False)]
        for name, point, inside in cases:
            with self.subTest(shape=name, point=point):
                self.assertEqual(contains(outline(name), *point), inside)

    def test_a_rounded_corner_stays_inside_the_sharp_one_and_a_smooth_curve_is_left_alone(self):
        square = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]
        softened = rounded(square, 0.1)
        self.assertNotIn((0.5, 0.5), softened)
        self.assertLess(area(softened), area(square))
        self.assertTrue(all(abs(x) <= 0.5 and abs(y) <= 0.5 for x, y in softened))
        circle = outline("circle")
        self.assertEqual(rounded(circle), circle)


class HalfTest(unittest.TestCase):
    def test_the_two_halves_cover_the_shape_and_meet_on_the_middle_line(self):
        for name in SHAPES:
            with self.subTest(shape=name):
                points = outline(name)
                left, right = half(points, -1), half(points, 1)
                self.assertAlmostEqual(area(left) + area(right), area(points), places=6)
                self.assertTrue(all(x <= 1e-9 for x, _ in left))
                self.assertTrue(all(x >= -1e-9 for x, _ in right))

    def test_a_shape_wholly_on_one_side_gives_nothing_on_the_other(self):
        points = [(0.1 + x, y) for x, y in outline("circle")]
        points = [(x * 0.4, y) for x, y in points]
        self.assertEqual(half([(x + 0.3, y) for x, y in points], -1), [])


class PieceLightTest(unittest.TestCase):
    def test_the_light_and_the_shine_fall_on_the_piece_itself(self):
        for name in SHAPES:
            points = outline(name)
            for what, point in (("light", light_point(name, 1)), ("shine", shine_point(name, 1))):
                with self.subTest(shape=name, point=what):
                    self.assertTrue(contains(points, *point))


if __name__ == "__main__":
    unittest.main()
