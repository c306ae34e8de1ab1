"""The puzzle pictures: the quarters tile the whole picture exactly, and the living picture's skeleton
stands where the assembled quarters stand, naming pictures that exist and keying bones it has."""

import re
import unittest

import puzzles
from common.files import CHECKOUT
from puzzles import picture

VIEW = re.compile(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"')


def view_of(text):
    return tuple(float(v) for v in VIEW.search(text).groups())


class PuzzlePicturesTest(unittest.TestCase):
    def test_every_pack_has_three_pictures_whose_quarters_tile_the_whole(self):
        packs = {}
        for made in puzzles.all_pictures():
            packs.setdefault(made.pack, []).append(made.number)
            with self.subTest(picture=made.name):
                texts = picture.pictures(made)
                x, y, w, h = view_of(texts[f"{made.name}-main"])
                quarters = {corner: view_of(texts[f"{made.name}-{corner}"]) for corner in picture.QUARTERS}
                self.assertEqual(quarters["top-left"], (x, y, w / 2, h / 2))
                self.assertEqual(quarters["top-right"], (x + w / 2, y, w / 2, h / 2))
                self.assertEqual(quarters["bottom-left"], (x, y + h / 2, w / 2, h / 2))
                self.assertEqual(quarters["bottom-right"], (x + w / 2, y + h / 2, w / 2, h / 2))
        self.assertEqual(packs, {pack: [1, 2, 3] for pack in
                                 ("arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild-west")})

    def test_the_living_picture_is_centred_on_the_frame_and_names_pictures_and_bones_that_exist(self):
        art = CHECKOUT / "assets" / "art"
        shipped = {path.stem for path in art.rglob("*.svg")}
        for made in puzzles.all_pictures():
            with self.subTest(picture=made.name):
                document = picture.skeleton(made)
                cx, cy = picture.CENTRE
                self.assertEqual(document["bones"][0]["position"], [round(-cx / 100, 4), round(cy / 100, 4)])
                bones = {bone["name"] for bone in document["bones"]}
                self.assertLessEqual(set(document["animations"]["out"]["bones"]), bones)
                images = {slot["image"] for slot in document["slots"]}
                self.assertLessEqual(images, shipped | set(picture.pictures(made)))
                names = [slot["name"] for slot in document["slots"]]
                self.assertEqual(len(names), len(set(names)))


if __name__ == "__main__":
    unittest.main()
