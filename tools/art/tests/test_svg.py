"""The SVG text writer and the mark drawer."""

import unittest
import xml.etree.ElementTree as ElementTree

from functools import partial

from common.house import PLUM
from common.marks import DRAWERS, badge, mark
from common.shades import Shades
from common.svg import attrs, circle, document, ellipse, num, outlined_union, path, rect


class NumberTest(unittest.TestCase):
    def test_numbers_are_written_short(self):
        cases = [(3.0, "3"), (2.5, "2.5"), (1.005, "1"), (-0.001, "0"), (-0.004, "0"), (12.345678, "12.35"),
                 (100, "100"), (-7.1, "-7.1")]
        for value, text in cases:
            with self.subTest(value=value):
                self.assertEqual(num(value), text)


class AttributesTest(unittest.TestCase):
    def test_names_floats_and_missing_values(self):
        self.assertEqual(attrs(stroke_width=4.0, fill="none", stroke=None, cx=3), 'stroke-width="4" fill="none" cx="3"')

    def test_text_cannot_break_out_of_its_quotes(self):
        values = attrs(id='a" onload="x', title="1 < 2 & 3")
        parsed = ElementTree.fromstring(f"<g {values}/>")
        self.assertEqual(parsed.get("id"), 'a" onload="x')
        self.assertEqual(parsed.get("title"), "1 < 2 & 3")
        self.assertIsNone(parsed.get("onload"))


class ShapesTest(unittest.TestCase):
    def test_a_shape_without_a_fill_is_unfilled_not_black(self):
        shapes = [path("M0 0 L10 0", None, PLUM, 4), circle(5, 5, 5, None, PLUM, 4), ellipse(5, 5, 5, 3, ""),
                  rect(0, 0, 10, 10, fill=None)]
        for shape in shapes:
            with self.subTest(shape=shape):
                self.assertEqual(ElementTree.fromstring(shape).get("fill"), "none")

    def test_one_outline_goes_under_every_fill_of_overlapping_shapes(self):
        shapes = [partial(circle, 0, 0, 10), partial(ellipse, 12, 0, 8, 5, angle=30)]
        parsed = [ElementTree.fromstring(text) for text in outlined_union(shapes, "#47ba2b", 5)]
        self.assertEqual([(shape.get("fill"), shape.get("stroke"), shape.get("stroke-width")) for shape in parsed],
                         [(PLUM, PLUM, "10"), (PLUM, PLUM, "10"), ("#47ba2b", None, None), ("#47ba2b", None, None)])
        self.assertEqual(parsed[3].get("transform"), "rotate(30 12 0)")


class MarksTest(unittest.TestCase):
    def picture(self, elements):
        return ElementTree.fromstring(document(200, 200, elements))

    def test_every_mark_is_well_formed_filled_and_stays_near_its_size(self):
        for name in DRAWERS:
            with self.subTest(mark=name):
                picture = self.picture(mark(name, 100, 100, 40, fill="#123456", outline=5))
                shapes = list(picture)
                self.assertTrue(shapes)
                paints = {shape.get("fill") for shape in shapes} | {shape.get("stroke") for shape in shapes}
                self.assertIn("#123456", paints)
                for shape in shapes:
                    for key in ("cx", "cy"):
                        if shape.get(key):
                            self.assertLessEqual(abs(float(shape.get(key)) - 100), 40)

    def test_a_badge_is_a_white_disc_under_the_mark_in_the_colour(self):
        shades = Shades("#47ba2b", "#2f8229", "#9ed297")
        disc, *mark_shapes = self.picture(badge("dots", 50, 50, 30, shades.base, 5))
        self.assertEqual((disc.tag.split("}")[-1], disc.get("fill"), disc.get("r")), ("circle", "#ffffff", "30"))
        self.assertEqual([shape.get("fill") for shape in mark_shapes], [shades.base] * 3)
        self.assertEqual({shape.get("stroke-width") for shape in mark_shapes}, {"4"})


if __name__ == "__main__":
    unittest.main()
