"""The shape game's pictures where a biome's drawing depends on its shapes."""

import unittest

from asia import sort_shapes as asia
from common.shapes import outline


class AsiaShuttersTest(unittest.TestCase):
    def test_every_asia_window_reaches_the_hinges_its_shutters_turn_on(self):
        for shape in asia.PAINT:
            with self.subTest(shape=shape):
                xs = [x for x, _ in outline(shape)]
                self.assertAlmostEqual(min(xs), -0.5, delta=0.01)
                self.assertAlmostEqual(max(xs), 0.5, delta=0.01)


if __name__ == "__main__":
    unittest.main()
