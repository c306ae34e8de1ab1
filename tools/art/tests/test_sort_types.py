"""The sort-by-type skeletons the game plays: every one has the animations the game asks for, its
looping animations join without a jump, and every picture its slots draw is written."""

import json
import re
import tempfile
import unittest
from pathlib import Path

import jungle.sort_types
import sea.sort_types
import space.sort_types
import wild_west.sort_types

BIOMES = (jungle.sort_types, sea.sort_types, space.sort_types, wild_west.sort_types)
LOOPING = ("idle", "out")


def without_comments(text):
    return re.sub(r"^\s*//.*$", "", text, flags=re.M)


class SortTypesSkeletonsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.TemporaryDirectory()
        for biome in BIOMES:
            biome.generate(cls.out.name)
        root = Path(cls.out.name) / "assets"
        cls.pictures = {path.stem for path in (root / "art").rglob("*.svg")}
        cls.skeletons = {path.relative_to(root / "skeletons").as_posix(): json.loads(without_comments(path.read_text()))
                         for path in (root / "skeletons").rglob("*.json")}

    @classmethod
    def tearDownClass(cls):
        cls.out.cleanup()

    def test_every_biome_writes_skeletons(self):
        packs = {name.split("/")[1] for name in self.skeletons}
        self.assertEqual(packs, {"jungle", "sea", "space", "wild-west"})

    def test_each_has_the_animations_the_game_plays(self):
        for name, document in self.skeletons.items():
            animations = document["animations"]
            with self.subTest(skeleton=name):
                self.assertIn("idle", animations)
                self.assertTrue({"put", "action"} & set(animations))
                self.assertTrue({"out", "action"} & set(animations))

    def test_looping_animations_end_where_they_begin(self):
        for name, document in self.skeletons.items():
            for animation in LOOPING:
                played = document["animations"].get(animation)
                if not played:
                    continue
                timelines = [(part, channel, keys) for kind in ("bones", "slots")
                             for part, channels in played.get(kind, {}).items() for channel, keys in channels.items()]
                for part, channel, keys in timelines:
                    with self.subTest(skeleton=name, animation=animation, part=part, channel=channel):
                        # a timeline holds its last value until the loop wraps to its first
                        self.assertEqual(keys[0]["time"], 0)
                        self.assertEqual(keys[-1]["value"], keys[0]["value"])

    def test_every_picture_a_slot_draws_is_written(self):
        for name, document in self.skeletons.items():
            for slot in document["slots"]:
                with self.subTest(skeleton=name, slot=slot["name"]):
                    self.assertIn(slot["image"], self.pictures)


if __name__ == "__main__":
    unittest.main()
