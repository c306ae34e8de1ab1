import io
import json
import os
import tempfile
import unittest
import zipfile
import zlib
from contextlib import redirect_stderr, redirect_stdout

import pack


class PackTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.temp.name, "story")
        self.write("manifest.json", '{"format": 1, "scenes": ["StoryStart"]}')
        self.write("scenes/StoryStart.json", '{"format": 1, "objects": []}')
        self.write("art/story/tree.svg", "<svg/>")

    def tearDown(self):
        self.temp.cleanup()

    def write(self, path, text):
        full = os.path.join(self.folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)

    def run_pack(self, *extra):
        out = os.path.join(self.temp.name, "story.bundle")
        with redirect_stdout(io.StringIO()) as printed, redirect_stderr(io.StringIO()):
            code = pack.main([self.folder, out, *extra])
        return code, printed.getvalue().strip(), out

    def test_packs_deterministically_and_prints_the_crc32_of_the_file(self):
        code, printed, out = self.run_pack()
        self.assertEqual(code, 0)
        with open(out, "rb") as bundle:
            data = bundle.read()
        self.assertEqual(printed, str(zlib.crc32(data) & 0xFFFFFFFF))
        with zipfile.ZipFile(out) as archive:
            self.assertEqual(archive.namelist(), ["art/story/tree.svg", "manifest.json", "scenes/StoryStart.json"])
        self.assertEqual(self.run_pack()[1], printed)

    def test_sets_the_bundles_entry_in_the_list(self):
        listing = os.path.join(self.temp.name, "checksum.json")
        with open(listing, "w", encoding="utf-8") as out:
            json.dump([{"name": "story.bundle", "crc": "1"}, {"name": "other.bundle", "crc": "2"}], out)
        _, printed, _ = self.run_pack("--list", listing)
        with open(listing, encoding="utf-8") as stored:
            entries = json.load(stored)
        self.assertEqual(entries, [{"name": "other.bundle", "crc": "2"}, {"name": "story.bundle", "crc": printed}])

    def test_refuses_what_the_game_would_refuse_and_writes_nothing(self):
        cases = {
            "an unknown file": ("run.sh", "#!/bin/sh"),
            "a scene without its document": ("manifest.json", '{"format": 1, "scenes": ["Missing"]}'),
            "a manifest of another format": ("manifest.json", '{"format": 2, "scenes": ["StoryStart"]}'),
            "a scene name with a path": ("manifest.json", '{"format": 1, "scenes": ["../StoryStart"]}'),
        }
        for what, (path, text) in cases.items():
            with self.subTest(what):
                self.setUp()
                self.write(path, text)
                code, _, out = self.run_pack()
                self.assertEqual(code, 1)
                self.assertFalse(os.path.exists(out))
                self.assertEqual([name for name in os.listdir(self.temp.name) if name.endswith(".part")], [])

    def test_refuses_a_bundle_name_that_is_not_plain(self):
        with redirect_stderr(io.StringIO()):
            self.assertEqual(pack.main([self.folder, os.path.join(self.temp.name, ".hidden.bundle")]), 2)


if __name__ == "__main__":
    unittest.main()
