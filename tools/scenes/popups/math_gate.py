"""The math parental gate's template "ParentalGateMath": its own overlay canvas with a dark layer
that refuses when tapped, and the panel with the instruction, the problem line
[d0][d1][+][d2][d3][=][answer tens][answer units], the ten digit keys named "0" to "9" in two rows
of five, and the close cross. The panel parks itself off the screen when the gate is created."""

from scenes.documents import component, obj, prefab
from scenes.popups.quit_popup import FONT_GENERAL, FONT_THAI
from scenes.popups.ui import image, overlay_canvas, rect, text

NAME = "ParentalGateMath"
SORTING_ORDER = 9100  # above the menus and the quit popup, below the transition's cover (9999)
PANEL = (1100, 800)
DIGIT = (100, 140)
OPERATOR = (90, 90)
CELL = (120, 160)
CURSOR = (12, 120)
KEY = (130, 130)
CLOSE = (120, 120)
PROBLEM_Y = 150
KEY_ROWS = ((1, 2, 3, 4, 5), (6, 7, 8, 9, 0))
KEY_ROW_Y = (-70, -240)
KEY_STEP = 160
GAP = 20

PANEL_PATH = f"{NAME}/Panel"
PROBLEM_PATH = f"{PANEL_PATH}/Problem"


def digit_sprite(digit):
    return f"gate-digit-{digit}"


def problem_line():
    """The problem line's images from left to right as (name, size, sprite, gap after it); the answer
    cells are boxes holding their digit image."""
    return [
        ("Digit0", DIGIT, None, 0), ("Digit1", DIGIT, None, GAP), ("Plus", OPERATOR, "gate-plus", GAP),
        ("Digit2", DIGIT, None, 0), ("Digit3", DIGIT, None, GAP), ("Equals", OPERATOR, "gate-equals", GAP),
        ("Cell4", CELL, "gate-answer-cell", GAP // 2), ("Cell5", CELL, "gate-answer-cell", 0),
    ]


def centres(line):
    """The x of each image's centre, the whole line centred on 0."""
    width = sum(size[0] + gap for _, size, _, gap in line)
    x, made = -width / 2, []
    for _, size, _, gap in line:
        made.append(x + size[0] / 2)
        x += size[0] + gap
    return made


def blank_digit():
    """A digit image that shows nothing until the sum gives it a sprite."""
    return component("Image", enabled=False, raycastTarget=False)


def answer_cell(name, size, sprite, x, role):
    digit = obj(f"Digit{role}", components=[rect(DIGIT), blank_digit()],
                children=[obj("Cursor", components=[rect(CURSOR), image("gate-cursor", color=[1, 1, 1, 0],
                                                                          catches=False)])])
    return obj(name, components=[rect(size, (x, 0)), image(sprite, catches=False)], children=[digit])


def problem():
    line = problem_line()
    children = []
    for (name, size, sprite, _), x in zip(line, centres(line)):
        if name.startswith("Cell"):
            children.append(answer_cell(name, size, sprite, x, int(name[-1])))
        elif sprite:
            children.append(obj(name, components=[rect(size, (x, 0)), image(sprite, catches=False)]))
        else:
            children.append(obj(name, components=[rect(size, (x, 0)), blank_digit()]))
    digit_images = [f"{PROBLEM_PATH}/Digit{role}" for role in range(4)]
    digit_images += [f"{PROBLEM_PATH}/Cell{role}/Digit{role}" for role in (4, 5)]
    controller = component("MathController", mathProblemImage=[f"{PROBLEM_PATH}/{name}" for name, *_ in line],
                           numbersSprite=[digit_sprite(d) for d in range(10)], numbersImage=digit_images)
    return obj("Problem", components=[rect((1000, 180), (0, PROBLEM_Y)), controller], children=children)


def keys():
    made = []
    for row, y in zip(KEY_ROWS, KEY_ROW_Y):
        for column, digit in enumerate(row):
            x = (column - (len(row) - 1) / 2) * KEY_STEP
            face = obj("Digit", scale=0.7, components=[rect(DIGIT), image(digit_sprite(digit), catches=False)])
            made.append(obj(str(digit), components=[rect(KEY, (x, y)), image("gate-key"), component("Button")],
                            children=[face]))
    return made


def gate_prefab():
    panel = obj(
        "Panel",
        components=[rect(PANEL), image("gate-panel"), component("CanvasGroup")],
        children=[
            obj("Title", components=[rect((820, 110), (0, 310)), text(46),
                                     component("ParetalGateTitle", fontGeneral=FONT_GENERAL, fontThai=FONT_THAI)]),
            problem(),
            *keys(),
            obj("Close", components=[rect(CLOSE, (PANEL[0] / 2 - 80, PANEL[1] / 2 - 80)), image("gate-close"),
                                     component("Button")]),
        ],
    )
    dark_layer = obj("DarkLayer", components=[rect(stretch=True), image(color=[0, 0, 0, 0.6]),
                                               component("Button", enabled=False)])
    clips = component("CommonAudioClips", clickClip="click", parentalGateNumberClickClip="gate-number-click",
                      parentalGateRightClip="gate-right", parentalGateWrongClip="gate-wrong")
    gate = component(
        "ParentalGateMath", popupTransform=PANEL_PATH, mathController=PROBLEM_PATH,
        numberButtons=[f"{PANEL_PATH}/{digit}" for digit in range(10)], closeButton=f"{PANEL_PATH}/Close",
        layerCloseButton=f"{NAME}/DarkLayer", commonAudioClips=NAME, canvasGroup=NAME, canvasScaler=NAME)
    return prefab(obj(NAME, components=[*overlay_canvas(SORTING_ORDER), component("CanvasGroup", alpha=0,
                                                                                  blocksRaycasts=False),
                                        clips, gate], children=[dark_layer, panel]))
