"""The frames of the jungle, sea, space and Wild West shape games: each biome's pieces are four or five
of the eight shapes, every piece has its hole on the frame, and the holes sit apart from each other
and inside the frame's picture."""

import itertools
import math
import unittest
import xml.etree.ElementTree as ElementTree

import jungle.sort_shapes
import sea.sort_shapes
import space.sort_shapes
import wild_west.sort_shapes
from common.house import OUTLINE
from common.pieces import HOLE_ROOM, PIECE
from common.shapes import SHAPES

FRAMES = {
    "jungle": (jungle.sort_shapes, jungle.sort_shapes.trunk),
    "sea": (sea.sort_shapes, sea.sort_shapes.chest),
    "space": (space.sort_shapes, space.sort_shapes.rocket),
    "wild-west": (wild_west.sort_shapes, wild_west.sort_shapes.wagon),
}


def size(svg):
    root = ElementTree.fromstring(svg)
    return float(root.get("width")), float(root.get("height"))


class ShapeFramesTest(unittest.TestCase):
    def test_every_biome_sorts_four_or_five_shapes_and_has_a_hole_for_each(self):
        for pack, (module, _) in FRAMES.items():
            with self.subTest(pack=pack):
                self.assertIn(len(module.PIECES), (4, 5))
                self.assertLessEqual(set(module.PIECES), set(SHAPES))
                self.assertEqual(set(module.HOLES), set(module.PIECES))

    def test_holes_stay_apart_and_inside_their_frame(self):
        for pack, (module, frame) in FRAMES.items():
            width, height = size(frame())
            rim = PIECE * HOLE_ROOM * 1.16 / 2 + OUTLINE
            for shape, (x, y) in module.HOLES.items():
                with self.subTest(pack=pack, shape=shape):
                    self.assertLessEqual(abs(x) + rim, width / 2)
                    self.assertLessEqual(abs(y) + rim, height / 2)
            for (a, pa), (b, pb) in itertools.combinations(module.HOLES.items(), 2):
                with self.subTest(pack=pack, holes=(a, b)):
                    self.assertGreater(math.dist(pa, pb), 2 * rim)


if __name__ == "__main__":
    unittest.main()
