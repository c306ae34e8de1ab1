"""Checks of the sort-by-type game's table and documents that the engine would only catch when a child
plays: a home place the game would judge as another group's (or as the shelf), rounds that hand a
thing out twice or never, names that paths can't tell apart, overrides that miss, and pictures,
skeletons or clips that don't exist.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import dataclasses
import math
import unittest
from pathlib import Path

from scenes import sort_types, startup
from scenes.sort_types.biome import Thing
from scenes.sort_types.biomes import BIOMES
from scenes.sort_types.biomes.arctic import ARCTIC
from scenes.sort_types.scene import CONTROLLER, scene

DOCUMENTS = sort_types.documents()
PREFABS = {**startup.documents(), **DOCUMENTS}
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def prefab_root(name):
    """A generated prefab's root; a prefab kept by hand (the shelf, the background) counts as empty."""
    return PREFABS.get(f"prefabs/{name}.json", {"root": {"name": name}})["root"]


def expanded(entry):
    """An object with its prefab copies filled in: the prefab's components and children first, then
    the copy's own."""
    if "prefab" not in entry:
        return {**entry, "children": [expanded(child) for child in entry.get("children", [])]}
    made = expanded(dict(prefab_root(entry["prefab"])))
    made.update({key: entry[key] for key in ("name", "tag", "transform", "overrides") if key in entry})
    made["components"] = made.get("components", []) + entry.get("components", [])
    made["children"] = made["children"] + [expanded(child) for child in entry.get("children", [])]
    return made


def walk(entries, parent=(0, 0), path=""):
    """Every object below `entries` with its path and its world position (the slots are not scaled)."""
    for entry in entries:
        x, y = entry.get("transform", {}).get("position", (0, 0))
        at = (parent[0] + x, parent[1] + y)
        here = f"{path}/{entry['name']}" if path else entry["name"]
        yield here, at, entry
        yield from walk(entry.get("children", []), at, here)


def component(entry, type_name):
    return next((c for c in entry.get("components", []) if c["type"] == type_name), None)


def own(entry, type_name):
    """The fields of the copy's `type_name` component, its own values over the prefab's."""
    fields = dict(component(entry, type_name) or {})
    for change in entry.get("overrides", []):
        if change["type"] == type_name and "object" not in change:
            fields.update(change)
    return fields


def scenes():
    for biome in BIOMES:
        document = DOCUMENTS[f"scenes/{biome.scene_name}.json"]
        objects = {path: (at, entry) for path, at, entry in walk(expanded(o) for o in document["objects"])}
        yield biome, document, objects


def broken(biome, group_index, thing_index, **changes):
    """The biome with one thing of one group changed."""
    groups = list(biome.groups)
    group = groups[group_index]
    things = list(group.things)
    things[thing_index] = dataclasses.replace(things[thing_index], **changes)
    groups[group_index] = dataclasses.replace(group, things=tuple(things))
    return dataclasses.replace(biome, groups=tuple(groups))


class ContentRulesTest(unittest.TestCase):
    def test_an_entry_that_would_teach_a_wrong_answer_or_cannot_be_played_is_refused(self):
        fish, clothes = ARCTIC.groups
        handed_out = [t.name for g in ARCTIC.groups for t in g.things if not t.installed]
        cases = {
            "a home over the shelf": (broken(ARCTIC, 0, 1, at=(-2.5, -1.85)), "from the shelf"),
            "a home on the other group's side": (broken(ARCTIC, 0, 1, at=(3.6, -1.85)), "as near clothes"),
            "a home nearer a third group on its own side": (dataclasses.replace(ARCTIC, groups=(
                broken(ARCTIC, 0, 1, at=(-3.6, 0.5)).groups[0], clothes,
                dataclasses.replace(clothes, name="snow", at=(-4.6, 2.5),
                                    things=(Thing("snowman", (-4.6, 2.6), installed=True),)))), "as near snow"),
            "a home out of reach": (broken(ARCTIC, 1, 3, at=(6.6, 0.9)), "from the shelf"),
            "a group with nothing in it from the start": (broken(ARCTIC, 1, 0, installed=False), "nothing stands"),
            "a round larger than the shelf": (dataclasses.replace(ARCTIC, rounds=(
                tuple(handed_out[:5]), tuple(handed_out[5:]))), "more than 4"),
            "a thing left out": (dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds[:-1]), "hand out"),
            "a thing twice": (dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds + (("fish-blue",),)), "hand out"),
            "an installed thing handed out": (dataclasses.replace(ARCTIC, rounds=ARCTIC.rounds + (("fish-orange",),)),
                                              "hand out"),
            "two things of one name": (dataclasses.replace(ARCTIC, groups=(
                dataclasses.replace(fish, things=fish.things + (Thing("hat-blue", (-5.0, -4.4)),)), clothes)),
                                       "repeat"),
        }
        for case, (biome, reason) in cases.items():
            with self.subTest(case=case), self.assertRaisesRegex(ValueError, reason):
                scene(biome)

    def test_every_home_place_is_judged_as_its_own_group_in_the_written_scene(self):
        for biome, _, objects in scenes():
            slots = {path: at for path, (at, entry) in objects.items() if component(entry, "GameSortTypesSlot")}
            for path, (at, entry) in objects.items():
                if not component(entry, "GameSortTypesItem"):
                    continue
                with self.subTest(scene=biome.scene_name, item=path):
                    self.assertGreater(abs(at[0]), 2.5)
                    nearest = min(slots, key=lambda slot: math.dist(at, slots[slot]))
                    self.assertEqual(nearest, own(entry, "GameSortTypesItem")["rightSlot"])
                    slot_entry = objects[nearest][1]
                    self.assertEqual(own(slot_entry, "GameSortTypesSlot")["identifier"],
                                     own(entry, "GameSortTypesItem")["identifier"])


class DocumentsTest(unittest.TestCase):
    def test_installed_things_are_listed_by_their_slot_and_the_rest_handed_out_once(self):
        for biome, document, objects in scenes():
            with self.subTest(scene=biome.scene_name):
                items = {path: entry for path, (_, entry) in objects.items() if component(entry, "GameSortTypesItem")}
                listed = [path for _, (_, entry) in objects.items() if component(entry, "GameSortTypesSlot")
                          for path in own(entry, "GameSortTypesSlot")["items"]]
                installed = sorted(path for path, entry in items.items() if entry.get("tag") == "installed")
                self.assertEqual(sorted(listed), installed)
                game = next(component(o, CONTROLLER) for o in document["objects"] if o["name"] == "Game")
                handed_out = [name for entry in game["itemsForRounds"] for name in entry["items"]]
                self.assertEqual(sorted(handed_out), sorted(path for path in items if path not in installed))

    def test_every_object_path_names_one_object(self):
        for biome, document, _ in scenes():
            with self.subTest(scene=biome.scene_name):
                paths = [path for path, _, _ in walk(expanded(o) for o in document["objects"])]
                repeated = sorted({path for path in paths if paths.count(path) > 1})
                self.assertEqual(repeated, [])

    def test_every_override_names_a_component_its_prefab_has(self):
        for biome, document, _ in scenes():
            for path, _, entry in walk(document["objects"]):
                for change in entry.get("overrides", []):
                    with self.subTest(scene=biome.scene_name, copy=path, override=change["type"]):
                        self.assertNotIn("object", change)
                        made = expanded({k: v for k, v in entry.items() if k != "overrides"})
                        self.assertIsNotNone(component(made, change["type"]))

    def test_every_picture_skeleton_and_clip_the_scenes_name_exists(self):
        sprites = {path.stem for path in (ASSETS / "art").rglob("*.svg")}
        for biome, _, objects in scenes():
            for path, (_, entry) in objects.items():
                for c in entry.get("components", []):
                    with self.subTest(scene=biome.scene_name, object=path, component=c["type"]):
                        if "sprite" in c:
                            self.assertIn(c["sprite"], sprites)
                        if "skeletonData" in c:
                            self.assertTrue((ASSETS / "skeletons" / f"{c['skeletonData']}.json").is_file())
                for clip in (own(entry, "GameSortTypesItem").get("soundRight"),
                             own(entry, "MiddleShelfOutro").get("outroSound")):
                    if clip:
                        self.assertTrue((ASSETS / "sounds" / f"{clip}.json").is_file(), clip)


if __name__ == "__main__":
    unittest.main()
