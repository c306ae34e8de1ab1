"""The paint pots' marks: every colour of the colouring game's table has one, no two pots of a
picture carry the same, and each is drawn in plum and white only, so it reads on any paint."""

import re
import unittest

from coloring import PICTURES, pot_marks, table
from common.house import PLUM, WHITE
from common.marks import MARK_OF


class PotMarksTest(unittest.TestCase):
    def test_every_colour_of_the_table_is_of_a_family_that_has_a_mark(self):
        for colour in table.COLOURS:
            with self.subTest(colour=colour):
                self.assertIn(table.family(colour), MARK_OF)

    def test_no_two_pots_of_a_picture_carry_the_same_mark(self):
        for each in PICTURES:
            marks = {colour: pot_marks.mark_of(colour) for colour in pot_marks.colours([each])}
            with self.subTest(pack=each.pack):
                self.assertEqual(len(set(marks.values())), len(marks), marks)

    def test_a_mark_is_drawn_in_plum_and_white_only(self):
        for name, text in pot_marks.pictures(PICTURES).items():
            with self.subTest(mark=name):
                painted = set(re.findall(r'(?:fill|stroke)="([^"]+)"', text)) - {"none"}
                self.assertEqual(painted, {PLUM, WHITE})


if __name__ == "__main__":
    unittest.main()
