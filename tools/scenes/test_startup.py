"""Checks of the start-up scene and the back button that the engine would only show on screen: the
back button sits above a game and below its reward popup in every sorting scene, leads to the
gallery there and has the back key's handler beside it; the intro's skip button is the one its
controller listens to.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import json
import unittest
from pathlib import Path

from scenes import sort_colors, startup

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# The sorting layers of a game scene, in drawing order.
LAYERS = ("Background", "Default", "Shelf", "Hint", "Drag", "Top")
DOCUMENTS = startup.documents()


def component(entry, kind):
    return next((c for c in entry.get("components", []) if c["type"] == kind), None)


def named(entries, name):
    return next(e for e in entries if e["name"] == name)


def path(entries, object_path):
    first, *rest = object_path.split("/")
    found = named(entries, first)
    for step in rest:
        found = named(found.get("children", []), step)
    return found


def committed_prefab(name):
    return json.loads((ASSETS / "prefabs" / f"{name}.json").read_text(encoding="utf-8"))["root"]


class BackButtonTest(unittest.TestCase):
    def test_the_prefab_is_a_top_left_button_that_returns_to_the_gallery_and_answers_the_back_key(self):
        root = DOCUMENTS["prefabs/BackButton.json"]["root"]
        rect = component(root, "RectTransform")
        self.assertEqual((rect["anchorMin"], rect["anchorMax"]), ([0, 1], [0, 1]))
        self.assertEqual(rect["anchoredPosition"], [110, -110])
        self.assertEqual(rect["sizeDelta"], [150, 150])
        self.assertEqual(component(root, "Image")["sprite"], "back-button")
        self.assertIsNotNone(component(root, "Button"))
        self.assertEqual(component(root, "BackButtonPrefab")["sceneToReturn"], "Gallery")
        self.assertIsNotNone(component(root, "EscapeFunction"))

    def test_every_sorting_scene_has_it_between_the_game_and_the_reward_popup(self):
        # Drawn among the sprites above the shelf's items, below a dragged item, the hint's finger
        # and the reward's shade and balloons ("Drag", "Top"); the popup is an overlay above it all.
        self.assertEqual(component(committed_prefab("EndPopup"), "Canvas")["renderMode"], "ScreenSpaceOverlay")
        shade = committed_prefab("EndBalloons")["children"][0]
        self.assertEqual(component(shade, "SpriteRenderer")["sortingLayerName"], "Top")
        for name, document in sort_colors.documents().items():
            if not name.startswith("scenes/"):
                continue
            with self.subTest(scene=name):
                objects = document["objects"]
                canvas = named(objects, "BackButtonCanvas")
                drawn = component(canvas, "Canvas")
                self.assertEqual(drawn["renderMode"], "ScreenSpaceCamera")
                self.assertGreater(LAYERS.index(drawn["sortingLayerName"]), LAYERS.index("Shelf"))
                self.assertLess(LAYERS.index(drawn["sortingLayerName"]), LAYERS.index("Drag"))
                button = named(canvas["children"], "BackButton")
                self.assertEqual(button["prefab"], "BackButton")
                self.assertEqual(button["overrides"][0]["sceneToReturn"], "Gallery")
                self.assertEqual(named(objects, "EscapeButtonClickHandler")["prefab"], "EscapeButtonClickHandler")


class StartUpTest(unittest.TestCase):
    def test_the_intro_listens_to_the_skip_button_at_the_bottom_right(self):
        objects = DOCUMENTS["scenes/StartUp.json"]["objects"]
        intro = component(named(objects, "Intro"), "QuilloryApp::IntroScene")
        skip = path(objects, intro["skipButton"])
        self.assertIsNotNone(component(skip, "Button"))
        rect = component(skip, "RectTransform")
        self.assertEqual((rect["anchorMin"], rect["anchoredPosition"], rect["sizeDelta"]),
                         ([1, 0], [-120, 120], [170, 170]))
        self.assertEqual(component(skip, "Image")["sprite"], "intro-skip")

    def test_the_intro_has_its_music_and_leads_to_the_main_menu(self):
        intro = component(named(DOCUMENTS["scenes/StartUp.json"]["objects"], "Intro"), "QuilloryApp::IntroScene")
        self.assertIn("bg", intro["audioFiles"])
        self.assertEqual(intro["sceneToLoad"], "MainMenu")


if __name__ == "__main__":
    unittest.main()
