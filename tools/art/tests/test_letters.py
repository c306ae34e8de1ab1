"""The house letters: words laid out left to right, each letter's grid after the last one's with the
agreed gap, and a word scaled so that it fills its picture without reaching past its margins."""

import unittest

from common import letters
from menu import titles


class LayoutTest(unittest.TestCase):
    def test_letters_follow_each_other_a_gap_apart_and_a_space_adds_its_width(self):
        placed, width = letters.layout("AI L")
        (a, ax), (i, ix), (l, lx) = placed
        self.assertEqual(ax, 0)
        self.assertEqual(ix, a.width + letters.GAP)
        self.assertEqual(lx, ix + i.width + letters.SPACE + letters.GAP)
        self.assertEqual(width, lx + l.width)

    def test_a_word_is_written_in_capitals_whatever_its_case(self):
        self.assertEqual(letters.layout("Sea"), letters.layout("SEA"))


class FitTest(unittest.TestCase):
    def test_every_title_fills_its_picture_within_the_margins(self):
        margin = 4
        for pack, (word, _) in titles.WORDS.items():
            scale = letters.fit(word, titles.WIDTH, titles.HEIGHT, margin)
            w, h = (side * scale for side in letters.extent(word))
            room_w, room_h = titles.WIDTH - 2 * margin, titles.HEIGHT - 2 * margin
            with self.subTest(pack):
                self.assertLessEqual(w, room_w + 1e-6)
                self.assertLessEqual(h, room_h + 1e-6)
                self.assertAlmostEqual(max(w / room_w, h / room_h), 1)


if __name__ == "__main__":
    unittest.main()
