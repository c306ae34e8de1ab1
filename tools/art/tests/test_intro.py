"""The start-up intro as the start-up scene plays it: one animation "intro" of four to five seconds
within 12 x 8 world units, whose "sound" events name clips the build renders, and its skip button."""

import json
import re
import unittest
import xml.etree.ElementTree as ElementTree

from common.files import CHECKOUT
from common.house import UNITS
import intro
from intro import skip

SOUNDS = CHECKOUT / "assets" / "sounds"


def recipe(name):
    return json.loads(re.sub(r"^\s*//.*$", "", (SOUNDS / f"{name}.json").read_text(), flags=re.M))


class IntroTest(unittest.TestCase):
    def setUp(self):
        self.document = intro.skeleton()
        self.animation = self.document["animations"]["intro"]

    def test_it_has_the_one_animation_of_four_to_five_seconds(self):
        self.assertEqual(list(self.document["animations"]), ["intro"])
        self.assertGreaterEqual(self.animation["duration"], 4)
        self.assertLessEqual(self.animation["duration"], 5)

    def test_its_sound_events_name_rendered_clips_one_with_its_file_extension(self):
        values = [event["value"] for event in self.animation["events"] if event["name"] == "sound"]
        self.assertTrue(any(value.endswith(".wav") for value in values))
        for value in values:
            with self.subTest(value):
                self.assertTrue((SOUNDS / f"{value.removesuffix('.wav')}.json").is_file())
        times = [event["time"] for event in self.animation["events"]]
        self.assertEqual(times, sorted(times))
        self.assertLessEqual(times[-1], self.animation["duration"])

    def test_every_picture_lies_within_twelve_by_eight_units(self):
        for part in intro.parts():
            if part.elements is None:
                continue
            x, y, w, h = part.box
            with self.subTest(part.name):
                self.assertGreaterEqual((x + part.at[0]) / UNITS, -6)
                self.assertLessEqual((x + w + part.at[0]) / UNITS, 6)
                self.assertGreaterEqual((y + part.at[1]) / UNITS, -4)
                self.assertLessEqual((y + h + part.at[1]) / UNITS, 4)

    def test_every_timeline_moves_a_bone_it_has_in_time_order_within_the_animation(self):
        names = {bone["name"] for bone in self.document["bones"]}
        self.assertLessEqual(set(self.animation["bones"]), names)
        for bone, timelines in self.animation["bones"].items():
            for kind, keys in timelines.items():
                times = [key["time"] for key in keys]
                with self.subTest(bone, kind=kind):
                    self.assertTrue(all(a < b for a, b in zip(times, times[1:])), times)
                    self.assertLessEqual(times[-1], self.animation["duration"])

    def test_the_music_lasts_four_to_five_seconds(self):
        music = recipe("bg")
        seconds = music["length"] * 60 / music["tempo"]
        self.assertGreaterEqual(seconds, 4)
        self.assertLessEqual(seconds, 5)

    def test_the_skip_button_is_170_square(self):
        root = ElementTree.fromstring(skip.picture())
        self.assertEqual((root.get("width"), root.get("height")), ("170", "170"))


if __name__ == "__main__":
    unittest.main()
