"""The start-up intro: Quill the owl, the QUILLORY logo letter by letter, sparkles and the biomes'
heroes on a sunburst,
drawn part by part for the intro's skeleton (world units at the origin, animation "intro"), and the
skip button."""

from common import rig
from common.files import assets, write, write_json

from . import animation, friends, glow, logo, mascot, skip

PREFIX = "intro"


def parts():
    return [glow.part(), *friends.parts(), *mascot.parts(), *logo.letter_parts(), *logo.sparkle_parts()]


def skeleton():
    return rig.skeleton(parts(), PREFIX, {"intro": animation.intro()})


def generate(out):
    """Writes the pictures and the skeleton under the output root `out`."""
    art = assets(out) / "art" / "intro"
    for name, text in {**rig.pictures(parts(), PREFIX), "intro-skip": skip.picture()}.items():
        write(art / f"{name}.svg", text)
    write_json(assets(out) / "skeletons" / "intro" / "skeleton.json", skeleton(),
               comment="The start-up intro. Written by tools/art (intro).")
