"""Writes the Arctic colour sorting pictures and skeletons into the project's assets.

Run from anywhere: python3 tools/art/arctic/generate.py. The build never runs it; its output is
checked in next to it.
"""

import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keeps the folder free of caches

import animals  # noqa: E402
import background  # noqa: E402
import items  # noqa: E402
import skeletons  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art" / "arctic"
SKELETONS = ROOT / "assets" / "skeletons" / "sort-colors" / "arctic"
HEADER = ("// {name}: a hungry {name} of the Arctic colour sorting game, written by "
          "tools/art/arctic/generate.py from its drawing.\n")


def compact(value, indent=0, lead=0, width=110):
    """JSON with every value on one line when it fits in `width` (after `lead` characters of its
    line), else spread over lines indented by `indent`."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        rows = [f"{inner}{json.dumps(k)}: {compact(v, indent + 2, len(k) + 4, width)}" for k, v in value.items()]
        return "{\n" + ",\n".join(rows) + f"\n{pad}}}"
    rows = [inner + compact(v, indent + 2, 0, width) for v in value]
    return "[\n" + ",\n".join(rows) + f"\n{pad}]"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    pictures = {**items.pictures(), **animals.shared_pictures()}
    for animal in animals.ANIMALS:
        pictures.update(animals.part_pictures(animal))
    for name, text in pictures.items():
        write(ART / f"{name}.svg", text)
    write(ROOT / "assets" / "art" / "backgrounds" / "arctic-background.svg", background.picture())
    for animal in animals.ANIMALS:
        document = compact(skeletons.skeleton(animal))
        write(SKELETONS / f"{animal.name}.json", HEADER.format(name=animal.name) + document + "\n")


if __name__ == "__main__":
    main()
