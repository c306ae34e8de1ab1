"""Checks of the menus' generated documents that the engine would only catch when a child looks or
taps: the gallery page's icons sit in their grid without touching, every biome has its eight icons
and its background, the card's title sits where the layout puts it, every button is large enough for
a small finger, and the paths the scenes name lead to objects.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import itertools
import unittest

from scenes import menus
from scenes.menus.canvas import PACKS
from scenes.menus.gallery import LEVELS

DOCUMENTS = menus.documents()
SMALLEST_TARGET = 108  # one world unit in canvas units


def component(entry, kind):
    return next((c for c in entry.get("components", []) if c["type"] == kind), None)


def walk(entries, path=""):
    """Every object of a list with its path."""
    for entry in entries:
        here = f"{path}/{entry['name']}" if path else entry["name"]
        yield here, entry
        yield from walk(entry.get("children", []), here)


def rect_box(entry):
    r = component(entry, "RectTransform")
    (x, y), (w, h) = r["anchoredPosition"], r["sizeDelta"]
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


class GalleryPageTest(unittest.TestCase):
    def test_one_icon_a_game_in_a_four_by_two_grid_that_never_touches(self):
        page = DOCUMENTS["prefabs/GalleryPage.json"]["root"]
        icons = [child for child in page["children"] if child["name"] != "plate"]
        self.assertEqual([icon["name"] for icon in icons], list(LEVELS))
        boxes = [rect_box(icon) for icon in icons]
        for a, b in itertools.combinations(boxes, 2):
            gap = max(b[0] - a[2], a[0] - b[2], b[1] - a[3], a[1] - b[3])
            self.assertGreaterEqual(gap, 40, (a, b))
        left, bottom = min(b[0] for b in boxes), min(b[1] for b in boxes)
        right, top = max(b[2] for b in boxes), max(b[3] for b in boxes)
        self.assertEqual((left + right, bottom + top), (0, 0), "the grid is centred on the page")
        self.assertEqual((right - left, top - bottom), (4 * 260 + 3 * 40, 2 * 260 + 40))


class GallerySceneTest(unittest.TestCase):
    def setUp(self):
        self.objects = dict(walk(DOCUMENTS["scenes/Gallery.json"]["objects"]))
        self.gallery = component(self.objects["Gallery"], "GalleryScroll")

    def test_every_biome_has_its_eight_icons_and_a_background_that_exists(self):
        expected = {f"gallery-icon-{pack}-{level}" for pack in PACKS for level in LEVELS}
        self.assertEqual(set(self.gallery["iconsForGallery"]), expected)
        self.assertEqual(len(self.gallery["iconsForGallery"]), 64)
        for pack in PACKS:
            field = "bg" + "".join(word.title() for word in pack.split("-"))
            background = self.objects[self.gallery[field]]
            self.assertEqual(component(background, "SpriteRenderer")["sprite"], f"{pack}-background")
            self.assertEqual(component(background, "SpriteRenderer")["sortingLayerName"], "Background")

    def test_the_back_button_returns_to_the_main_menu(self):
        back = self.objects["Gallery/BackButton"]
        self.assertEqual(back["prefab"], "BackButton")
        self.assertEqual(back["overrides"], [{"type": "BackButtonPrefab", "sceneToReturn": "MainMenu"}])


class MainMenuTest(unittest.TestCase):
    def test_the_title_sits_above_the_picture_at_the_top_of_the_card(self):
        card = dict(walk([DOCUMENTS["prefabs/MenuItem.json"]["root"]]))
        self.assertEqual(component(card["MenuItem"], "RectTransform")["sizeDelta"], [620, 820])
        title_rect = component(card["MenuItem/content/title-rect"], "RectTransform")
        self.assertEqual(title_rect["anchoredPosition"], [0, 300])
        self.assertEqual(component(card["MenuItem/content/title-rect/title"], "RectTransform")["sizeDelta"], [560, 140])
        self.assertIsNotNone(component(card["MenuItem/content/title-rect/title"], "Localize"))

    def test_the_paths_the_menu_names_lead_to_objects_and_buttons_are_large_enough(self):
        objects = dict(walk(DOCUMENTS["scenes/MainMenu.json"]["objects"]))
        menu = component(objects["MainMenu"], "MainMenu")
        voice = component(objects["MainMenu"], "MenuItemPlaySound")
        for path in (menu["parentButton"], voice["audioSource"], voice["eventSystems"]):
            self.assertIn(path, objects)
        for path, entry in objects.items():
            if component(entry, "Button"):
                width, height = component(entry, "RectTransform")["sizeDelta"]
                self.assertGreaterEqual(min(width, height), SMALLEST_TARGET, path)


if __name__ == "__main__":
    unittest.main()
