"""The entry point writes every biome's pictures and skeletons under the root it is given."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from common.files import CHECKOUT
from generate import BIOMES

SCRIPT = Path(__file__).resolve().parents[1] / "generate.py"


def run(*args):
    return subprocess.run([sys.executable, "-B", str(SCRIPT), *args], capture_output=True, text=True)


class GenerateTest(unittest.TestCase):
    def test_all_biomes_write_only_pictures_skeletons_and_the_shelf_catalogue_under_the_root_given(self):
        before = {path: path.stat().st_mtime_ns for path in (CHECKOUT / "assets").rglob("*") if path.is_file()}
        with tempfile.TemporaryDirectory() as out:
            result = run("--out", out)
            self.assertEqual(result.returncode, 0, result.stderr)
            written = [path.relative_to(out) for path in Path(out).rglob("*") if path.is_file()]
            self.assertEqual({path.parts[:2] for path in written},
                             {("assets", "art"), ("assets", "skeletons"), ("assets", "shelf")})
            folders = {path.parts[2] for path in written if path.parts[1] == "art"}
            self.assertEqual(folders, {"backgrounds"} | {biome.replace("_", "-") for biome in BIOMES})
        after = {path: path.stat().st_mtime_ns for path in (CHECKOUT / "assets").rglob("*") if path.is_file()}
        self.assertEqual(before, after)

    def test_one_biome_alone(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run("--out", out, "wild_west").returncode, 0)
            folders = {path.parent.relative_to(out).as_posix() for path in Path(out).rglob("*.svg")}
            self.assertEqual(folders, {"assets/art/backgrounds", "assets/art/wild-west/items",
                                       "assets/art/wild-west/chest", "assets/art/wild-west/props",
                                       "assets/art/wild-west/sort-amount", "assets/art/wild-west/sort-shapes",
                                       "assets/art/wild-west/sort-sizes", "assets/art/wild-west/sort-types"})

    def test_an_unknown_biome_is_refused(self):
        result = run("--out", tempfile.gettempdir(), "moon")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("moon", result.stderr)


if __name__ == "__main__":
    unittest.main()
