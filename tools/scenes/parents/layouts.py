"""The two layouts of the parents' page. The wide one (tablets, landscape screens; 1600 × 1080
units) shows the section menu as a column beside the card; the tall one (phones held upright;
1080 × 1720) shows the card alone under a top bar, and the menu in a panel that slides in from the
left over a dark layer. The page's controller chooses one and fits its reference into the screen."""

from scenes.documents import component, obj
from scenes.parents import pieces, texts
from scenes.parents.pieces import image, rect, stretch, words

WIDE = "CanvasHorizontalIpad"
TALL = "CanvasVerticalIphone"
BACKGROUND = "#F3EEFA"
SHELF_WIDTH = 640
QUESTIONS = (1, 3, 4)  # the help centre's entries (all of them open still fit the wide card)


def questions():
    return [(n, texts.lines_of(f"answer-{n}")) for n in QUESTIONS]


def background():
    return obj("Background", components=[stretch(), image(color=BACKGROUND, catches=False)])


def title(at):
    return words("Title", "title", rect((900, 90), at, anchor=(0.5, 1)), 54, alignment="MiddleCenter", bold=True)


def back_button(at, anchor):
    return obj("BackButton", components=[rect((120, 120), at, anchor=anchor), image("back-button"),
                                         component("Button")])


def owl(at, anchor=(0.5, 0.5)):
    """Quill at the foot of the menu; a tap on him is a tap on the menu."""
    return obj("Owl", components=[rect((340, 288), at, anchor=anchor), image("parents-owl", catches=False)])


def wide():
    card = f"{WIDE}/Card"
    menu = f"{WIDE}/Menu"
    items = pieces.menu_items(lambda i: rect(pieces.MENU_ITEM, (0, 330 - i * 130)))
    menu_column = obj("Menu", components=[
        rect((380, 860), (-590, -40)), image("parents-menu-column"),
        component("ParentalPageMenu", **pieces.menu_fields(card, menu), backButton=f"{WIDE}/BackButton")],
        children=[*items, owl((0, -250))])
    return obj(WIDE, active=False, components=pieces.overlay_canvas((1600, 1080)), children=[
        background(),
        title((0, -80)),
        back_button((110, -80), (0, 1)),
        menu_column,
        obj("Card", components=[rect((1120, 860), (230, -40)), image("parents-card")],
            children=pieces.pages(card, texts.lines_of("about-text"), 4, 260, questions())),
    ])


def tall():
    card = f"{TALL}/Card"
    shelf = f"{TALL}/MenuShelf"
    items = pieces.menu_items(lambda i: pieces.top(pieces.MENU_ITEM, 230 + i * 130))
    menu_shelf = obj("MenuShelf", components=[
        component("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], anchoredPosition=[0, 0],
                  sizeDelta=[SHELF_WIDTH, 0]),
        image("parents-shelf"),
        component("ParentalPageMenu", **pieces.menu_fields(card, shelf), menuShelf=shelf,
                  darkLayerButtonImage=f"{TALL}/DarkLayer", menuButton=f"{TALL}/MenuButton",
                  backButton=f"{TALL}/BackButton")],
        children=[words("Title", "title", pieces.top((560, 90), 70), 46, alignment="MiddleCenter", bold=True),
                  *items, owl((0, 250), anchor=(0.5, 0))])
    return obj(TALL, active=False, components=pieces.overlay_canvas((1080, 1720)), children=[
        background(),
        title((0, -90)),
        obj("MenuButton", components=[rect((110, 110), (100, -90), anchor=(0, 1)), image("parents-menu-button"),
                                      component("Button")]),
        back_button((-100, -90), (1, 1)),
        obj("Card", components=[pieces.top((1040, 1300), 190), image("parents-card-tall")],
            children=pieces.pages(card, texts.lines_of("about-text"), 3, 320, questions())),
        obj("DarkLayer", components=[stretch(), image(color=[0, 0, 0, 0], catches=False), component("Button")]),
        menu_shelf,
    ])
