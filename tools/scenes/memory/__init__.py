"""The memory game: the scene "GameMemory" (scene.py) for every pack and its cell template (cell.py)."""

from scenes.memory import cell
from scenes.memory.scene import NAME, memory_scene

OWNED = (f"scenes/{NAME}.json", f"prefabs/{cell.NAME}.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    return {f"scenes/{NAME}.json": memory_scene(), f"prefabs/{cell.NAME}.json": cell.template()}
