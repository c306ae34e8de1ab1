import json
import struct
import unittest
import zlib

from shelf import catalogue
from shelf.raster import Canvas


class ShelfCatalogueTest(unittest.TestCase):
    def test_every_app_names_its_pictures_by_its_id_and_an_https_page(self):
        apps = catalogue.content()["apps"]
        self.assertEqual(len({app["bundleId"] for app in apps}), len(apps))
        for app in apps:
            self.assertEqual(app["icon"], app["bundleId"] + "-icon.png")
            self.assertEqual(app["banner"], app["bundleId"] + "-banner.png")
            self.assertTrue(app["url"].startswith("https://"))
            self.assertIn(app["bundleId"], catalogue.MOTIFS)
        self.assertIn("com.zarvino.quillory", {app["bundleId"] for app in apps})
        json.dumps(catalogue.content())

    def test_a_painted_picture_is_a_png_of_its_size_whose_pixels_inflate_whole(self):
        canvas = Canvas(5, 3, "#ff0000")
        canvas.circle(2.5, 1.5, 1, "#0000ff")
        data = canvas.png()
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        width, height = struct.unpack(">II", data[16:24])
        self.assertEqual((width, height), (5, 3))
        idat = data.index(b"IDAT")
        length = struct.unpack(">I", data[idat - 4:idat])[0]
        rows = zlib.decompress(data[idat + 4:idat + 4 + length])
        self.assertEqual(len(rows), 3 * (1 + 5 * 4))
        self.assertEqual(rows[1:5], bytes((255, 0, 0, 255)))      # a corner keeps the background
        middle = 21 + 1 + 2 * 4  # row 1 (after its filter byte), pixel 2
        self.assertEqual(rows[middle:middle + 4], bytes((0, 0, 255, 255)))
        self.assertEqual(canvas.png(), data)


if __name__ == "__main__":
    unittest.main()
