"""The cross-promotion shelf: the scene "ShelfScene" in its two layouts (a landscape phone's: the big
banner beside one column of cards; a tablet's or an upright screen's: the banner above the grid), its
two card templates, and the pieces the other screens carry: the menu's shelf button and the parents'
page's shelf."""

from scenes.documents import component, copy, obj, prefab, scene as scene_document, sprite
from scenes.menus.canvas import CORNER_INSET, backdrop, camera, event_system, rect, stretch

NAME = "ShelfScene"
SMALL_CARD = "ShelfSmallApp"
BIG_CARD = "ShelfBigApp"
PLUM = "#3B2D4F"
THAI_FONT = "Noto Sans Thai"
CLICK = "click"
PHONE = "Canvas_landscape_iphone"
OTHER = "Canvas_landscape_portrail"

OWNED = (f"scenes/{NAME}.json", f"prefabs/{SMALL_CARD}.json", f"prefabs/{BIG_CARD}.json")


def text(name, size, at, font_size, *, alignment="MiddleLeft", bold=False, color=PLUM):
    fields = {"fontSize": font_size, "alignment": alignment, "color": color, "raycastTarget": False,
              "richText": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return obj(name, components=[rect(size, at), component("Text", **fields)])


def card_parts(root, size, picture, title_size, body_size, body_lines):
    """A card's plate, picture, title, description and action button, for a card of `size` whose
    picture is `picture` (size, centre) and the texts beside or below it."""
    w, h = size
    (pw, ph), (px, py) = picture
    beside = px < 0
    tx = (px + pw / 2 + w / 2) / 2 if beside else 0
    tw = w / 2 - px - pw / 2 - 40 if beside else w - 60
    ty = h / 2 - 50 if beside else py - ph / 2 - 40
    bw, bh = (170, 60) if h < 300 else (220, 76)
    button = obj("GetNowButton", components=[
        rect((bw, bh), (w / 2 - bw / 2 - 24, -h / 2 + bh / 2 + 18)), component("Image", sprite="shelf-action"),
        component("Button")],
        children=[text("Text", (bw - 20, bh - 14), (0, 3), bh * 0.42, alignment="MiddleCenter", bold=True,
                       color="#FFFFFF")])
    body_height = body_size * 1.3 * body_lines + 4
    parts = [
        obj("Plate", components=[stretch(), component("Image", sprite="shelf-card", raycastTarget=False)]),
        obj("Icon", components=[rect((pw, ph), (px, py)), component("Image", preserveAspect=True, raycastTarget=False)]),
        text("Title", (tw, title_size * 1.4), (tx, ty), title_size, bold=True),
        text("Description", (tw, body_height), (tx, ty - title_size * 0.7 - body_height / 2 - 6), body_size,
             alignment="UpperLeft"),
        button,
    ]
    fields = dict(icon=f"{root}/Icon", title=f"{root}/Title", description=f"{root}/Description",
                  getNowButton=f"{root}/GetNowButton", clickSound=CLICK, usedFontForThai=THAI_FONT,
                  usedFontForAll="")
    return parts, fields


def small_card(name, size, title_size, body_size):
    w, h = size
    parts, fields = card_parts(name, size, ((h - 40, h - 40), (-w / 2 + h / 2, 0)), title_size, body_size, 2)
    return prefab(obj(name, components=[rect(size), component("AudioSource", playOnAwake=False),
                                        component("ShelfItem", **fields)], children=parts))


def banner_card(path, name, size, at, picture_width, *, active=True):
    """The featured card: the banner across its top, the "featured" label, the texts and the button."""
    w, h = size
    pw = picture_width
    ph = round(pw * 300 / 720)
    parts, fields = card_parts(f"{path}/{name}", size, ((pw, ph), (0, h / 2 - 20 - ph / 2)), 40, 24, 2)
    featured = obj("Featured", components=[rect((220, 50), (-w / 2 + 140, h / 2 - 45)),
                                           component("Image", color="#FFD25E", raycastTarget=False)],
                   children=[text("Text", (200, 44), (0, 0), 26, alignment="MiddleCenter", bold=True)])
    fields["featuredText"] = f"{path}/{name}/Featured/Text"
    return obj(name, active=active, components=[rect(size, at), component("AudioSource", playOnAwake=False),
                                                component("ShelfItem", itemType="BigBanner", **fields)],
               children=parts + [featured])


def close_button(path):
    return obj("CloseButton", components=[rect((120, 120), (CORNER_INSET - 20, -CORNER_INSET + 20), anchor=(0, 1)),
                                          component("Image", sprite="shelf-close"), component("Button")])


def grid(at, size, columns, cell, spacing, left):
    return obj("AllGames", components=[
        rect(size, at),
        component("GridLayoutGroup", cellSize=list(cell), spacing=list(spacing), padding={"left": left},
                  constraint="FixedColumnCount", constraintCount=columns, childAlignment="UpperCenter")])


def page(canvas, banners, games, scene_fields):
    path = f"{canvas}/Page"
    return obj("Page", components=[stretch(), component("AudioSource", playOnAwake=False),
                                   component("ShelfScene", smallAppPrefab=SMALL_CARD, bigAppPrefab=BIG_CARD,
                                             allGames=f"{path}/AllGames", closeBtn=f"{path}/CloseButton",
                                             **scene_fields)],
               children=[*banners(path), games, close_button(path)])


def canvas(name, reference, match):
    return [component("Canvas", renderMode="ScreenSpaceCamera", sortingOrder=100),
            component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=list(reference),
                      matchWidthOrHeight=match)]


def phone_layout():
    """A landscape phone: the featured card on the left, one column of small cards on the right."""
    banner = lambda path: [banner_card(path, "BigBannerIphone", (820, 680), (-330, -20), 780)]  # noqa: E731
    games = grid((560, -20), (560, 920), 1, (507, 210), (24, 13), 25)
    return obj(PHONE, active=False, components=canvas(PHONE, (1920, 1080), 1), children=[
        page(PHONE, banner, games, {"bigBannerIphone": f"{PHONE}/Page/BigBannerIphone"})])


def other_layout():
    """A tablet (the banner above two columns of small cards) or an upright screen (the large banner
    above one column of large cards): the page switches on the banner and sets the grid by the shape."""
    def banners(path):
        return [banner_card(path, "BigBannerIpad", (1040, 560), (0, 230), 640, active=False),
                banner_card(path, "BigBannerIphone", (1040, 760), (0, 560), 1000, active=False)]
    games = grid((0, -320), (1100, 440), 2, (507, 210), (24, 13), 25)
    return obj(OTHER, active=False, components=canvas(OTHER, (1440, 1080), 0), children=[
        page(OTHER, banners, games, {"bigBannerIpad": f"{OTHER}/Page/BigBannerIpad",
                                     "bigBannerIphone": f"{OTHER}/Page/BigBannerIphone"})])


def scene():
    return scene_document([
        camera(),
        event_system(),
        backdrop("Background", "shelf-background"),
        obj("ShelfSceneController", components=[component("ShelfSceneController", iphoneLandscapeDesign=PHONE,
                                                          notIphoneLandscapeDesign=OTHER)]),
        phone_layout(),
        other_layout(),
        copy("EscapeButtonClickHandler", "[Escape Button Click Handler]"),
    ])


def shelf_button(canvas_path):
    """The menu's shelf button, below the bottom edge until it rises: the plate, the first app's icon
    and the badge's slot at its top right corner."""
    path = f"{canvas_path}/ShelfCanvas/ShelfButton"
    button = obj("ShelfButton", components=[
        rect((220, 250), (0, -250), anchor=(0.5, 0), pivot=(0.5, 0)), component("Image", sprite="shelf-button"),
        component("Button"), component("AudioSource", playOnAwake=False)], children=[
        obj("Icon", components=[rect((170, 170), (0, 20)), component("Image", raycastTarget=False)]),
        obj("Badge", components=[rect((80, 80), (90, 105)), component("Image", raycastTarget=False)]),
    ])
    return obj("ShelfCanvas", components=[
        rect((240, 260), (-CORNER_INSET - 60, 0), anchor=(1, 0), pivot=(1, 0)),
        component("Canvas", overrideSorting=True, sortingOrder=3000),
        component("ShelfCanvasController", shelfButtonRectTransform=path, image=f"{path}/Icon",
                  badge=f"{path}/Badge")], children=[button])


def parents_shelf(name, page_path):
    """The parents' page's "more apps" page: the featured card above two columns of small cards."""
    shelf = component("ShelfForParents", smallBannerPrefab=SMALL_CARD, bigBannerPrefab=f"{page_path}/BigBanner",
                      allGames=f"{page_path}/AllGames", loadingLayer=f"{page_path}/Loading")
    return obj(name, components=[stretch(), shelf], children=[
        banner_card(page_path, "BigBanner", (1040, 560), (0, 200), 640),
        grid((0, -330), (1100, 440), 2, (507, 210), (24, 13), 25),
        obj("Loading", active=False, components=[stretch(), component("Image", color=[1, 1, 1, 0.6])]),
    ])


def documents():
    return {
        f"scenes/{NAME}.json": scene(),
        f"prefabs/{SMALL_CARD}.json": small_card(SMALL_CARD, (507, 210), 30, 18),
        f"prefabs/{BIG_CARD}.json": small_card(BIG_CARD, (920, 338), 48, 28),
    }
