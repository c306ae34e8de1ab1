"""What every sorting scene is made of, whatever it sorts by: the camera, the background, the back
button (to the gallery, also pressed by the back key) with the back key's handler, the slots with
the hidden counterparts of the items they take, the draggable items, the shelf with its intro and
round intro, the outro and the game controller that hands out the rounds. A game kind fills
these with its own table (see sort_colors)."""

from dataclasses import dataclass

from scenes.documents import box, component, copy, obj, override, prefab, scene, sprite
from scenes.startup.back_button import game_back_button

GAME = "Game"  # the object of the game controller, which slots, items and animations report to
HIDDEN = "#FFFFFF00"  # a counterpart's picture until an item lands on it


@dataclass(frozen=True)
class Shelf:
    """The shelf the items wait on, and the two animations that bring it and each round in (`intro`
    None: the game starts its first round on its own)."""
    prefab: str
    at: tuple
    intro: str
    round_intro: str


RIGHT_SHELF = Shelf("RightShelf", (7.5, 0), "RightShelfIntro", "RightShelfRoundIntroAnimation")


@dataclass(frozen=True)
class Outro:
    """The game's outro component; `slots` (slot names in the order they leave) and `sound` only
    for the outros that have them."""
    type: str
    slots: tuple = None
    sound: str = None

    def component(self):
        fields = {"gameController": GAME}
        if self.slots is not None:
            fields["slots"] = list(self.slots)
        if self.sound:
            fields["outroSound"] = self.sound
        return component(self.type, **fields)


@dataclass(frozen=True)
class Place:
    """Where an item ends up in its slot: its counterpart's position and turn in the slot, and its
    picture's position, turn and scale in the counterpart (no scale: the game's usual one)."""
    at: tuple = None
    turn: float = 0
    picture_at: tuple = None
    picture_turn: float = 0
    scale: float = None


@dataclass(frozen=True)
class Look:
    """One field that dresses a copy of a prefab: `value` may hold "{colour}" and the like, filled
    in for each copy."""
    path: str
    type: str
    field: str
    value: object

    def override(self, **names):
        value = self.value.format(**names) if isinstance(self.value, str) else self.value
        return override(self.type, {self.field: value}, self.path)


def title(words):
    """"IceCream" for "ice-cream": how kinds, colours and packs appear in object and scene names."""
    return "".join(word.capitalize() for word in words.split("-"))


def check_rounds(scene_name, rounds, items):
    """Fails unless `rounds` hand out each of `items` (the names of the items the slots take) once."""
    handed_out = sorted(name for names in rounds for name in names)
    if handed_out != sorted(items):
        raise ValueError(f"{scene_name}: the rounds hand out {handed_out}, the slots take {sorted(items)}")


def item_prefab(name, *, collider=1.8, sound_right="right", shadow=None):
    """The template of an item on the shelf: a collider to take it by, the dragging with its sounds,
    and "item-1", the picture each item sets. `shadow` is (sprite, position) of a shadow under the
    picture, if the items have one."""
    shadows = [obj("shadow", at=shadow[1], components=[sprite(shadow[0], layer="Shelf", order=1)])] if shadow else []
    return prefab(obj(name, at=(30, 0), components=[
        box((collider, collider)),
        component("BaseDragableObject", soundAppear="item-appear", soundRight=sound_right, soundGet="get",
                  soundWrong="wrong"),
    ], children=[obj("item-1", components=[sprite(layer="Shelf", order=2)], children=shadows)]))


def variant(base, name, *overrides):
    """A prefab that is a copy of the prefab `base` with a few fields changed."""
    return prefab(copy(base, name, overrides=overrides))


def counterpart(name, picture, place, *, scale, order):
    """The hidden counterpart of an item inside its slot: its "item-1" shows where and how the item's
    picture ends up (`scale` unless the place has its own)."""
    return obj(name, at=place.at, turn=place.turn, children=[
        obj("item-1", at=place.picture_at, turn=place.picture_turn, scale=place.scale or scale,
            components=[sprite(picture, color=HIDDEN, order=order)]),
    ])


def slot(prefab_name, name, tag, *, at, scale=None, slot_class, identifier, looks, counterparts):
    """A slot of the scene: a copy of its template, tagged with what it takes; `looks` are the
    overrides that dress this copy. It reports to the scene's game, which hands itself to the slots
    when it wakes."""
    kind = override(slot_class, {"identifier": identifier})
    return copy(prefab_name, name, tag=tag, at=at, scale=scale, overrides=[kind, *looks], children=counterparts)


def item(prefab_name, name, *, identifier, counterpart_path=None, right_slot, picture):
    """A draggable item of the scene: a copy of its template with its picture, the slot it belongs
    in and the path of its counterpart there (an item that vanishes into its slot has none). The
    game hands it itself and the scene's slots (in scene order) when it wakes."""
    dragging = {"identifier": identifier, "objectOnScene": counterpart_path, "rightSlot": right_slot}
    return copy(prefab_name, name, overrides=[
        override("BaseDragableObject", {key: value for key, value in dragging.items() if value is not None}),
        override("SpriteRenderer", {"sprite": picture}, "item-1"),
    ])


def sorting_scene(*, sky, scenery=(), slots, items, rounds, shelf=RIGHT_SHELF, outro, music,
                  controller="DragAndDropGame", intro=None, round_intro=None, round_outro=None,
                  shuffle_rounds=True):
    """The scene: the camera on the `sky` colour, the background and `scenery`, the back button, the
    slots and items, the shelf, its intro and round intro, the `outro`, and the game (a `controller`
    component) that hands out `rounds` (lists of item names) to the `music`. A game with animations
    of its own gives their components: `intro` and `round_intro` in place of the shelf's, and a
    `round_outro` (none by default). A game whose rounds build on each other keeps their order
    (`shuffle_rounds` False); the items of a round are shuffled in any case."""
    intro = intro or (component(shelf.intro, gameController=GAME) if shelf.intro else None)
    round_intro = round_intro or component(shelf.round_intro, gameController=GAME)
    animations = {"introAnimation": "Intro"} if intro else {}
    animations["roundIntroAnimation"] = "RoundIntro"
    if round_outro:
        animations["roundOutroAnimaiton"] = "RoundOutro"
    return scene([
        obj("Main Camera", tag="MainCamera",
            components=[component("Camera", orthographicSize=5, backgroundColor=sky)]),
        copy("GameBackground", "Background"),
        *scenery,
        obj("EventSystem", components=[component("EventSystem")]),
        copy("EscapeButtonClickHandler", "EscapeButtonClickHandler"),
        game_back_button(),
        *slots,
        *items,
        copy(shelf.prefab, "Shelf", at=shelf.at),
        *([obj("Intro", components=[intro])] if intro else []),
        obj("RoundIntro", components=[round_intro]),
        *([obj("RoundOutro", components=[round_outro])] if round_outro else []),
        obj("Outro", components=[outro.component()]),
        obj(GAME, components=[component(
            controller,
            ShulleRounds=shuffle_rounds,
            itemsForRounds=[{"items": list(names)} for names in rounds],
            shelf="Shelf",
            **animations,
            outroAnimation="Outro",
            hintActualSprite="hint-finger",
            fanFarsShort="fanfare",
            endPopUpPrefab="EndPopup",
            endBalloonsPrefab="EndBalloons",
            backgrounds=[music],
        )]),
    ])
