"""Checks of the shape game's generated documents that the engine would only catch when a child plays:
every piece belongs in the hole of its shape and shows that shape, the rounds hand out every hole's
shape and fit the shelf, the holes stand clear of each other and of the shelf, names are unique where
paths look them up, overrides name what their prefab has, the outro names objects and clips that
exist, and no outro sits on an actor it hides.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import copy
import dataclasses
import json
import unittest
from pathlib import Path

from scenes import sort_shapes, startup
from scenes.sort_shapes.biomes import BIOMES
from scenes.sort_shapes.scene import scene, slot_path
from scenes.sort_shapes.slots import DROP_BOX
from scenes.test_sort_colors import child, component

DOCUMENTS = sort_shapes.documents()
PREFABS = {**startup.documents(), **DOCUMENTS}
ASSETS = Path(__file__).resolve().parents[2] / "assets"
REACH = 4.4  # the holes stay left of the shelf's column on a 4:3 tablet
RUNS = {"GameSortShapesCityOutro": "run"}  # the animation an outro plays on its skeletons, when not "out"


def expanded(entry):
    """An object with its prefab copies filled in (a prefab kept by hand counts as empty)."""
    if "prefab" not in entry:
        return {**entry, "children": [expanded(c) for c in entry.get("children", [])]}
    root = PREFABS.get(f"prefabs/{entry['prefab']}.json", {"root": {"name": entry["prefab"]}})["root"]
    made = expanded(copy.deepcopy(root))
    made["name"] = entry.get("name", made["name"])
    made["components"] = made.get("components", []) + entry.get("components", [])
    made["children"] = made["children"] + [expanded(c) for c in entry.get("children", [])]
    return made


def roots(document):
    return {o["name"]: expanded(o) for o in document["objects"]}


def find(document, path):
    first, _, rest = path.partition("/")
    root = roots(document).get(first)
    return child(root, rest) if root and rest else root


def overridden(entry, type_name, path=None):
    return next(o for o in entry["overrides"] if o["type"] == type_name and o.get("object") == path)


def walk(document):
    """Every object a scene document writes, at any depth (prefab copies as they are written)."""
    pending = list(document["objects"])
    while pending:
        entry = pending.pop()
        pending.extend(entry.get("children", []))
        yield entry


def scenes():
    for biome in BIOMES:
        yield biome, DOCUMENTS[f"scenes/{biome.scene_name}.json"]


def pieces(document):
    return [o for o in document["objects"] if o.get("prefab") == sort_shapes.items.ITEM]


def nodes(node):
    """Every object of a document's tree (objects, components, overrides, transforms...)."""
    if isinstance(node, dict):
        yield node
        node = list(node.values())
    if isinstance(node, list):
        for value in node:
            yield from nodes(value)


def sprites_named(document):
    """Every sprite and skeleton name a document's components or overrides give."""
    for node in nodes(document):
        for key in ("sprite", "skeletonData"):
            if isinstance(node.get(key), str):
                yield key, node[key]


def hole_at(biome, hole):
    """Where a hole stands in the scene: its place, counted from its holder's middle when it has one."""
    if not biome.holder:
        return hole.at
    x, y = next(o for o in biome.scenery if o["name"] == biome.holder)["transform"]["position"]
    return hole.at[0] + x, hole.at[1] + y


def skeleton_animations(name):
    text = (ASSETS / "skeletons" / f"{name}.json").read_text(encoding="utf-8")
    return set(json.loads("".join(line for line in text.splitlines(True) if not line.startswith("//")))["animations"])


class PiecesAndHolesTest(unittest.TestCase):
    def test_every_piece_belongs_in_the_hole_of_its_shape_and_shows_that_shape(self):
        for biome, document in scenes():
            for entry in pieces(document):
                with self.subTest(scene=biome.scene_name, piece=entry["name"]):
                    dragging = overridden(entry, "BaseDragableObject")
                    shape = dragging["identifier"]
                    self.assertNotIn("objectOnScene", dragging)
                    self.assertEqual(dragging["rightSlot"], slot_path(biome, shape))
                    self.assertIsNotNone(find(document, dragging["rightSlot"]))
                    slot = next(o for o in walk(document) if o["name"] == dragging["rightSlot"].split("/")[-1])
                    self.assertIn(slot.get("prefab"), biome.prefabs)
                    self.assertEqual(overridden(slot, "GameSortShapesSlot")["identifier"], shape)
                    self.assertIn(("sprite", biome.picture(f"{shape}-hole")), set(sprites_named(document)))
                    self.assertEqual(overridden(entry, "SpriteRenderer", "item-1")["sprite"], biome.picture(shape))

    def test_the_holes_stand_clear_of_each_other_and_of_the_shelf(self):
        for biome, _ in scenes():
            for i, a in enumerate(biome.holes):
                ax, ay = hole_at(biome, a)
                with self.subTest(scene=biome.scene_name, hole=a.shape):
                    self.assertGreaterEqual(ax - DROP_BOX[0] / 2, -6.4)
                    self.assertLessEqual(ax + DROP_BOX[0] / 2, REACH)
                    self.assertLessEqual(abs(ay) + DROP_BOX[1] / 2, 4.9)
                    for b in biome.holes[i + 1:]:
                        bx, by = hole_at(biome, b)
                        apart = max(abs(ax - bx) - DROP_BOX[0], abs(ay - by) - DROP_BOX[1])
                        self.assertGreaterEqual(apart, 0, (a.shape, b.shape))

    def test_every_skeleton_that_idles_has_its_idle(self):
        for name, document in DOCUMENTS.items():
            for found in (n for n in nodes(document) if n.get("type") == "SkeletonAnimation" and "animationName" in n):
                with self.subTest(document=name, skeleton=found["skeletonData"]):
                    self.assertIn(found["animationName"], skeleton_animations(found["skeletonData"]))

    def test_every_picture_and_skeleton_named_exists(self):
        art = {path.stem for path in (ASSETS / "art").rglob("*.svg")}
        for name, document in DOCUMENTS.items():
            for key, value in sprites_named(document):
                with self.subTest(document=name, asset=value):
                    if key == "sprite":
                        self.assertIn(value, art)
                    else:
                        self.assertTrue((ASSETS / "skeletons" / f"{value}.json").is_file())


class RoundsTest(unittest.TestCase):
    def test_rounds_must_fit_the_shelf_and_hand_out_every_holes_shape_and_no_other(self):
        biome = BIOMES[0]
        shapes = [hole.shape for hole in biome.holes]
        cases = {
            "a hole without pieces": tuple(tuple(s for s in r if s != shapes[0]) for r in biome.rounds),
            "a piece without a hole": biome.rounds + (("no-such-shape",),),
            "a round too long for the shelf": biome.rounds + ((shapes[0],) * 5,),
            "an empty round": biome.rounds + ((),),
        }
        for case, rounds in cases.items():
            with self.subTest(case=case), self.assertRaises(ValueError):
                scene(dataclasses.replace(biome, rounds=rounds))

    def test_two_holes_of_one_shape_are_refused(self):
        biome = BIOMES[0]
        with self.assertRaises(ValueError):
            scene(dataclasses.replace(biome, holes=biome.holes + (biome.holes[0],)))

    def test_every_piece_is_handed_out_once_and_the_names_count_up_by_shape(self):
        for biome, document in scenes():
            with self.subTest(scene=biome.scene_name):
                game = component(document["objects"][-1], "GameSortShapesGameController")
                handed = [name for rounds in game["itemsForRounds"] for name in rounds["items"]]
                self.assertEqual(sorted(handed), sorted(o["name"] for o in pieces(document)))
                self.assertEqual(len(handed), sum(len(r) for r in biome.rounds))


class OutroTest(unittest.TestCase):
    def test_the_outro_names_objects_and_clips_that_exist(self):
        for biome, document in scenes():
            outro = component(find(document, "Outro"), biome.outro.type)
            self.assertEqual(outro["gameController"], "Game")
            for path in biome.outro.paths():
                with self.subTest(scene=biome.scene_name, path=path):
                    self.assertIsNotNone(find(document, path))
            for clip in biome.outro.sounds.values():
                with self.subTest(scene=biome.scene_name, clip=clip):
                    self.assertTrue((ASSETS / "sounds" / f"{clip}.json").is_file())

    def test_the_outro_never_sits_on_an_actor_it_hides(self):
        for biome, _ in scenes():
            for path in biome.outro.paths():
                with self.subTest(scene=biome.scene_name, path=path):
                    self.assertNotEqual(path.split("/")[0], "Outro")

    def test_what_the_outro_moves_carries_what_it_plays(self):
        carries = {**dict.fromkeys(("skeleton", "skeletons", "skeletonLeft", "skeletonRight"), "SkeletonAnimation"),
                   **dict.fromkeys(("slots", "lights", "lightsShadow"), "SpriteRenderer")}
        for biome, document in scenes():
            played = RUNS.get(biome.outro.type, "out")
            for field, value in biome.outro.objects.items():
                for path in [value] if isinstance(value, str) else value:
                    with self.subTest(scene=biome.scene_name, field=field, path=path):
                        if field not in carries:
                            continue
                        found = component(find(document, path), carries[field])
                        self.assertIsNotNone(found)
                        if carries[field] == "SkeletonAnimation":
                            self.assertIn(played, skeleton_animations(found["skeletonData"]))


class OverridesTest(unittest.TestCase):
    def test_every_override_names_an_object_and_component_its_prefab_has(self):
        copies = [(name, o) for name, d in DOCUMENTS.items() if "objects" in d for o in d["objects"]]
        for document_name, entry in copies:
            for change in entry.get("overrides", []):
                with self.subTest(document=document_name, copy=entry["name"], override=change):
                    made = expanded({k: v for k, v in entry.items() if k != "overrides"})
                    target = child(made, change["object"]) if "object" in change else made
                    self.assertIsNotNone(target)
                    self.assertIsNotNone(component(target, change["type"]))

    def test_names_that_paths_look_up_are_unique_among_their_siblings(self):
        def check(siblings):
            names = [s["name"] for s in siblings]
            self.assertEqual(len(names), len(set(names)), names)
            for sibling in siblings:
                check(sibling["children"])
        for biome, document in scenes():
            with self.subTest(scene=biome.scene_name):
                check(list(roots(document).values()))

if __name__ == "__main__":
    unittest.main()
