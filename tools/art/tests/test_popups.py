"""The popups' pictures: every contracted name at its contracted size, the numerals as drawn paths."""

import unittest
import xml.etree.ElementTree as ElementTree

import popups

SIZES = {
    "quit-popup-panel": (1000, 620), "quit-popup-accept": (200, 200), "quit-popup-decline": (200, 200),
    "gate-panel": (1100, 800), "gate-plus": (90, 90), "gate-equals": (90, 90), "gate-answer-cell": (120, 160),
    "gate-cursor": (12, 120), "gate-key": (130, 130), "gate-close": (120, 120),
    **{f"gate-digit-{n}": (100, 140) for n in range(10)},
}
SVG = "{http://www.w3.org/2000/svg}"


class PopupPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {name: ElementTree.fromstring(text) for name, text in popups.pictures().items()}

    def test_every_picture_has_its_size_and_no_text(self):
        self.assertEqual(set(self.pictures), set(SIZES))
        for name, (width, height) in SIZES.items():
            with self.subTest(name=name):
                root = self.pictures[name]
                self.assertEqual((root.get("width"), root.get("height")), (str(width), str(height)))
                self.assertEqual(root.get("viewBox"), f"0 0 {width} {height}")
                self.assertEqual(root.findall(f".//{SVG}text"), [])

    def test_the_ten_numerals_are_ten_different_drawings(self):
        drawings = {ElementTree.tostring(self.pictures[f"gate-digit-{n}"]) for n in range(10)}
        self.assertEqual(len(drawings), 10)


if __name__ == "__main__":
    unittest.main()
