"""The colouring game's colours as the game paints them: each colour name the pictures give their
parts, with its red, green and blue, the biome each belongs to and the family of colours it is one
of. A picture names only colours of its own biome, so its pots never meet a part of another biome's
equal colour."""

import re

COLOURS = {
    "ArcticWhite": (0.73, 0.98, 1), "ArcticGreen": (0.26, 0.74, 0.11), "ArcticRed": (0.96, 0.22, 0.38),
    "ArcticPurple": (0.66, 0.48, 1), "ArcticYellow": (0.97, 0.84, 0.11), "ArcticBrown": (0.46, 0.21, 0.13),
    "CityOrange": (0.86, 0.65, 0.26), "CityBrown": (0.53, 0.24, 0.10), "CityYellow": (0.91, 0.92, 0.05),
    "CityGreen": (0.28, 0.73, 0.17), "CityRed": (0.96, 0.22, 0.38), "CityWhite": (0.73, 0.98, 1),
    "DesertRed": (1, 0.17, 0.26), "DesertBrown": (0.40, 0.24, 0.10), "DesertGreen": (0, 0.74, 0.22),
    "DesertSalad": (0.78, 0.96, 0.38), "DesertOrange": (1, 0.49, 0.18), "DesertYellow": (1, 0.96, 0.22),
    "JungleBiege": (1, 0.75, 0.48), "JungleBrown": (0.54, 0.24, 0.07), "JungleRed": (1, 0.37, 0.37),
    "JungleOrange": (1, 0.59, 0.05), "JungleGreen": (0.26, 0.74, 0.11), "JungleYellow": (0.91, 0.92, 0.05),
    "SeaOrange": (1, 0.55, 0.18), "SeaRed": (1, 0.17, 0.26), "SeaYellow": (1, 0.87, 0.27),
    "SeaBlue": (0.22, 0.66, 0.94), "SeaGreen": (0.24, 0.65, 0.19),
    "SpaceOrange": (1, 0.58, 0.05), "SpaceBlue": (0.24, 0.53, 1), "SpaceCian": (0.61, 0.96, 0.98),
    "SpacePurple": (0.66, 0.49, 0.98), "SpaceRed": (1, 0, 0.13), "SpaceYellow": (0.91, 0.92, 0.05),
    "WestBlue": (0.02, 0.76, 0.67), "WestBrown": (0.56, 0.24, 0), "WestYellow": (0.79, 0.66, 0.19),
    "WestLightbrown": (0.64, 0.44, 0.27), "WestOrange": (0.91, 0.42, 0.05), "WestRed": (0.92, 0.33, 0.28),
    "AsiaBlue": (0.03, 0.70, 0.67), "AsiaBiege": (0.95, 0.85, 0.57), "AsiaYellow": (1, 0.88, 0.19),
    "AsiaRed": (0.84, 0.28, 0.28), "AsiaGreen": (0.33, 0.72, 0.24), "AsiaBrown": (0.52, 0.34, 0.10),
}

# The first word of a pack's colour names.
PREFIX = {"arctic": "Arctic", "asia": "Asia", "city": "City", "desert": "Desert", "jungle": "Jungle",
          "sea": "Sea", "space": "Space", "wild-west": "West"}

# The family of a colour whose word after the pack's is not the family's own name.
FAMILY_OF_WORD = {"Salad": "lightgreen", "Biege": "beige", "Cian": "cyan", "Lightbrown": "lightbrown"}


def family(name):
    """The colour's family, as the mark table names it ("DesertSalad": "lightgreen", "SeaRed": "red"),
    so the same kind of colour wears the same mark in every pack."""
    word = re.sub(r"^[A-Z][a-z]+", "", name)
    return FAMILY_OF_WORD.get(word, word.lower())


def of_pack(pack):
    """The names of the colours of `pack`, in the table's order."""
    return [name for name in COLOURS if name.startswith(PREFIX[pack]) and name[len(PREFIX[pack])].isupper()]


def hex_of(name):
    """The colour as "#rrggbb", each channel rounded to the nearest step."""
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in COLOURS[name])
