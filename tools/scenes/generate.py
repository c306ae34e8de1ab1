"""Writes the scene and prefab documents of every game kind into the assets folder.

    python3 -B tools/scenes/generate.py [--out ROOT]     writes ROOT/assets/scenes/..., ROOT/assets/prefabs/...
    python3 -B tools/scenes/generate.py --owned          prints the assets paths (globs) the kinds own

ROOT is the checkout's top folder unless given. The written files are the committed ones: change a
table, run this, commit both."""

import argparse
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS))

from scenes import coloring  # noqa: E402
from scenes import puzzles  # noqa: E402
from scenes import popups  # noqa: E402
from scenes import sort_colors  # noqa: E402
from scenes import sort_types  # noqa: E402
from scenes import sort_shapes  # noqa: E402
from scenes import sort_amount  # noqa: E402
from scenes import sort_sizes  # noqa: E402
from scenes import startup  # noqa: E402
from scenes import menus  # noqa: E402
from scenes import memory  # noqa: E402
from scenes import parents  # noqa: E402
from scenes import shelf  # noqa: E402
from scenes.jsontext import document_text  # noqa: E402

KINDS = (
    sort_colors,
    sort_types,
    sort_shapes,
    sort_amount,
    sort_sizes,
    popups,
    startup,
    menus,
    coloring,
    memory,
    puzzles,
    parents,
    shelf,
)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=TOOLS.parent, help="the folder that holds assets/")
    parser.add_argument("--owned", action="store_true", help="print the owned paths below assets/ and stop")
    args = parser.parse_args()
    if args.owned:
        print("\n".join(pattern for kind in KINDS for pattern in kind.OWNED))
        return
    for kind in KINDS:
        for name, document in kind.documents().items():
            path = args.out / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(document_text(document), encoding="utf-8")


if __name__ == "__main__":
    main()
