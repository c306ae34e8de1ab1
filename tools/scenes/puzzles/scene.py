"""The scene "GamePuzzles", one for every pack: the camera, the pack's background, the back button and
back key as the other game scenes have them, and the game at the origin, where the quarters of each
picture meet."""

from scenes.documents import component, obj
from scenes.puzzles import art, board
from scenes.shared_game import shared_game_scene

NAME = "GamePuzzles"


def packs():
    return sorted({picture.pack for picture in art.pictures()})


def end_sounds():
    return [f"game-puzzles-{picture.pack}-end-{picture.number}" for picture in art.pictures()]


def game():
    return obj("Game", components=[component(
        NAME,
        hintActualSprite="hint-finger",
        fanFarsShort="fanfare",
        endPopUpPrefab="EndPopup",
        endBalloonsPrefab="EndBalloons",
        mainImagePrefab=board.NAME,
        soundAppearItem="game-puzzles-fly-in",
        soundGet="get",
        soundRight="game-puzzles-snap",
        soundFinal="game-puzzles-alive",
        puzzlesAudioClipEnds=end_sounds(),
        backgroundClips=[f"game-bg-{pack}" for pack in packs()],
    )])


def puzzles_scene():
    return shared_game_scene(game())
