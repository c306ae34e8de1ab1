"""Checks of the puzzles game's documents that a child would otherwise find: on every screen shape
each start place shows its whole quarter, clear of the board, of the other places and of the back
button; the quarters wait outside the view; the board lists every picture and living picture the art
draws.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import unittest
from pathlib import Path

from scenes import puzzles
from scenes.puzzles import art, board

DOCUMENTS = puzzles.documents()
ASSETS = Path(__file__).resolve().parents[2] / "assets"
SCREENS = {"16:9": 16 / 9, "19.5:9": 2340 / 1080, "4:3": 4 / 3}  # width over height; 10 units high
BACK_BUTTON = 150 / 108  # the back button's side in world units (150 of 1080 canvas units)
BACK_INSET = 110 / 108


def box(cx, cy, w, h):
    return (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def root():
    return DOCUMENTS[f"prefabs/{board.NAME}.json"]["root"]


class PuzzlesDocumentsTest(unittest.TestCase):
    def test_every_start_place_shows_its_whole_quarter_clear_of_the_board_and_the_back_button(self):
        w, h = art.quarter_size()
        places = [box(x, y, w, h) for x, y in board.places()]
        guide = box(0, 0, 2 * w, 2 * h)
        for name, aspect in SCREENS.items():
            half = 5 * aspect
            back = box(-half + BACK_INSET, 5 - BACK_INSET, BACK_BUTTON, BACK_BUTTON)
            for n, place in enumerate(places, start=1):
                with self.subTest(screen=name, place=n):
                    self.assertTrue(-half <= place[0] and place[2] <= half and -5 <= place[1] and place[3] <= 5)
                    self.assertFalse(overlap(place, guide))
                    self.assertFalse(overlap(place, back))
                    self.assertFalse(any(overlap(place, other) for other in places if other is not place))

    def test_the_quarters_wait_outside_the_view_of_every_screen(self):
        w, h = art.quarter_size()
        widest = 5 * max(SCREENS.values())
        for child in root()["children"]:
            if child["name"].startswith("part-"):
                x, y = child["transform"]["position"]
                with self.subTest(part=child["name"]):
                    self.assertTrue(abs(x) - w / 2 > widest or abs(y) - h / 2 > 5)

    def test_the_board_lists_every_picture_and_living_picture_there_is(self):
        prefab = next(c for c in root()["components"] if c["type"] == "GamePuzzlesPrefab")
        for picture in art.pictures():
            with self.subTest(picture=picture.name):
                for part in ("main", *art.corners()):
                    name = f"{picture.name}-{part}"
                    self.assertIn(name, prefab["puzzlesImages"])
                    self.assertTrue((ASSETS / "art" / "puzzles" / picture.pack / f"{name}.svg").is_file())
                self.assertIn(f"{picture.skeleton_name}_SkeletonData", prefab["skeletons"])
                self.assertTrue((ASSETS / "skeletons" / f"{picture.skeleton_name}.json").is_file())


if __name__ == "__main__":
    unittest.main()
