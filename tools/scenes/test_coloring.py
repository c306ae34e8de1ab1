"""Checks of the colouring game's documents that a child would otherwise find: every part can be
coloured with a pot of its own pack, a tap lands on the part drawn under the finger, the finished
picture's skeleton draws each part exactly where its white picture was, and nothing a child taps
hides under the preview, the pots or the back button on any of the three screen shapes.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import json
import re
import unittest
from pathlib import Path

from scenes import coloring
from scenes.coloring import art, scene

DOCUMENTS = coloring.documents()
ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art" / "coloring"
SCREENS = {"16:9": 16 / 9, "19.5:9": 2340 / 1080, "4:3": 4 / 3}  # width over height; 10 units high
POT_HALF = 0.65        # half the pot's collider
BACK_BUTTON = 150 / 108  # the back button's side in world units (150 of 1080 canvas units)
BACK_INSET = 110 / 108


def template(pack):
    return DOCUMENTS[f"prefabs/coloring-game-{pack}-image.json"]["root"]


def component(entry, type_name):
    return next((c for c in entry.get("components", []) if c["type"] == type_name), None)


def parts(pack):
    """The children of the template that are colourable parts: a polygon collider and a first child
    with the target colour."""
    return [c for c in template(pack)["children"] if component(c, "PolygonCollider2D")]


def colour_of(part):
    return component(part["children"][0], "ImageColorList")["imageColor"]


def svg(name, pack):
    return (ART / pack / f"{name}.svg").read_text()


def view_box(text):
    x, y, w, h = map(float, re.search(r'viewBox="([^"]+)"', text).group(1).split())
    return x, y, w, h


def path_points(d):
    """The corners of an "M x y L x y ... Z" outline."""
    numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(numbers[::2], numbers[1::2]))


def inside(point, polygon):
    return art._package().shapes.inside(point, polygon)


def edge_distance(point, polygon):
    x, y = point
    best = float("inf")
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, ((x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2) ** 0.5)
    return best


def world_collider(part):
    """The part's collider in the picture's world frame (y up)."""
    px, py = part["transform"]["position"]
    return [(px + x, py + y) for x, y in component(part, "PolygonCollider2D")["points"]]


def white_shape(part, pack):
    """The outline of the part's white picture, in the picture's world frame."""
    d = re.search(r'd="([^"]+)"', svg(component(part, "SpriteRenderer")["sprite"], pack)).group(1)
    return [(x / 100, -y / 100) for x, y in path_points(d)]


def skeleton(pack):
    text = (ASSETS / "skeletons" / "coloring" / pack / "final.json").read_text()
    return json.loads("".join(line for line in text.splitlines(True) if not line.startswith("//")))


class PartsTest(unittest.TestCase):
    def test_every_part_has_a_collider_and_a_colour_of_its_own_pack_and_a_picture_has_at_most_six(self):
        table = art._package().table
        for picture in art.pictures():
            pack = picture.pack
            with self.subTest(pack=pack):
                made = parts(pack)
                self.assertTrue(8 <= len(made) <= 14, len(made))
                for part in made:
                    self.assertGreaterEqual(len(component(part, "PolygonCollider2D")["points"]), 3, part["name"])
                    self.assertIn(colour_of(part), table.of_pack(pack), part["name"])
                self.assertLessEqual(len({colour_of(part) for part in made}), 6)

    def test_what_the_game_tints_is_drawn_in_plain_white(self):
        paints = [(ART / "coloring-pot-paint.svg").read_text()]
        for picture in art.pictures():
            paints += [svg(component(part, "SpriteRenderer")["sprite"], picture.pack) for part in parts(picture.pack)]
        for text in paints:
            self.assertEqual(set(re.findall(r'fill="([^"]+)"', text)), {"#ffffff"}, text[:120])

    def test_names_are_unique_among_the_pictures_children_and_sprites_across_the_art(self):
        stems = [path.stem for path in (ASSETS / "art").rglob("*.svg")]
        self.assertEqual(sorted(stem for stem in set(stems) if stems.count(stem) > 1), [])
        for picture in art.pictures():
            with self.subTest(pack=picture.pack):
                names = [c["name"] for c in template(picture.pack)["children"]]
                self.assertEqual(len(names), len(set(names)), names)
                self.assertLessEqual({"bg", "outline", "skeleton"}, set(names))

    def test_a_tap_lands_on_the_part_drawn_under_the_finger_and_the_hint_inside_it(self):
        for picture in art.pictures():
            pack = picture.pack
            made = parts(pack)
            shapes = [white_shape(part, pack) for part in made]
            colliders = [world_collider(part) for part in made]
            boxes = [(min(x for x, _ in shape) - 0.06, min(y for _, y in shape) - 0.06,
                      max(x for x, _ in shape) + 0.06, max(y for _, y in shape) + 0.06) for shape in shapes]
            with self.subTest(pack=pack):
                for part, collider in zip(made, colliders):
                    self.assertTrue(inside(tuple(part["transform"]["position"]), collider), part["name"])
                for gx in range(-40, 41):
                    for gy in range(-38, 39):
                        point = (gx / 10 + 0.013, gy / 10 + 0.017)
                        near = [i for i, (left, bottom, right, top) in enumerate(boxes)
                                if left <= point[0] <= right and bottom <= point[1] <= top]
                        if any(edge_distance(point, shapes[i]) < 0.06 for i in near):
                            continue  # a finger on a line may take either side
                        drawn = [i for i in near if inside(point, shapes[i])]
                        hit = [i for i, collider in enumerate(colliders) if inside(point, collider)]
                        self.assertEqual(hit, drawn[-1:], f"at {point}: drawn {drawn}, hit {hit}")

    def test_the_skeleton_draws_each_part_in_the_place_of_its_white_picture_in_its_colour(self):
        table = art._package().table
        for picture in art.pictures():
            pack = picture.pack
            document = skeleton(pack)
            bones = {bone["name"]: bone for bone in document["bones"]}

            def at(name):
                bone = bones[name]
                self.assertFalse({"rotation", "scale"} & set(bone), name)
                x, y = bone.get("position", [0, 0])
                if "parent" not in bone:
                    return x, y
                px, py = at(bone["parent"])
                return px + x, py + y

            slots = {}
            for slot in document["slots"]:
                text = svg(slot["image"], pack)
                x, y, w, h = view_box(text)
                bx, by = at(slot["bone"])
                ox, oy = slot.get("offset", [0, 0])
                with self.subTest(pack=pack, slot=slot["name"]):
                    self.assertAlmostEqual(bx + ox, (x + w / 2) / 100, delta=0.002)
                    self.assertAlmostEqual(by + oy, -(y + h / 2) / 100, delta=0.002)
                slots[slot["name"]] = text
            for part in parts(pack):
                with self.subTest(pack=pack, part=part["name"]):
                    text = svg(component(part, "SpriteRenderer")["sprite"], pack)
                    x, y, w, h = view_box(text)
                    px, py = part["transform"]["position"]
                    self.assertAlmostEqual(px, (x + w / 2) / 100, delta=0.002)
                    self.assertAlmostEqual(py, -(y + h / 2) / 100, delta=0.002)
                    d = re.search(r'd="([^"]+)"', text).group(1)
                    drawing = [name for name, slot_text in slots.items() if f'd="{d}"' in slot_text]
                    self.assertEqual(len(drawing), 1, f"slots drawing it: {drawing}")
                    paint = "#" + "".join(f"{round(c * 255):02x}" for c in table.COLOURS[colour_of(part)])
                    self.assertIn(f'd="{d}" fill="{paint}"', slots[drawing[0]])


class PotTest(unittest.TestCase):
    def test_the_pot_lists_a_drawn_mark_for_every_colour_a_part_takes(self):
        pot = DOCUMENTS["prefabs/GameColoringPalette.json"]["root"]
        marks = component(pot, "GameColoringPalette")["marks"]
        wanted = {f"coloring-mark-{colour_of(part)}" for picture in art.pictures() for part in parts(picture.pack)}
        self.assertEqual(set(marks), wanted)
        for name in marks:
            self.assertTrue((ART / "marks" / f"{name}.svg").exists(), name)
        self.assertIn("mark", [child["name"] for child in pot["children"]])


class LayoutTest(unittest.TestCase):
    def rects(self, aspect):
        """The preview's box, the back button's and the pot column's left edge on one screen shape."""
        half = 5 * aspect
        shelf = component(next(o for o in DOCUMENTS[f"scenes/{scene.NAME}.json"]["objects"]
                               if o["name"] == scene.SHELF), "GameShelfRight")
        self.assertIsNotNone(shelf)
        pot = art.pot()
        column = half - pot.RAIL / 200 - ((pot.BOARD - pot.RAIL) / 100 if aspect > 2 else 0)
        px, py = scene.PREVIEW_AT
        s = scene.PREVIEW_SIZE / 2
        back = (-half + BACK_INSET - BACK_BUTTON / 2, 5 - BACK_INSET - BACK_BUTTON / 2,
                -half + BACK_INSET + BACK_BUTTON / 2, 5 - BACK_INSET + BACK_BUTTON / 2)
        return (px - s, py - s, px + s, py + s), back, column - POT_HALF

    def test_the_preview_leaves_the_pots_and_the_back_button_free_and_stays_on_the_screen(self):
        for name, aspect in SCREENS.items():
            with self.subTest(screen=name):
                preview, back, pots = self.rects(aspect)
                self.assertLess(preview[2], pots)
                self.assertTrue(preview[0] > back[2] or preview[1] > back[3])
                self.assertLessEqual(preview[3], 5)

    def test_no_part_hides_under_the_preview_or_the_back_button_or_beyond_the_pots(self):
        for picture in art.pictures():
            for part in parts(picture.pack):
                points = [(x + scene.PICTURE_AT[0], y + scene.PICTURE_AT[1]) for x, y in world_collider(part)]
                for name, aspect in SCREENS.items():
                    with self.subTest(pack=picture.pack, part=part["name"], screen=name):
                        preview, back, pots = self.rects(aspect)
                        for box in (preview, back):
                            corners = [(box[0], box[1]), (box[2], box[1]), (box[2], box[3]), (box[0], box[3]),
                                       ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)]
                            self.assertFalse(any(box[0] < x < box[2] and box[1] < y < box[3] for x, y in points))
                            self.assertFalse(any(inside(corner, points) for corner in corners))
                        self.assertTrue(all(x < pots and -5 * aspect < x and -5 < y < 5 for x, y in points))

    def test_six_pots_fit_the_column(self):
        pot = art.pot()
        self.assertLessEqual(6 * pot.POT / 100 + 5 * 0.1, 10)


if __name__ == "__main__":
    unittest.main()
