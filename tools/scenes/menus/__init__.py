"""The menus around the games: the scene "MainMenu" with its card template (main_menu.py) and the
scene "Gallery" with its page template (gallery.py)."""

from scenes.menus import gallery, main_menu

# The documents the menus own in the assets folder: all of them come from here.
OWNED = ("scenes/MainMenu.json", "scenes/Gallery.json", "prefabs/MenuItem.json", "prefabs/GalleryPage.json")


def documents():
    """Every document of the menus by its path in the assets folder."""
    return {
        "scenes/MainMenu.json": main_menu.scene(),
        "prefabs/MenuItem.json": main_menu.card(),
        "scenes/Gallery.json": gallery.scene(),
        "prefabs/GalleryPage.json": gallery.page(),
    }
