"""The shelf's own pictures in the house style: the shelf button's plate (a little bookshelf the first
app's icon stands on), the close button, the cards' plate, the action button and the scene's backdrop."""

from common.button import round_button
from common.house import OUTLINE, PLUM, WHITE
from common.svg import centred, circle, document, path, rect

BUTTON = (220, 250)
CARD = (500, 200)
ACTION = (200, 70)


def shelf_button():
    """A wooden plate with a shelf board below the icon's place and a slot for the badge at the top right."""
    w, h = BUTTON
    return centred(w, h, [
        rect(-w / 2 + 6, -h / 2 + 12, w - 12, h - 18, 34, PLUM, opacity=0.22),
        rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 18, 34, "#ffb35c", PLUM, OUTLINE),
        rect(-w / 2 + 20, -h / 2 + 20, w - 40, h - 80, 24, "#fff4d6"),
        rect(-w / 2 + 14, h / 2 - 66, w - 28, 22, 10, "#c9773a", PLUM, OUTLINE),
        rect(-w / 2 + 30, h / 2 - 44, 18, 26, 6, "#c9773a", PLUM, OUTLINE),
        rect(w / 2 - 48, h / 2 - 44, 18, 26, 6, "#c9773a", PLUM, OUTLINE),
    ])


def close_button():
    cross = [path("M-22 -22 L22 22 M22 -22 L-22 22", stroke=PLUM, width=26, **{"stroke-linecap": "round"}),
             path("M-22 -22 L22 22 M22 -22 L-22 22", stroke=WHITE, width=14, **{"stroke-linecap": "round"})]
    return round_button(150, ("#ff7a7a", "#e05555", "#ffb3b3"), cross)


def card():
    w, h = CARD
    return centred(w, h, [
        rect(-w / 2 + 4, -h / 2 + 10, w - 8, h - 14, 30, PLUM, opacity=0.2),
        rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 14, 30, WHITE, PLUM, OUTLINE),
    ])


def action():
    w, h = ACTION
    return centred(w, h, [
        rect(-w / 2 + 4, -h / 2 + 8, w - 8, h - 12, (h - 12) / 2, PLUM, opacity=0.25),
        rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 12, (h - 12) / 2, "#7cc576", PLUM, OUTLINE),
        path(f"M{-w / 2 + 30} {-h / 2 + 16} L{w / 2 - 30} {-h / 2 + 16}", stroke="#b6e3a8", width=8,
             **{"stroke-linecap": "round"}),
    ])


def backdrop():
    """A calm 2400 x 1000 wall of soft stripes with a few bubbles."""
    w, h = 2400, 1000
    stripes = [rect(x, 0, 120, h, None, "#f2e4ff" if (x // 120) % 2 else "#ead7fb") for x in range(0, w, 120)]
    bubbles = [circle(x, y, r, WHITE, opacity=0.5) for x, y, r in
               ((220, 180, 60), (520, 820, 40), (1900, 240, 80), (2200, 760, 50), (1200, 120, 30))]
    return document(w, h, stripes + bubbles)


def pictures():
    return {"shelf-button": shelf_button(), "shelf-close": close_button(), "shelf-card": card(),
            "shelf-action": action(), "shelf-background": backdrop()}
