"""The pictures of the loads: the shelf pictures (one per load and colour) and the copies the camel
draws, cut to each part and with lines as thick as the camel's own."""

from common.house import OUTLINE
from common.marks import MARK_OF
from common.svg import document

from .bounds import bounds
from .items import LOADS as DRAWINGS, SIZE
from .layout import LINE_ON_CAMEL, PLACES, on_camel
from .palette import COLOURS


class Picture:
    """An SVG picture with its asset name, and where its centre sits on the camel (camel space)."""

    def __init__(self, name, text, centre=None):
        self.name = name
        self.text = text
        self.centre = centre


def shelf_picture(load, colour):
    elements = [e for part in DRAWINGS[load](COLOURS[colour], MARK_OF[colour], 1) for e in part.elements]
    return Picture(f"desert-{load}-{colour}", document(SIZE, SIZE, elements))


def camel_pictures(load, colour):
    """The load's main picture on the camel and its second part (or None)."""
    place = PLACES[load]
    pictures = []
    for part in DRAWINGS[load](COLOURS[colour], MARK_OF[colour], LINE_ON_CAMEL / (OUTLINE * place.scale)):
        x0, y0, x1, y1 = bounds(part.elements)
        suffix = part.name if part.shared else colour if part.name == "main" else f"{part.name}-{colour}"
        text = document((x1 - x0) * place.scale, (y1 - y0) * place.scale, part.elements, (x0, y0, x1 - x0, y1 - y0))
        pictures.append(Picture(f"desert-camel-{load}-{suffix}", text, on_camel(place, ((x0 + x1) / 2, (y0 + y1) / 2))))
    return pictures[0], pictures[1] if len(pictures) > 1 else None
