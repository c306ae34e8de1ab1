"""The main menu's art as the menu scene takes it: a card skeleton for each of the eight packs with a
looping "idle" within the card, a title for each pack and the buttons at their agreed sizes."""

import unittest
import xml.etree.ElementTree as ElementTree

from common import rig
from common.house import UNITS
import menu
from menu import buttons, titles

PACKS = {"arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild-west"}
CARD_HALF_WIDTH, CARD_TOP, CARD_BOTTOM = 3.0, 2.7, -3.9   # 6.0 x 6.6 units about (0, -0.6), y up


def picture_size(text):
    root = ElementTree.fromstring(text)
    return float(root.get("width")), float(root.get("height"))


def values_of(timeline):
    return [key["value"] for key in timeline]


class CardsTest(unittest.TestCase):
    def test_there_is_one_card_a_pack(self):
        self.assertEqual({card.PACK for card in menu.CARDS}, PACKS)

    def test_every_card_idles_in_a_loop_of_two_to_four_seconds_that_joins(self):
        for card in menu.CARDS:
            idle = menu.card_skeleton(card)["animations"]["idle"]
            with self.subTest(card.PACK):
                self.assertGreaterEqual(idle["duration"], 2)
                self.assertLessEqual(idle["duration"], 4)
                self.assertTrue(idle["bones"], "an idle that moves nothing")
                for target, timelines in [*idle["bones"].items(), *idle["slots"].items()]:
                    for kind, keys in timelines.items():
                        first, last = values_of(keys)[0], values_of(keys)[-1]
                        if kind == "rotate":  # whole turns join too
                            first, last = first % 360, last % 360
                        self.assertEqual(first, last, f"{target} {kind}")
                        times = [key["time"] for key in keys]
                        self.assertTrue(all(a < b for a, b in zip(times, times[1:])), f"{target} {kind} {times}")
                        self.assertLessEqual(times[-1], idle["duration"])

    def test_every_timeline_moves_a_bone_or_slot_the_card_has(self):
        for card in menu.CARDS:
            document = menu.card_skeleton(card)
            idle = document["animations"]["idle"]
            with self.subTest(card.PACK):
                self.assertLessEqual(set(idle["bones"]), {bone["name"] for bone in document["bones"]})
                self.assertLessEqual(set(idle["slots"]), {slot["name"] for slot in document["slots"]})

    def test_every_picture_of_a_card_lies_within_the_card(self):
        for card in menu.CARDS:
            for part in card.parts():
                if part.elements is None:
                    continue
                x, y, w, h = part.box
                left, right = (x + part.at[0]) / UNITS, (x + w + part.at[0]) / UNITS
                top, bottom = -(y + part.at[1]) / UNITS, -(y + h + part.at[1]) / UNITS
                with self.subTest(card.PACK, part=part.name):
                    self.assertGreaterEqual(left, -CARD_HALF_WIDTH)
                    self.assertLessEqual(right, CARD_HALF_WIDTH)
                    self.assertLessEqual(top, CARD_TOP)
                    self.assertGreaterEqual(bottom, CARD_BOTTOM)

    def test_every_slot_shows_a_picture_the_card_draws(self):
        for card in menu.CARDS:
            document = menu.card_skeleton(card)
            drawn = rig.pictures(card.parts(), menu.prefix(card))
            with self.subTest(card.PACK):
                self.assertLessEqual({slot["image"] for slot in document["slots"]}, set(drawn))

    def test_no_two_cards_name_a_picture_alike(self):
        seen = {}
        for card in menu.CARDS:
            for name in rig.pictures(card.parts(), menu.prefix(card)):
                self.assertNotIn(name, seen, f"{card.PACK} and {seen.get(name)}")
                seen[name] = card.PACK


class PicturesTest(unittest.TestCase):
    def test_titles_and_buttons_have_their_agreed_sizes(self):
        expected = {**{f"title-{pack}": (560, 140) for pack in PACKS},
                    "parents-button": (150, 150), "back-button": (150, 150)}
        drawn = {**titles.pictures(), **buttons.pictures()}
        self.assertEqual(set(drawn), set(expected))
        for name, size in expected.items():
            with self.subTest(name):
                self.assertEqual(picture_size(drawn[name]), size)


if __name__ == "__main__":
    unittest.main()
