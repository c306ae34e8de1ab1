"""The colouring game: the scene "GameColoring" (scene.py), one picture template per pack
(pictures.py, drawn by tools/art/coloring) and the paint pot (palette.py)."""

from scenes.coloring import art, palette, pictures
from scenes.coloring.scene import NAME, coloring_scene

OWNED = (f"scenes/{NAME}.json", "prefabs/coloring-game-*-image.json", f"prefabs/{palette.NAME}.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/{NAME}.json": coloring_scene(), f"prefabs/{palette.NAME}.json": palette.template()}
    made.update({f"prefabs/{pictures.name(p.pack)}.json": pictures.template(p) for p in art.pictures()})
    return made
