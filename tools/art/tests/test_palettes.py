"""Every biome's sorting colours: each has its own mark, and shades that go the right way."""

import importlib
import importlib.util
import unittest

from common.marks import MARK_OF
from generate import BIOMES


def luminance(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def palettes():
    """The palette of every package that sorts colours (the screens around the games have none)."""
    return {biome: importlib.import_module(f"{biome}.palette") for biome in BIOMES
            if importlib.util.find_spec(f"{biome}.palette")}


class MarkTableTest(unittest.TestCase):
    def test_every_sorting_colour_of_every_biome_has_a_mark(self):
        for biome, palette in palettes().items():
            with self.subTest(biome=biome):
                self.assertLessEqual(set(palette.COLOURS), set(MARK_OF))

    def test_no_two_colours_share_a_mark(self):
        self.assertEqual(len(set(MARK_OF.values())), len(MARK_OF))


class ShadesTest(unittest.TestCase):
    def test_shadow_and_deep_are_darker_and_highlights_lighter_than_the_base(self):
        for biome, palette in palettes().items():
            for colour, shades in palette.COLOURS.items():
                with self.subTest(biome=biome, colour=colour):
                    base = luminance(shades.base)
                    self.assertLess(luminance(shades.shadow), base)
                    self.assertGreater(luminance(shades.light), base)
                    if shades.deep:
                        self.assertLess(luminance(shades.deep), luminance(shades.shadow))
                    if shades.pale:
                        self.assertGreater(luminance(shades.pale), luminance(shades.light))


class PackagesTest(unittest.TestCase):
    def test_modules_of_the_same_name_in_two_biomes_stay_apart(self):
        arctic, city = importlib.import_module("arctic.palette"), importlib.import_module("city.palette")
        self.assertIsNot(arctic, city)
        self.assertNotEqual(arctic.COLOURS["red"], city.COLOURS["red"])
        self.assertEqual(set(city.COLOURS), {"red", "yellow", "green"})
        self.assertEqual(set(arctic.COLOURS), {"red", "yellow", "purple"})


if __name__ == "__main__":
    unittest.main()
