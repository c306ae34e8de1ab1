"""Checks of the colour game's generated documents that the engine would only catch when a child
plays: every item belongs in a slot of its colour and lands on a counterpart that shows it, every
slot gets items, names are unique where paths look them up, overrides name what their prefab has,
and a Space picture lands where the committed planet skeleton then draws the thing.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import copy
import dataclasses
import json
import math
import unittest
from pathlib import Path

from scenes import sort_colors, startup
from scenes.jsontext import WIDTH, document_text
from scenes.sort_colors.biomes import BIOMES, JUNGLE, SPACE
from scenes.sort_colors.scene import scene

DOCUMENTS = sort_colors.documents()
# The generated prefabs the colour scenes place besides their own (the back button).
PREFABS = {**startup.documents(), **DOCUMENTS}
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def prefab_root(name):
    """A generated prefab's root; a prefab kept by hand (the shelf, the background) counts as empty."""
    document = PREFABS.get(f"prefabs/{name}.json", {"root": {"name": name}})
    return document["root"]


def expanded(entry):
    """An object of a document with its prefab copies filled in: the prefab's components and children
    first, then the copy's own (overrides are checked on their own, below)."""
    if "prefab" not in entry:
        return {**entry, "children": [expanded(child) for child in entry.get("children", [])]}
    made = expanded(copy.deepcopy(prefab_root(entry["prefab"])))
    made["name"] = entry.get("name", made["name"])
    made["tag"] = entry.get("tag", made.get("tag"))
    made["components"] = made.get("components", []) + entry.get("components", [])
    made["children"] = made["children"] + [expanded(child) for child in entry.get("children", [])]
    return made


def child(entry, path):
    for step in path.split("/"):
        found = [c for c in entry["children"] if c["name"] == step]
        if not found:
            return None
        entry = found[0]
    return entry


def component(entry, type_name):
    return next((c for c in entry.get("components", []) if c["type"] == type_name), None)


def fields(entry, type_name):
    """The fields of a copy's `type_name` component on its root as the copy sets them."""
    return next(o for o in entry["overrides"] if o["type"] == type_name and "object" not in o)


def scenes():
    for biome in BIOMES:
        yield biome, DOCUMENTS[f"scenes/GameSortColors{biome.name}.json"]


class ColourScenesTest(unittest.TestCase):
    def test_every_item_belongs_in_the_slot_of_its_colour_and_lands_on_a_counterpart_showing_it(self):
        for biome, document in scenes():
            roots = {o["name"]: o for o in document["objects"]}
            for entry in document["objects"]:
                if entry.get("prefab") != biome.item_prefab:
                    continue
                with self.subTest(biome=biome.name, item=entry["name"]):
                    dragging = fields(entry, "BaseDragableObject")
                    picture = next(o for o in entry["overrides"] if o.get("object") == "item-1")["sprite"]
                    slot = roots[dragging["rightSlot"]]
                    self.assertEqual(picture.rsplit("-", 1)[1], slot["tag"])
                    slot_name, _, place = dragging["objectOnScene"].partition("/")
                    self.assertEqual(slot_name, slot["name"])
                    target = child(expanded(slot), place + "/item-1")
                    self.assertIsNotNone(target, dragging["objectOnScene"])
                    self.assertEqual(component(target, "SpriteRenderer")["sprite"], picture)

    def test_every_slot_takes_items_and_every_counterpart_has_its_item(self):
        for biome, document in scenes():
            with self.subTest(biome=biome.name):
                items = [o for o in document["objects"] if o.get("prefab") == biome.item_prefab]
                targets = {fields(o, "BaseDragableObject")["objectOnScene"] for o in items}
                for slot in (o for o in document["objects"] if o.get("prefab") == biome.slot_prefab):
                    places = {f"{slot['name']}/{c['name']}" for c in slot["children"]}
                    self.assertTrue(places)
                    self.assertLessEqual(places, targets)
                self.assertEqual(len(targets), len(items))

    def test_names_that_paths_look_up_are_unique_among_their_siblings(self):
        for biome, document in scenes():
            with self.subTest(biome=biome.name):
                def check(siblings):
                    names = [s["name"] for s in siblings]
                    self.assertEqual(len(names), len(set(names)), names)
                    for sibling in siblings:
                        check(sibling["children"])
                check([expanded(o) for o in document["objects"]])

    def test_every_override_names_an_object_and_component_its_prefab_has(self):
        copies = [(name, o) for name, d in DOCUMENTS.items() if "objects" in d for o in d["objects"]]
        copies += [(name, d["root"]) for name, d in DOCUMENTS.items() if "root" in d]
        copies += [(name, c) for name, o in list(copies) for c in o.get("children", [])]
        for document_name, entry in copies:
            for change in entry.get("overrides", []):
                with self.subTest(document=document_name, copy=entry["name"], override=change):
                    made = expanded({k: v for k, v in entry.items() if k != "overrides"})
                    target = child(made, change["object"]) if "object" in change else made
                    self.assertIsNotNone(target)
                    self.assertIsNotNone(component(target, change["type"]))

    def test_rounds_must_hand_out_each_item_of_the_slots_once(self):
        cases = {
            "an item left out": JUNGLE.rounds[:-1],
            "an item twice": JUNGLE.rounds + (("BananaRed",),),
            "an item no slot takes": JUNGLE.rounds + (("BananaBlue",),),
        }
        for case, rounds in cases.items():
            with self.subTest(case=case), self.assertRaises(ValueError):
                scene(dataclasses.replace(JUNGLE, rounds=rounds))


def bone_poses(skeleton_name):
    """Each bone's (x, y, turn, scale) in the skeleton's space, from the committed skeleton."""
    text = (ASSETS / "skeletons" / f"{skeleton_name}.json").read_text(encoding="utf-8")
    bones = json.loads("".join(line for line in text.splitlines(True) if not line.startswith("//")))["bones"]
    poses = {}
    for bone in bones:
        x, y = bone.get("position", (0, 0))
        turn, scale = bone.get("rotation", 0), bone.get("scale", 1)
        if "parent" in bone:
            px, py, pturn, pscale = poses[bone["parent"]]
            a = math.radians(pturn)
            x, y = px + pscale * (x * math.cos(a) - y * math.sin(a)), py + pscale * (x * math.sin(a) + y * math.cos(a))
            turn, scale = pturn + turn, pscale * scale
        poses[bone["name"]] = (x, y, turn, scale)
    return poses


class SkeletonAgreementTest(unittest.TestCase):
    def test_a_space_picture_lands_where_the_planet_then_draws_the_thing(self):
        planet = next(look for look in SPACE.dressing if look.field == "skeletonData")
        for slot in SPACE.slots:
            poses = bone_poses(planet.value.format(colour=slot.colour))
            for kind, place in slot.places.items():
                with self.subTest(slot=slot.colour, kind=kind):
                    x, y, turn, scale = poses[kind]
                    self.assertAlmostEqual(place.picture_at[0], x, places=3)
                    self.assertAlmostEqual(place.picture_at[1], y, places=3)
                    self.assertAlmostEqual(place.picture_turn, turn, places=3)
                    self.assertAlmostEqual(place.scale or SPACE.picture_scale, scale, places=3)


class DocumentTextTest(unittest.TestCase):
    def test_the_text_reads_back_as_the_document_in_lines_that_fit(self):
        for name, document in DOCUMENTS.items():
            with self.subTest(document=name):
                text = document_text(document)
                self.assertEqual(json.loads(text), document)
                self.assertTrue(text.endswith("}\n"))
                long_lines = [line for line in text.splitlines() if len(line) > WIDTH and '": {' in line]
                self.assertEqual(long_lines, [])


if __name__ == "__main__":
    unittest.main()
