"""The gallery's icons: one of the contracted size for every biome and game, each biome in its own
colour, each game with the same mark in every biome, and the recolouring the pictures rely on."""

import re
import unittest
import xml.etree.ElementTree as ElementTree

import gallery
from common.house import PLUM, WHITE
from gallery.heroes import hero
from gallery.packs import PACKS
from gallery.recolour import paper, thickened, uncoloured
from gallery.symbols import level_badge
from gallery.things import thing

PACK_NAMES = ["arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild-west"]
LEVEL_NAMES = ["coloring", "memory", "puzzles", "sort-amount", "sort-colors", "sort-shapes", "sort-sizes",
               "sort-types"]


def lightness(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return (max(r, g, b) + min(r, g, b)) / 2


class IconsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.icons = gallery.icons()

    def test_every_biome_and_game_has_a_260_square_icon(self):
        expected = {f"gallery-icon-{pack}-{level}" for pack in PACK_NAMES for level in LEVEL_NAMES}
        self.assertEqual(set(self.icons), expected)
        for name, text in self.icons.items():
            with self.subTest(name=name):
                root = ElementTree.fromstring(text)
                self.assertEqual((root.get("width"), root.get("height"), root.get("viewBox")),
                                 ("260", "260", "0 0 260 260"))
                self.assertEqual(root.findall(".//{http://www.w3.org/2000/svg}text"), [])

    def test_every_biome_tile_has_its_own_colour(self):
        bases = [pack.tile.base for pack in PACKS]
        self.assertEqual(len(set(bases)), len(bases))

    def test_a_game_wears_the_same_mark_in_every_biome_and_another_than_every_other_game(self):
        for level in LEVEL_NAMES:
            badge = "\n".join(level_badge(level))
            for pack in PACK_NAMES:
                with self.subTest(level=level, pack=pack):
                    self.assertTrue(self.icons[f"gallery-icon-{pack}-{level}"].endswith(badge + "\n</svg>\n"))
        self.assertEqual(len({"".join(level_badge(level)) for level in LEVEL_NAMES}), len(LEVEL_NAMES))


class ThingsTest(unittest.TestCase):
    def test_every_thing_a_picture_shows_is_drawn_in_every_sorting_colour(self):
        for pack in PACKS:
            kinds = {pack.thing[0], *pack.kinds}
            self.assertEqual(len(set(pack.kinds)), 2, pack.name)
            self.assertIn(pack.thing[1], pack.colours)
            for kind in kinds:
                for colour in pack.colours:
                    with self.subTest(pack=pack.name, kind=kind, colour=colour):
                        elements = thing(pack.name, kind, colour)
                        self.assertTrue(elements)
                        ElementTree.fromstring(f'<g xmlns="http://www.w3.org/2000/svg">{"".join(elements)}</g>')


    def test_every_biome_has_its_menu_hero(self):
        for pack in PACKS:
            with self.subTest(pack=pack.name):
                elements, (x, y, w, h) = hero(pack.name)
                self.assertTrue(elements)
                self.assertGreater(min(w, h), 0)


class RecolourTest(unittest.TestCase):
    def test_paper_keeps_the_outline_and_turns_colours_pale_keeping_their_order(self):
        self.assertEqual(paper(PLUM), PLUM)
        self.assertEqual(paper(WHITE), WHITE)
        dark, bright = paper("#a93538"), paper("#ee8c84")
        self.assertGreater(lightness(dark), 0.8)
        self.assertLessEqual(lightness(dark), lightness(bright))

    def test_uncoloured_changes_fills_strokes_and_stops_but_not_the_plum(self):
        elements = ['<path d="M0 0" fill="#d64747" stroke="#3b2d4f"/>', '<stop offset="0" stop-color="#08b2ab"/>',
                    '<path d="M0 0" fill="none" stroke="#a93538"/>']
        colours = re.findall(r'#[0-9a-f]{6}', "".join(uncoloured(elements)))
        self.assertEqual(colours[1], PLUM)
        for colour in colours[:1] + colours[2:]:
            self.assertGreater(lightness(colour), 0.8)

    def test_thickened_widens_the_plum_lines_only(self):
        lines = ['<path stroke="#3b2d4f" stroke-width="6"/><circle stroke="#3b2d4f" stroke-width="2.5"/>',
                 '<path stroke="#ffffff" stroke-width="6"/>', '<circle stroke="#3b2d4f" stroke-width="22"/>']
        self.assertEqual(thickened(lines, 2),
                         ['<path stroke="#3b2d4f" stroke-width="12"/><circle stroke="#3b2d4f" stroke-width="5"/>',
                          lines[1], lines[2]])


if __name__ == "__main__":
    unittest.main()
