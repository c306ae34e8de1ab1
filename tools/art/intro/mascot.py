"""Quill, the Quillory owl: a round purple owl with big eyes, ear tufts and a pale feathered belly,
holding a quill pen in its right wing. Drawn in the intro's frame (SVG units, the world's origin at
(0, 0), y down), standing with its feet at y = `FEET`."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part
from common.svg import circle, ellipse, path

from menu.draw import cheeks, eye, eye_box

FEATHERS = "#8c7bd6"
FEATHERS_SHADOW = "#6b59b8"
FEATHERS_LIGHT = "#b7abe9"
BELLY = "#f3ecff"
BEAK = "#ffb347"
CENTRE = (0, -150)      # the middle of the owl's body
FEET = 0
EYES = ((-46, -200), (46, -200))
EYE_R = 16

BODY = ("M0 -320 C90 -320 140 -250 140 -160 C140 -60 90 -10 0 -10 "
        "C-90 -10 -140 -60 -140 -160 C-140 -250 -90 -320 0 -320 Z")


def body():
    tufts = [path("M-110 -270 L-128 -346 L-60 -302 Z", FEATHERS_SHADOW, PLUM, 6),
             path("M110 -270 L128 -346 L60 -302 Z", FEATHERS_SHADOW, PLUM, 6)]
    belly = "M0 -170 C60 -170 96 -120 90 -70 C84 -30 50 -14 0 -14 C-50 -14 -84 -30 -90 -70 C-96 -120 -60 -170 0 -170 Z"
    scallops = [path(f"M{x - 16} {y} Q{x} {y + 16} {x + 16} {y}", stroke=mix(FEATHERS, BELLY, 0.5), width=5)
                for x, y in ((-40, -120), (0, -120), (40, -120), (-20, -90), (20, -90), (-40, -60), (0, -60),
                             (40, -60))]
    return [
        *tufts,
        *[ellipse(x, -4, 30, 14, BEAK, PLUM, 5) for x in (-44, 44)],
        path(BODY, FEATHERS),
        path("M90 -290 C140 -240 150 -120 100 -40 C130 -110 126 -220 90 -290 Z", FEATHERS_SHADOW),
        ellipse(-70, -262, 26, 14, FEATHERS_LIGHT, angle=-40),
        path(belly, BELLY), *scallops,
        path(BODY, stroke=PLUM, width=6),
        *[circle(x, y, 42, WHITE, PLUM, 6) for x, y in EYES],
        path("M-22 -170 Q0 -150 22 -170 Q0 -130 -22 -170 Z", BEAK, PLUM, 5),
        *cheeks(-94, 94, -158, 14),
    ]


def wing(side):
    """A wing hanging from the shoulder; the right one holds the quill."""
    s = 1 if side == "right" else -1
    d = f"M{s * 118} -200 C{s * 178} -180 {s * 186} -110 {s * 160} -70 C{s * 150} -100 {s * 130} -120 {s * 112} -120 Z"
    out = [path(d, FEATHERS_SHADOW, PLUM, 6)]
    if side == "right":
        quill = "M160 -96 C176 -170 214 -240 256 -292 C252 -226 214 -150 160 -96 Z"
        out += [path(quill, WHITE, PLUM, 5), path("M164 -104 L244 -266", stroke=FEATHERS_LIGHT, width=4),
                path("M160 -96 L150 -66", stroke=PLUM, width=8),
                ellipse(162, -92, 22, 16, FEATHERS_SHADOW, PLUM, 5, angle=-30)]
    return out


def parts():
    """The owl's parts: "owl" (the whole owl, pivot at its feet), "owl-wing-left", "owl-wing-right"
    (with the quill), the body with its eyes."""
    return [
        Part("owl", pivot=(0, FEET)),
        Part("owl-wing-left", wing("left"), (-196, -210, 96, 150), pivot=(-118, -190), parent="owl"),
        Part("owl-body", body(), (-150, -356, 300, 360), parent="owl"),
        Part("owl-wing-right", wing("right"), (100, -310, 170, 250), pivot=(118, -190), parent="owl"),
        *[Part(f"owl-eye-{side}", eye(x, y, EYE_R), eye_box(x, y, EYE_R), parent="owl-body")
          for side, (x, y) in zip(("left", "right"), EYES)],
    ]
