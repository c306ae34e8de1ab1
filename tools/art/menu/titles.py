"""The biomes' titles, "title-" + pack, in the house letters: white faces with the biome's colour
peeking out along their lower edges, one plum outline round the word."""

from common.house import WHITE
from common.letters import word_picture_elements
from common.svg import centred

WIDTH, HEIGHT = 560, 140

# The English word of each pack and the colour of its letters' rims (the card frame's colour).
WORDS = {
    "arctic": ("Arctic", "#4fa9d9"), "asia": ("Asia", "#d64747"), "city": ("City", "#3d8fd6"),
    "desert": ("Desert", "#ff7d2e"), "jungle": ("Jungle", "#42bd1c"), "sea": ("Sea", "#1f95c8"),
    "space": ("Space", "#6b78d6"), "wild-west": ("Wild West", "#b5652a"),
}


def pictures():
    """Picture name to SVG text, one a pack."""
    return {f"title-{pack}": centred(WIDTH, HEIGHT, word_picture_elements(word, WHITE, rim, WIDTH, HEIGHT))
            for pack, (word, rim) in WORDS.items()}
