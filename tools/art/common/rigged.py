"""A thing of the sort-by-type game drawn part by part (`rig`), with animations of its own: its parts'
pictures go to the biome's sort-by-type art and its skeleton to "sort-types/<pack>/<name>"."""

from . import rig
from .files import assets, write, write_json


def write_rigged(out, pack, name, parts, animations):
    """Writes the pictures "sort-types-<pack>-<name>-<part>" and the skeleton of one rigged thing under
    the output root `out`."""
    prefix = f"sort-types-{pack}-{name}"
    for picture, text in rig.pictures(parts, prefix).items():
        write(assets(out) / "art" / pack / "sort-types" / f"{picture}.svg", text)
    write_json(assets(out) / "skeletons" / "sort-types" / pack / f"{name}.json", rig.skeleton(parts, prefix, animations),
               comment=f"The {name.replace('-', ' ')} of the {pack} sort-by-type game. Written by tools/art.")
