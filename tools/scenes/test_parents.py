"""The parents' page's scene and words: every word it shows has an English text, the broken lines
fit the page, and every path its components name leads to an object of the scene."""

import unittest

from scenes import parents
from scenes.parents import texts


def objects(node, prefix=""):
    """Every object of a tree by its path."""
    path = f"{prefix}/{node['name']}" if prefix else node["name"]
    yield path, node
    for child in node.get("children", []):
        yield from objects(child, path)


class ParentsPageTest(unittest.TestCase):
    def setUp(self):
        self.scene = parents.scene()
        self.paths = dict(pair for root in self.scene["objects"] for pair in objects(root))

    def components(self, kind):
        return [c for node in self.paths.values() for c in node.get("components", []) if c["type"] == kind]

    def test_every_word_shown_has_an_english_text(self):
        terms = {c["term"] for c in self.components("ParentsPageText")}
        self.assertTrue(terms)
        self.assertEqual(terms - set(texts.ENGLISH), set())

    def test_translations_name_only_keys_english_has(self):
        for code, record in texts.TRANSLATIONS.items():
            self.assertEqual(set(record) - set(texts.ENGLISH), set(), code)

    def test_broken_lines_fit_the_page(self):
        for code, record in texts.rows().items():
            for key in texts.LONG_KEYS:
                for line in record.get(key, "").split("\n"):
                    self.assertLessEqual(sum(texts.columns(c) for c in line), texts.COLUMNS, f"{code} {key}: {line}")

    def test_wrapping_breaks_at_spaces_and_between_wide_characters(self):
        self.assertEqual(texts.wrap("one two three", 8), "one two\nthree")
        self.assertEqual(texts.wrap("あいうえ。お", 10), "あいうえ。\nお")
        self.assertEqual(texts.wrap("あいうえ。お", 8), "あいう\nえ。お")  # "。" stays with its character

    def test_every_path_the_components_name_is_an_object_of_the_scene(self):
        fields = [value for kind in ("ParentalPageMenu", "SettingsController", "CollapsableMenu", "ButtonSwitcher",
                                     "ForParentsController")
                  for c in self.components(kind) for key, value in c.items()
                  if key not in ("type", "clickSound", "textLanguagePrefab") and isinstance(value, str)]
        self.assertGreater(len(fields), 20)
        for path in fields:
            self.assertIn(path, self.paths)


if __name__ == "__main__":
    unittest.main()
