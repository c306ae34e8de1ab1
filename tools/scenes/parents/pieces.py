"""The pieces both layouts of the parents' page are built from: rectangles, plates, texts in the
page's words, rows, buttons and the three section pages, laid out from the top of the card that
holds them. The plate sizes are the ones tools/art/parents/plates.py draws the pictures at."""

from scenes.documents import component, obj, prefab
from scenes.menus.canvas import rect, stretch
from scenes.popups.ui import PLUM, image
from scenes import shelf

LINK = "#5B4F9A"
QUIET = "#6E6585"
MENU_ITEM = (320, 96)
ROW = (960, 112)
WIDE_BUTTON = (440, 96)
TRACK = (128, 68)
KNOB = 56
ICON = 64
HEADING = 46
BODY = 32
LINE_HEIGHT = 44  # a line of body text
ANSWER = 28
ANSWER_LINE = 38
QUESTION = (960, 88)
CLICK = "click"


def top(size, y, x=0):
    """A rectangle whose top edge is `y` below the top of its parent."""
    return rect(size, at=(x, -y), anchor=(0.5, 1), pivot=(0.5, 1))


def text(size, *, alignment="MiddleLeft", color=PLUM, bold=False, rich=False, catches=False):
    """A text without contents of its own (a component fills it in)."""
    fields = {"fontSize": size, "alignment": alignment, "color": color, "raycastTarget": catches,
              "richText": rich}
    if bold:
        fields["fontStyle"] = "Bold"
    return component("Text", **fields)


def words(name, term, size_rect, size, **keys):
    """A text in the page's words: `term` of the table "parents-page"."""
    link = keys.pop("link", None)
    page_text = component("ParentsPageText", term=term, **({"link": link} if link else {}))
    return obj(name, components=[size_rect, text(size, rich=bool(link), catches=bool(link), **keys), page_text,
                                 *([component("LinkOpener")] if link else [])])


def overlay_canvas(reference):
    return [
        component("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=100),
        component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=list(reference),
                  matchWidthOrHeight=1),
    ]


def menu_items(name_of_path):
    """The five section buttons, each with its label in "Text"; downloads and more apps are there
    to be switched off."""
    sections = [("ButtonAboutUs", "menu-about"), ("ButtonSettings", "menu-settings"),
                ("ButtonHelpCenter", "menu-help"), ("ButtonDownloads", "menu-downloads"),
                ("ButtonMoreApps", "menu-more-apps")]
    return [obj(name, components=[name_of_path(i), image("parents-menu-item")],
                children=[words("Text", term, stretch(), 34, alignment="MiddleCenter")])
            for i, (name, term) in enumerate(sections)]


def heading(term):
    return words("Heading", term, top((960, 70), 40), HEADING, bold=True)


def about_page(lines):
    body_height = lines * LINE_HEIGHT
    links_y = 140 + body_height + 40
    return obj("PageAboutUs", components=[stretch()], children=[
        heading("about-heading"),
        words("Text", "about-text", top((960, body_height), 140), BODY, alignment="UpperLeft"),
        words("Privacy", "link-privacy", top((460, 56), links_y, -250), BODY, alignment="MiddleLeft", color=LINK,
              link="privacy"),
        words("Terms", "link-terms", top((460, 56), links_y, 250), BODY, alignment="MiddleRight", color=LINK,
              link="terms"),
        wide_button("Website", "website", top(WIDE_BUTTON, links_y + 100, -250),
                    component("OpenURL", url="https://www.zarvino.com/")),
        words("Feedback", "link-feedback", top((960, 56), links_y + 230), BODY, alignment="MiddleCenter", color=LINK,
              link="contact_us"),
        wide_button("Rate", "rate", top(WIDE_BUTTON, links_y + 100, 250),
                    component("OpenUrlByPlatform", urlIOS="https://www.zarvino.com/quillory/",
                              urlAndroid="https://play.google.com/store/apps/details?id=com.zarvino.quillory",
                              urlAmazon="https://www.amazon.com/gp/mas/dl/android?p=com.zarvino.quillory")),
    ])


def wide_button(name, term, place, opener):
    return obj(name, components=[place, image("parents-wide-button"), component("Button"), opener],
               children=[words("Text", term, stretch(), 32, alignment="MiddleCenter")])


def row(name, y, icon, label, right=(), button=True, extra=()):
    """A settings row `y` below the top: the icon, the label and what sits on the right."""
    return obj(name, components=[top(ROW, y), image("parents-row"), *([component("Button")] if button else []),
                                 *extra],
               children=[obj("Icon", components=[rect((ICON, ICON), (-410, 0)), image(icon, catches=False)]),
                         label, *right])


def arrow(sprite="parents-arrow-right"):
    return obj("Arrow", components=[rect((ICON, ICON), (420, 0)), image(sprite, catches=False)])


def label_words(term):
    return words("Label", term, rect((640, 80), (-40, 0)), BODY)


def settings_page(page_path, language_columns, cell_width):
    music_switch = obj("Switch", components=[
        rect(TRACK, (400, 0)), image("parents-switch-track"), component("Button"),
        component("ButtonSwitcher", switcher=f"{page_path}/Main/Music/Switch/Knob")],
        children=[obj("Knob", components=[rect((KNOB, KNOB), (30, 0)), image("parents-switch-knob", catches=False)])])
    language_label = obj("Label", components=[rect((640, 80), (-40, 0)), text(BODY, rich=True)])
    main = obj("Main", components=[stretch()], children=[
        heading("settings-heading"),
        row("Music", 150, "parents-icon-music", label_words("music"), right=[music_switch], button=False),
        row("Language", 290, "parents-icon-language", language_label, right=[arrow()]),
        row("Notifications", 430, "parents-icon-bell", label_words("notifications"), right=[arrow()]),
        row("Clear", 570, "parents-icon-bin", label_words("clear"), extra=[component("ClearCache")]),
    ])
    rows = -(-39 // language_columns)
    languages = obj("Languages", active=False, components=[stretch()], children=[
        obj("Back", components=[top((88, 88), 30, -436), image("parents-arrow-left"), component("Button")]),
        words("Heading", "languages-heading", top((800, 70), 40, 40), HEADING, bold=True),
        obj("Content", components=[
            top((language_columns * cell_width, rows * 62), 140),
            component("GridLayoutGroup", cellSize=[cell_width - 10, 58], spacing=[10, 4],
                      constraint="FixedColumnCount", constraintCount=language_columns)]),
    ])
    controller = component(
        "SettingsController", bgMusicButtonSwitcher=f"{page_path}/Main/Music/Switch",
        languageContent=f"{page_path}/Languages/Content", textLanguagePrefab="ParentalPageLanguage",
        languageScrollView=f"{page_path}/Languages", mainSettingsScroll=f"{page_path}/Main",
        languageChosenText=f"{page_path}/Main/Language/Label", languageButton=f"{page_path}/Main/Language",
        languageBackButton=f"{page_path}/Languages/Back", notificationsButton=f"{page_path}/Main/Notifications")
    return obj("PageSettings", components=[stretch(), image(color=[1, 1, 1, 0]), controller],
               children=[main, languages])


def question(number, answer_lines, entry):
    """A fold-out entry at path `entry`: its question on a row (the header, with the two arrows) and
    its answer."""
    answer_height = answer_lines * ANSWER_LINE + 16
    header = obj("Question", components=[
        rect(QUESTION), image("parents-question"), component("Button"),
        component("CollapsableMenu", colapsableText=f"{entry}/Answer", arrowTextShown=f"{entry}/Question/Shown",
                  arrowTextHidden=f"{entry}/Question/Hidden")],
        children=[words("Text", f"question-{number}", rect((800, 80), (-30, 0)), BODY, bold=True),
                  obj("Hidden", components=[rect((ICON, ICON), (420, 0)), image("parents-arrow-right", catches=False)]),
                  obj("Shown", components=[rect((ICON, ICON), (420, 0)), image("parents-arrow-down", catches=False)])])
    answer = words("Answer", f"answer-{number}", rect((920, answer_height)), ANSWER, alignment="UpperLeft",
                   color=QUIET)
    return obj(entry.rsplit("/", 1)[1], components=[rect(QUESTION), component("VerticalStack", spacing=8)],
               children=[header, answer])


def help_page(page_path, questions):
    entries = [question(number, lines, f"{page_path}/Questions/Entry{number}") for number, lines in questions]
    return obj("PageHelpCenter", components=[stretch()], children=[
        heading("help-heading"),
        obj("Questions", components=[top((QUESTION[0], 0), 120), component("VerticalStack", spacing=10)],
            children=entries),
    ])


def empty_page(name):
    """A section page the menu switches off (downloads, more apps)."""
    return obj(name, components=[stretch()])


def pages(card_path, about_lines, language_columns, cell_width, questions):
    return [about_page(about_lines),
            settings_page(f"{card_path}/PageSettings", language_columns, cell_width),
            help_page(f"{card_path}/PageHelpCenter", questions),
            empty_page("PageDownloads"), shelf.parents_shelf("PageMoreApps", f"{card_path}/PageMoreApps")]


def menu_fields(card_path, menu_path):
    """The menu's pages and buttons by path."""
    pages_of = {f"page{n}": f"{card_path}/Page{n}" for n in ("AboutUs", "Settings", "Downloads", "HelpCenter",
                                                             "MoreApps")}
    buttons = {f"button{n}": f"{menu_path}/Button{n}" for n in ("AboutUs", "Settings", "Downloads", "HelpCenter",
                                                                "MoreApps")}
    return {**pages_of, **buttons, "clickSound": CLICK}


def language_item():
    """The template of one language of the list: a text that takes the click."""
    return prefab(obj("ParentalPageLanguage", components=[
        rect((240, 58)), text(27, alignment="MiddleCenter", catches=True)]))
