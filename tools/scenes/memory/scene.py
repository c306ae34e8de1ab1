"""The scene "GameMemory", one for every pack: the camera, the pack's background, the back button and
back key as the other games have them, the grid (laid out by the game from the top row at 70 % of the
screen height down to about y = -3.35), the row of ten slots along the bottom edge, the burst and the
game, which takes everything else from the current pack.

The row fits the 4:3 tablet's 13.3 units: ten slots of 1.16 with gaps of 0.08 are 12.3 units wide."""

from scenes.documents import component, obj, sprite
from scenes.memory import cell, packs
from scenes.shared_game import shared_game_scene

NAME = "GameMemory"
GAME = "Game"
GRID = "Grid"
SLOTS = "Slots"
PARTICLE = "Particle"
SLOT_COUNT = 10
SLOT_STEP = 1.24
SLOT_ROW_Y = -4.25


def slot_path(n):
    return f"{SLOTS}/slot-{n}"


def slots():
    def slot(n):
        x = (n - 1 - (SLOT_COUNT - 1) / 2) * SLOT_STEP
        return obj(f"slot-{n}", at=(round(x, 2), SLOT_ROW_Y), components=[component(
            "GameMemorySlot", slotSprite=f"{slot_path(n)}/sprite",
            slots=[f"game-memory-{pack}-slot" for pack in packs.PACKS],
        )], children=[obj("sprite", components=[sprite(order=-1)])])
    return obj(SLOTS, children=[slot(n) for n in range(1, SLOT_COUNT + 1)])


def grid():
    return obj(GRID, components=[component(
        "GameMemoryGrid", itemPrefab=cell.NAME, soundItemAppear="game-memory-item-appear",
        coverSounds=["game-memory-covers-appear", "game-memory-covers-appear-sea"],
    )])


def particle():
    """The burst of an opened cover: the game gives it the pack's particle picture."""
    return obj(PARTICLE, components=[component(
        "ParticleBurst", count=14, lifetime=0.6, speed=3.5, speedVariation=0.5, gravity=5, startSize=0.32,
        endSize=0.5, endAlpha=0, sortingLayerName="Hint", sortingOrder=10,
    )])


def game():
    return obj(GAME, components=[component(
        "GameMemory",
        hintActualSprite="hint-finger",
        fanFarsShort="fanfare",
        endPopUpPrefab="EndPopup",
        endBalloonsPrefab="EndBalloons",
        backgrounds=[f"game-bg-{pack}" for pack in packs.PACKS],
        particle=PARTICLE,
        grid=GRID,
        soundInsert="game-memory-insert",
        soundItemFind="game-memory-item-find",
        gameMemoryParticles=[f"game-memory-{pack}-particle" for pack in packs.PACKS],
        gameMemorySounds=["game-memory-item-find", "game-memory-item-find-city", "game-memory-item-find-sea"],
        slots=[slot_path(n) for n in range(1, SLOT_COUNT + 1)],
    )])


def memory_scene():
    return shared_game_scene(grid(), slots(), particle(), game())
