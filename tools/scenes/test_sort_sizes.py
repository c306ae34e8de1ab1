"""Checks of the size game's table and documents that the engine would only catch when a child plays:
entries that break the content rules (a round that overflows the shelf, sizes a child can't tell
apart), items whose slot or counterpart doesn't match them, skeletons without the animations and
drawing slots the slots use, and pictures, skeletons or clips that don't exist.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import dataclasses
import json
import re
import unittest
from pathlib import Path

from scenes import sort_sizes, startup
from scenes.sort_sizes.biome import BIG, SMALL
from scenes.sort_sizes.biomes import BIOMES
from scenes.sort_sizes.biomes.arctic import ARCTIC
from scenes.sort_sizes.scene import scene

DOCUMENTS = sort_sizes.documents()
PREFABS = {**startup.documents(), **DOCUMENTS}
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def prefab(name):
    """A generated prefab's root; one kept by hand (the shelf, the background) counts as empty."""
    return PREFABS.get(f"prefabs/{name}.json", {"root": {"name": name}})["root"]


def objects(entries, path=""):
    """Every object below `entries` by path, prefab copies filled in (the prefab's children first,
    its paths starting at the copy), with its components and the overrides that reach it."""
    found = {}
    for entry in entries:
        base = prefab(entry["prefab"]) if "prefab" in entry else {}
        here = f"{path}/{entry['name']}" if path else entry["name"]
        components = [{k: rooted(v, base.get("name"), here) for k, v in c.items()} for c in base.get("components", [])]
        components += [dict(c) for c in entry.get("components", [])]
        found[here] = {"tag": entry.get("tag", base.get("tag")), "components": components}
        found.update(objects(base.get("children", []) + entry.get("children", []), here))
        for change in entry.get("overrides", []):
            target = found[f"{here}/{change['object']}" if "object" in change else here]["components"]
            next(c for c in target if c["type"] == change["type"]).update(
                {k: v for k, v in change.items() if k not in ("object", "type")})
    return found


def rooted(value, prefab_name, copy_path):
    """A prefab's reference to its own objects, as a path of the copy."""
    if isinstance(value, str) and prefab_name and value.startswith(prefab_name + "/"):
        return copy_path + value[len(prefab_name):]
    return value


def fields(found, path, type_name):
    return next((c for c in found[path]["components"] if c["type"] == type_name), None)


def skeleton(asset):
    text = (ASSETS / "skeletons" / f"{asset}.json").read_text(encoding="utf-8")
    return json.loads(re.sub(r"^//.*$", "", text, flags=re.MULTILINE))


def scenes():
    for biome in BIOMES:
        yield biome, objects(DOCUMENTS[f"scenes/{biome.scene_name}.json"]["objects"])


def changed_thing(biome, name, **changes):
    return dataclasses.replace(biome, things=tuple(dataclasses.replace(t, **changes) if t.name == name else t
                                                   for t in biome.things))


class SortSizesTest(unittest.TestCase):
    def test_an_entry_that_breaks_a_content_rule_is_refused(self):
        big_sled, small_sled = ARCTIC.slots
        cases = {
            "a round that overflows the shelf": changed_thing(ARCTIC, "FishBig", scale=6),
            "slots of one size": dataclasses.replace(
                ARCTIC, slots=(big_sled, dataclasses.replace(small_sled, prefab=big_sled.prefab))),
            "two big slots": dataclasses.replace(ARCTIC, slots=(big_sled, dataclasses.replace(small_sled, size=BIG))),
            "a thing barely bigger than its small version": changed_thing(ARCTIC, "FishBig", scale=0.7),
            "a thing in one size only": changed_thing(ARCTIC, "HatSmall", size=BIG),
            "an item handed out twice": dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds + (("FishBig",),)),
            "an item named like a slot": dataclasses.replace(
                ARCTIC, slots=(dataclasses.replace(big_sled, name="FishBig"), small_sled)),
        }
        for case, entry in cases.items():
            with self.subTest(case=case):
                with self.assertRaises(ValueError):
                    scene(entry)

    def test_every_item_names_the_slot_of_its_size_and_a_counterpart_with_each_of_its_pictures(self):
        for biome, found in scenes():
            slot_tags = {path: entry["tag"] for path, entry in found.items() if fields(found, path, biome.slot_class)}
            self.assertEqual(sorted(slot_tags.values()), [BIG, SMALL], biome.scene_name)
            for thing in biome.things:
                with self.subTest(scene=biome.scene_name, item=thing.name):
                    dragging = fields(found, thing.name, "BaseDragableObject")
                    self.assertEqual(slot_tags[dragging["rightSlot"]], thing.size)
                    counterpart = dragging["objectOnScene"]
                    self.assertTrue(counterpart.startswith(dragging["rightSlot"] + "/"))
                    for n in range(1, len(thing.pictures) + 1):
                        self.assertIn(f"{thing.name}/item-{n}", found)
                        self.assertIn(f"{counterpart}/item-{n}", found)
                    self.assertNotIn(f"{counterpart}/item-{len(thing.pictures) + 1}", found)

    def test_every_picture_skeleton_and_clip_the_scenes_name_exists(self):
        sprites = {path.stem for path in (ASSETS / "art").rglob("*.svg")}
        clip_fields = ("soundRight", "waterSound", "coverSound", "bikeSound")
        for biome, found in scenes():
            for path, entry in found.items():
                for c in entry["components"]:
                    with self.subTest(scene=biome.scene_name, object=path, component=c["type"]):
                        if c.get("sprite"):
                            self.assertIn(c["sprite"], sprites)
                        if c.get("skeletonData"):
                            self.assertTrue((ASSETS / "skeletons" / f"{c['skeletonData']}.json").is_file())
                        for clip in (c[name] for name in clip_fields if c.get(name)):
                            self.assertTrue((ASSETS / "sounds" / f"{clip}.json").is_file(), clip)

    def test_each_arctic_animal_has_the_animation_its_slot_plays(self):
        found = objects(DOCUMENTS[f"scenes/{ARCTIC.scene_name}.json"]["objects"])
        for slot in ARCTIC.slots:
            with self.subTest(slot=slot.name):
                animal = fields(found, fields(found, slot.name, "GameSortSizesArcticSlot")["skeleton"],
                                "SkeletonAnimation")
                self.assertIn("out" if slot.size == BIG else "out2",
                              skeleton(animal["skeletonData"])["animations"])

    def test_every_asia_dish_draws_every_ingredient_it_takes_and_has_the_animations_it_plays(self):
        asia = next(biome for biome in BIOMES if biome.pack == "asia")
        found = objects(DOCUMENTS[f"scenes/{asia.scene_name}.json"]["objects"])
        for slot in asia.slots:
            dish = fields(found, slot.name, "GameSortSizesAsiaSlot")
            back, front = (skeleton(fields(found, dish[half], "SkeletonAnimation")["skeletonData"])
                           for half in ("skeletonBack", "skeletonFront"))
            with self.subTest(slot=slot.name):
                drawn = {s["name"] for s in back["slots"]}
                for thing in (t for t in asia.things if t.size == slot.size):
                    self.assertIn(f"s-{thing.identifier}", drawn)
                self.assertLessEqual({"idle", "drop", "final"}, set(back["animations"]))
                self.assertLessEqual({"idle", "final"}, set(front["animations"]))


if __name__ == "__main__":
    unittest.main()
