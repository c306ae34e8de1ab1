"""Checks of the memory game's documents that a child would otherwise find: the row of slots lies in
view on every screen shape, clear of the grid, whose cells the game lays out from the cell's picture,
and of the back button in the corner; every picture and clip the documents name is one the tools
write.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import re
import unittest
from pathlib import Path

from scenes import memory
from scenes.memory import cell, scene

DOCUMENTS = memory.documents()
ASSETS = Path(__file__).resolve().parents[2] / "assets"
SCREENS = {"16:9": 16 / 9, "19.5:9": 2340 / 1080, "4:3": 4 / 3}  # width over height; 10 units high
BACK_BUTTON = 150 / 108  # the back button's side in world units (150 of 1080 canvas units)
BACK_INSET = 110 / 108   # from the corner to the button's middle
COLUMNS, ROWS, GAP, TOP_ROW_Y = 9, 5, 0.1, 2  # the game's layout: top row at 70 % of 10 units, less 5


def size_of(picture):
    """The width and height in world units of an SVG picture (100 units to one)."""
    text = next(ASSETS.joinpath("art").rglob(f"{picture}.svg")).read_text(encoding="utf-8")
    width, height = (float(re.search(f'{key}="([0-9.]+)"', text).group(1)) for key in ("width", "height"))
    return width / 100, height / 100


def components(entry):
    return {c["type"]: c for c in entry.get("components", [])}


def slots():
    row = next(o for o in DOCUMENTS[f"scenes/{scene.NAME}.json"]["objects"] if o["name"] == scene.SLOTS)
    return [child["transform"]["position"] for child in row["children"]]


class MemorySceneTest(unittest.TestCase):
    def test_the_row_of_ten_slots_is_in_view_below_the_grid_and_clear_of_the_back_button(self):
        w, h = size_of("game-memory-space-slot")
        cell_w, cell_h = size_of(cell.PICTURE)
        positions = slots()
        self.assertEqual(len(positions), 10)
        grid_bottom = TOP_ROW_Y - (ROWS - 1) * (cell_h + GAP) - cell_h / 2
        for x, y in positions:
            self.assertLess(y + h / 2, grid_bottom, "a slot overlaps the grid's bottom row")
            self.assertGreater(y - h / 2, -5, "a slot is cut by the bottom edge")
            for shape, aspect in SCREENS.items():
                half = 5 * aspect
                self.assertLess(abs(x) + w / 2, half, f"a slot is cut by the side on {shape}")
                back_x = -half + BACK_INSET
                clear = abs(x - back_x) > (w + BACK_BUTTON) / 2 or abs(y - (5 - BACK_INSET)) > (h + BACK_BUTTON) / 2
                self.assertTrue(clear, f"a slot lies under the back button on {shape}")
        for shape, aspect in SCREENS.items():
            self.assertLess(COLUMNS * cell_w + (COLUMNS - 1) * GAP, 10 * aspect, f"the grid is cut on {shape}")

    def test_every_picture_and_clip_named_is_written_by_the_tools(self):
        named_pictures, named_clips = set(), set()
        template = DOCUMENTS[f"prefabs/{cell.NAME}.json"]["root"]
        fields = components(template)["GameMemoryItemPrefab"]
        named_pictures.update(fields["coverSprites"] + fields["itemSprites"] + [cell.PICTURE])
        named_clips.update(fields["tapSounds"])
        for entry in DOCUMENTS[f"scenes/{scene.NAME}.json"]["objects"]:
            for child in [entry, *entry.get("children", [])]:
                found = components(child)
                if "GameMemorySlot" in found:
                    named_pictures.update(found["GameMemorySlot"]["slots"])
                if "GameMemoryGrid" in found:
                    named_clips.update(found["GameMemoryGrid"]["coverSounds"] + [found["GameMemoryGrid"]["soundItemAppear"]])
                if "GameMemory" in found:
                    game = found["GameMemory"]
                    named_pictures.update(game["gameMemoryParticles"])
                    named_clips.update(game["gameMemorySounds"] + [game["soundItemFind"], game["soundInsert"]])
        self.assertEqual(len(named_pictures), 1 + 8 * 7)
        for picture in sorted(named_pictures):
            self.assertTrue(any(ASSETS.joinpath("art").rglob(f"{picture}.svg")), picture)
        self.assertNotIn("game-memory-tap-asia", named_clips)  # Asia taps with the Wild West clip
        for clip in sorted(named_clips):
            self.assertTrue(ASSETS.joinpath("sounds", f"{clip}.json").exists(), clip)


if __name__ == "__main__":
    unittest.main()
