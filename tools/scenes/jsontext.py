"""Documents as JSON text for people, in the layout the art toolkit writes: whatever fits in a line
stays on one line, the rest is spread over lines indented two more spaces a level. The same document
always gives the same text."""

from art.common.jsontext import compact

WIDTH = 120


def document_text(document):
    """The text of a whole document file, with its closing newline."""
    return compact(document, WIDTH) + "\n"
