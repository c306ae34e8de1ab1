"""The scene "Gallery": the eight biome backgrounds, the gallery's canvas with one page a biome made
from "GalleryPage", and the back button to the main menu."""

from scenes.documents import component, copy, obj, override, prefab, scene as scene_document
from scenes.menus.canvas import PACKS, above_cards, backdrop, camera, event_system, rect, scroll_canvas

# The eight games of a page, row by row, in a 4 × 2 grid of 260 × 260 with gaps of 40.
LEVELS = ("coloring", "memory", "puzzles", "sort-amount", "sort-colors", "sort-shapes", "sort-sizes", "sort-types")
ICON = 260
GAP = 40
COLUMNS = 4
PLATE = (1240, 640)
BACKGROUND_FIELDS = {"arctic": "bgArctic", "asia": "bgAsia", "city": "bgCity", "desert": "bgDesert",
                     "jungle": "bgJungle", "sea": "bgSea", "space": "bgSpace", "wild-west": "bgWildWest"}
MELODY = "game-bg-menu"


def icon_at(index):
    """The centre of the icon `index` in the grid, from the page's centre."""
    rows = len(LEVELS) // COLUMNS
    column, row = index % COLUMNS, index // COLUMNS
    step = ICON + GAP
    return ((column - (COLUMNS - 1) / 2) * step, ((rows - 1) / 2 - row) * step)


def page():
    """The page template: a soft plate behind one icon a game, each named by its game; every page shows its
    own biome's icons (the Space ones are what a page without them keeps)."""
    plate = obj("plate", components=[rect(PLATE), component("Image", sprite="gallery-page-plate", raycastTarget=False)])
    icons = [obj(level, components=[rect((ICON, ICON), at=icon_at(i)),
                                    component("Image", sprite=f"gallery-icon-space-{level}")])
             for i, level in enumerate(LEVELS)]
    return prefab(obj("GalleryPage", components=[rect((PLATE[0], 1080))], children=[plate, *icons]))


def background_name(pack):
    return f"Background {pack}"


def scene():
    icons = [f"gallery-icon-{pack}-{level}" for pack in PACKS for level in LEVELS]
    backgrounds = {field: f"Backgrounds/{background_name(pack)}" for pack, field in BACKGROUND_FIELDS.items()}
    gallery = obj("Gallery", components=[
        *scroll_canvas(),
        component("GalleryScroll", pagePrefab="GalleryPage", **backgrounds, iconsForGallery=icons, soundClick="click",
                  game_bg_menu=MELODY),
    ], children=[copy("BackButton", "BackButton", components=[above_cards()],
                      overrides=[override("BackButtonPrefab", {"sceneToReturn": "MainMenu"})])])
    return scene_document([
        camera(),
        event_system(),
        obj("Backgrounds", children=[backdrop(background_name(pack), f"{pack}-background") for pack in PACKS]),
        gallery,
    ])
