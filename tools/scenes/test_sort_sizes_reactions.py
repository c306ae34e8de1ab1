"""Checks of what the Jungle, Sea, Space and Wild West size slots reach for when they react, which the
engine would only miss when a child plays: the fish's own skeletons with "idle" and "out", the
rockets' hidden flames with "out" and their sound, the smoke that only the pipes carry, and the
boats' oars and holders.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import unittest

from scenes.sort_sizes.biomes.jungle import JUNGLE
from scenes.sort_sizes.biomes.sea import SEA
from scenes.sort_sizes.biomes.space import SPACE
from scenes.sort_sizes.biomes.wild_west import WILD_WEST
from scenes.test_sort_sizes import ASSETS, DOCUMENTS, fields, objects, prefab, skeleton


def scene_objects(biome):
    return objects(DOCUMENTS[f"scenes/{biome.scene_name}.json"]["objects"])


class SizeReactionsTest(unittest.TestCase):
    def test_every_sea_fish_is_drawn_by_its_own_skeleton_with_the_animations_its_slot_plays(self):
        found = scene_objects(SEA)
        for thing in SEA.things:
            with self.subTest(thing=thing.name):
                picture = found[f"{thing.name}/item-1"]["components"]
                self.assertNotIn("SpriteRenderer", [c["type"] for c in picture])
                data = fields(found, f"{thing.name}/item-1", "SkeletonAnimation")["skeletonData"]
                self.assertEqual(data, f"sort-sizes/sea/{thing.identifier}")
                self.assertLessEqual({"idle", "out"}, set(skeleton(data)["animations"]))

    def test_every_rocket_has_a_hidden_flame_with_out_and_its_sound(self):
        found = scene_objects(SPACE)
        for slot in SPACE.slots:
            with self.subTest(slot=slot.name):
                rocket = fields(found, slot.name, "GameSortSizesSpaceSlot")
                flame = fields(found, rocket["skeleton"], "SkeletonAnimation")
                self.assertIn("out", skeleton(flame["skeletonData"])["animations"])
                template_flame = next(c for c in prefab(slot.prefab)["children"] if c["name"] == "Flame")
                self.assertIs(template_flame.get("active"), False)
                self.assertTrue((ASSETS / "sounds" / f"{rocket['rocketSound']}.json").is_file())

    def test_only_the_pipes_carry_smoke_and_it_is_hidden_until_it_puffs(self):
        found = scene_objects(JUNGLE)
        for thing in JUNGLE.things:
            with self.subTest(thing=thing.name):
                smoke = f"{thing.name}/item-1/smoke"
                self.assertEqual(smoke in found, thing.identifier == "pipe")
                if thing.identifier == "pipe":
                    self.assertEqual(fields(found, smoke, "SpriteRenderer")["color"], "#FFFFFF00")

    def test_every_boat_names_its_oar_and_the_holder_that_bobs(self):
        found = scene_objects(WILD_WEST)
        for slot in WILD_WEST.slots:
            boat = fields(found, slot.name, "GameSortSizeWildWestSlot")
            with self.subTest(slot=slot.name):
                self.assertIn(boat["paddle"], found)
                self.assertIn(boat["boatHolder"], found)
                self.assertTrue(boat["paddle"].startswith(boat["boatHolder"] + "/"))


if __name__ == "__main__":
    unittest.main()
