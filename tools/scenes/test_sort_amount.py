"""Checks of the amount game's table and documents that the engine would only catch when a child
plays: an item whose things don't match the places its slot keeps for it, rounds that hand an item
out twice, that overflow the shelf or pile things onto each other, a right-hand shelf no intro shows,
and pictures, skeletons or clips that don't exist.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import dataclasses
import unittest
from pathlib import Path

from scenes import sort_amount
from scenes.sort_amount.biome import item_name
from scenes.sort_amount.biomes import BIOMES
from scenes.sort_amount.biomes.arctic import ARCTIC
from scenes.sort_amount.biomes.desert import DESERT
from scenes.sort_amount.biomes.sea import SEA
from scenes.sort_amount.biomes.space import SPACE
from scenes.sort_amount.biomes.wild_west import WILD_WEST
from scenes.sort_amount.scene import fits_column, scene

DOCUMENTS = sort_amount.documents()
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def objects_of(document):
    """The scene's top objects by name."""
    return {entry["name"]: entry for entry in document["objects"]}


def at_path(objects, path):
    """The object at `path` ("Train/Slot1"), from the scene's top objects by name."""
    top, *below = path.split("/")
    entry = objects[top]
    for name in below:
        entry = next(child for child in entry["children"] if child["name"] == name)
    return entry


def override_of(entry, type_name):
    return next((o for o in entry.get("overrides", []) if o["type"] == type_name and "object" not in o), {})


def strings_under(value, keys):
    """Every text below `value` held by a key for which `keys(key)` holds."""
    if isinstance(value, dict):
        for key, inner in value.items():
            if isinstance(inner, str) and keys(key):
                yield inner
            else:
                yield from strings_under(inner, keys)
    elif isinstance(value, list):
        for inner in value:
            yield from strings_under(inner, keys)


class ContentRulesTest(unittest.TestCase):
    def test_an_entry_that_cannot_be_played_or_would_pile_things_up_is_refused(self):
        fish = ("fish-blue", 1), ("fish-orange", 1), ("fish-pink", 1), ("fish-green", 1), ("fish-yellow", 1)
        cases = {
            "a round larger than the shelf's column": (dataclasses.replace(ARCTIC, rounds=(fish,)), "does not fit"),
            "an item handed out twice": (dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds + ((("fish-blue", 1),),)),
                                         "twice"),
            "an amount without a slot": (dataclasses.replace(ARCTIC, rounds=((("fish-blue", 4),),)), "no slot of 4"),
            "a thing the biome has not": (dataclasses.replace(ARCTIC, rounds=((("seal", 1),),)), "has not"),
            "more items than rows where things stay": (dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds + (
                (("fish-yellow", 1),),)), "rows"),
            "two items a round for a slot whose things leave": (dataclasses.replace(DESERT, rounds=(
                (("lizard-green", 1), ("lizard-blue", 1)),)), "two items"),
            "a row without a place for each thing": (dataclasses.replace(ARCTIC, slots=(dataclasses.replace(
                ARCTIC.slots[0], rows=(((0, 0), (1, 0)),) * 3),) + ARCTIC.slots[1:]), "without a place"),
            "a right-hand shelf that no intro shows": (dataclasses.replace(ARCTIC, intro={"type": "WagonIntro"}),
                                                       "never shows"),
            "a round wider than the screen on the top shelf's row": (dataclasses.replace(WILD_WEST, rounds=(
                tuple((kind, 1) for kind in WILD_WEST.things),)), "wider than a tablet"),
            "a Sea scene of other than five rounds, whose boats would leave or stay at the wrong time": (
                dataclasses.replace(SEA, rounds=SEA.rounds[:4]), "made for 5 rounds"),
            "a row without a place for each wing of its pairs": (dataclasses.replace(SPACE, slots=(dataclasses.replace(
                SPACE.slots[0], rows=(((0, 0),), ((0, 1),))),) + SPACE.slots[1:]), "each picture of WingBlue1"),
        }
        for case, (biome, reason) in cases.items():
            with self.subTest(case=case), self.assertRaisesRegex(ValueError, reason):
                scene(biome)

    def test_the_column_takes_items_while_room_is_left_after_them(self):
        for heights, fits in (([2.1] * 4, True), ([2.1] * 5, False), ([4.8, 4.8], True), ([4.9, 4.9], False)):
            with self.subTest(heights=heights):
                self.assertEqual(fits_column(heights, 0.1), fits)


class DocumentsTest(unittest.TestCase):
    def test_every_item_shows_as_many_things_as_its_slot_holds_and_its_counterpart_has_a_place_for_each(self):
        for biome in BIOMES:
            objects = objects_of(DOCUMENTS[f"scenes/{biome.scene_name}.json"])
            game = objects["Game"]["components"][0]
            kinds = {item_name(kind, count): kind for names in biome.rounds for kind, count in names}
            for name in (name for entry in game["itemsForRounds"] for name in entry["items"]):
                with self.subTest(scene=biome.scene_name, item=name):
                    item = objects[name]
                    dragging = override_of(item, "BaseDragableObject")
                    slot = at_path(objects, dragging["rightSlot"])
                    pictures = [child["name"] for child in item["children"]]
                    per_count = biome.things[kinds[name]].per_count
                    self.assertEqual(slot["tag"], f"amount-{len(pictures) // per_count}")
                    self.assertEqual(pictures, [f"item-{n}" for n in range(1, len(pictures) + 1)])
                    slot_name, place_name = dragging["objectOnScene"].rsplit("/", 1)
                    self.assertEqual(slot_name, dragging["rightSlot"])
                    place = next(child for child in slot["children"] if child["name"] == place_name)
                    self.assertEqual([child["name"] for child in place["children"]], pictures)

    def test_every_slot_keeps_its_things_apart(self):
        for biome in BIOMES:
            objects = objects_of(DOCUMENTS[f"scenes/{biome.scene_name}.json"])
            for slot in biome.slots:
                with self.subTest(scene=biome.scene_name, slot=slot.name):
                    places = [tuple(child["transform"]["position"])
                              for place in at_path(objects, biome.slot_path(slot))["children"]
                              if place["name"].startswith("Place") for child in place["children"]]
                    if biome.clears:
                        places = places[:slot.count]
                    self.assertEqual(len(set(places)), len(places))

    def test_every_picture_skeleton_and_clip_the_documents_name_exists(self):
        sprites = {path.stem for path in (ASSETS / "art").rglob("*.svg")}
        for path, document in DOCUMENTS.items():
            with self.subTest(document=path):
                for picture in strings_under(document, lambda key: key == "sprite"):
                    self.assertIn(picture, sprites)
                for data in strings_under(document, lambda key: key == "skeletonData"):
                    self.assertTrue((ASSETS / "skeletons" / f"{data}.json").is_file(), data)
                for clip in strings_under(document, lambda key: "sound" in key.lower() or key == "backgrounds"):
                    self.assertTrue((ASSETS / "sounds" / f"{clip}.json").is_file(), clip)


if __name__ == "__main__":
    unittest.main()
