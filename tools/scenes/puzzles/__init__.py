"""The puzzles game: the scene "GamePuzzles" (scene.py) and the board template every picture is played
on (board.py), whose pictures tools/art/puzzles draws."""

from scenes.puzzles import board
from scenes.puzzles.scene import NAME, puzzles_scene

OWNED = (f"scenes/{NAME}.json", f"prefabs/{board.NAME}.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    return {f"scenes/{NAME}.json": puzzles_scene(), f"prefabs/{board.NAME}.json": board.template()}
