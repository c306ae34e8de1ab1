"""What a biome's memory pictures are made of: its three items (things of the biome, borrowed from the
gallery's drawings of them), the colours and motifs of its two covers, the colour of its slots and the
shape and colour of the burst's particle."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Look:
    pack: str          # the pack's string: "wild-west"
    items: tuple       # three (kind, colour) things of the biome, told apart by their outline
    covers: tuple      # two (colour, motif) covers: a sorting colour of the biome and a mark drawn on it
    slot: str          # the sorting colour the slots are tinted with
    particle: tuple    # (mark, colour) of the burst's particle
