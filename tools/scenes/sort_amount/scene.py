"""One biome's scene "GameSortAmount<Pack>" from its entry in the table, and the content rules the
entry must keep for every round to be playable."""

from scenes import sorting
from scenes.documents import copy, obj, override, sprite
from scenes.sort_amount import items
from scenes.sort_amount.biome import item_name

SCREEN_HEIGHT = 10  # the visible world's height, whatever the screen
COLUMNS = {"RightShelf": 0.1, "MiddleShelf": 0.4}  # the shelves that stack items, with their `itemsSpace`
ROWS = {"TopShelf": 1.0}  # the shelves that line items up side by side, with their `itemsSpace`
TABLET_WIDTH = 13.3  # the visible world's width on a 4:3 tablet, the narrowest screen
SHOWS_RIGHT_SHELF = {"RightShelfIntro"}  # the intros that slide the right-hand shelf in
# Round outros that know the scene's number of rounds: the Sea boats stay for the game's end after
# the fifth round, so a Sea scene with another number would sail its boats off too early or never.
ROUNDS_OF_ROUND_OUTRO = {"GameSortAmountSeaRoundOutro": 5}
HIDDEN = sorting.HIDDEN


def fits_column(heights, space):
    """Whether a column shelf takes all of `heights` at once: what it does when it looks for the items
    it can show (room: the screen's height less a space at each end; an item fits while room is left
    after it)."""
    room = SCREEN_HEIGHT - 2 * space
    for height in heights:
        if room - height <= 0:
            return False
        room -= height + space
    return True


def check(biome):
    """Fails unless the rounds hand out each item once to a slot of its count, every round fits on the
    shelf's column, slots that keep their things have a row for each item and slots whose things
    leave take one item a round at most, and the right-hand shelf is shown by the intro."""
    scene_name = biome.scene_name
    counts = {slot.count: slot for slot in biome.slots}
    if len(counts) != len(biome.slots):
        raise ValueError(f"{scene_name}: two slots take the same amount")
    handed = [item_name(kind, count) for names in biome.rounds for kind, count in names]
    if len(set(handed)) != len(handed):
        raise ValueError(f"{scene_name}: an item is handed out twice: {sorted(handed)}")
    for names in biome.rounds:
        for kind, count in names:
            if count not in counts:
                raise ValueError(f"{scene_name}: {item_name(kind, count)} has no slot of {count}")
            if kind not in biome.things:
                raise ValueError(f"{scene_name}: {item_name(kind, count)} shows '{kind}', which the biome has not")
        if biome.shelf.prefab in COLUMNS and not fits_column([items.COLLIDER[1]] * len(names),
                                                              COLUMNS[biome.shelf.prefab]):
            raise ValueError(f"{scene_name}: the round {[item_name(*n) for n in names]} does not fit on the "
                             "shelf's column, and the game does not refill it")
        if biome.shelf.prefab in ROWS and (items.COLLIDER[0] + ROWS[biome.shelf.prefab]) * len(names) - ROWS[
                biome.shelf.prefab] > TABLET_WIDTH:
            raise ValueError(f"{scene_name}: the round {[item_name(*n) for n in names]} is wider than a tablet's "
                             "screen on the shelf's row")
        if biome.clears:
            taken = [count for _, count in names]
            if len(set(taken)) != len(taken):
                raise ValueError(f"{scene_name}: a round gives one slot two items, whose things would share "
                                 "their places")
    for slot in biome.slots:
        kinds = [kind for names in biome.rounds for kind, count in names if count == slot.count]
        for index, kind in enumerate(kinds):
            if len(slot.rows[index % len(slot.rows)]) != slot.count * biome.things[kind].per_count:
                raise ValueError(f"{scene_name}: {slot.name} has a row without a place for each picture of "
                                 f"{item_name(kind, slot.count)}")
        taken = len(kinds)
        if not biome.clears and taken > len(slot.rows):
            raise ValueError(f"{scene_name}: {slot.name} keeps the things of {taken} items but has "
                             f"{len(slot.rows)} rows")
    outro_type = biome.round_outro["type"] if biome.round_outro else None
    if outro_type in ROUNDS_OF_ROUND_OUTRO and len(biome.rounds) != ROUNDS_OF_ROUND_OUTRO[outro_type]:
        raise ValueError(f"{scene_name}: {outro_type} is made for {ROUNDS_OF_ROUND_OUTRO[outro_type]} rounds, "
                         f"the scene has {len(biome.rounds)}")
    intro = biome.intro["type"] if biome.intro else biome.shelf.intro
    if biome.shelf.prefab == "RightShelf" and intro not in SHOWS_RIGHT_SHELF:
        raise ValueError(f"{scene_name}: the intro {intro} never shows the right-hand shelf; use a shelf that "
                         "shows itself (top or middle)")


def place_name(kind, count):
    return "Place" + item_name(kind, count)


def counterpart(biome, kind, count, row):
    """The hidden place of an item in its slot: a child "item-n" for each thing, where it ends up."""
    thing = biome.things[kind]
    return obj(place_name(kind, count), children=[
        obj(f"item-{n}", at=at, scale=thing.scale,
            components=[sprite(thing.place_picture, color=HIDDEN, order=biome.picture_order)])
        for n, at in enumerate(row, start=1)
    ])


def slot_copy(biome, slot):
    taken = [kind for names in biome.rounds for kind, count in names if count == slot.count]
    places = [counterpart(biome, kind, slot.count, slot.rows[index % len(slot.rows)])
              for index, kind in enumerate(taken)]
    kind = override(biome.slot_class, {"identifier": f"amount-{slot.count}"})
    return copy(biome.slot_prefab, slot.name, tag=slot.tag, at=slot.at, scale=slot.scale,
                overrides=[kind, *(look.override() for look in slot.looks)], children=[*slot.children, *places])


def scene(biome):
    check(biome)
    slots = {slot.count: slot for slot in biome.slots}
    copies = [slot_copy(biome, slot) for slot in biome.slots]
    if biome.slot_holder:
        copies = [{**biome.slot_holder, "children": [*biome.slot_holder.get("children", ()), *copies]}]
    return sorting.sorting_scene(
        sky=biome.sky,
        scenery=biome.scenery,
        slots=copies,
        items=[items.item(biome, kind, count, biome.slot_path(slots[count]), place_name(kind, count))
               for names in biome.rounds for kind, count in names],
        rounds=[[item_name(kind, count) for kind, count in names] for names in biome.rounds],
        shelf=biome.shelf,
        outro=biome.outro,
        music=biome.music,
        intro=biome.intro,
        round_intro=biome.round_intro,
        round_outro=biome.round_outro,
        shuffle_rounds=biome.shuffle_rounds,
    )
