"""SVG text: numbers written short, attributes, one element, and the whole document."""

OUTLINE = 6  # the width of the plum outline of the house style


def num(value, places=2):
    """A number rounded to `places` decimals and written short: no trailing zeros, never "-0"."""
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def num1(value):
    """A number rounded to one decimal and written short (see `num`)."""
    return num(value, 1)


def escape(text):
    """`text` safe inside a double-quoted attribute."""
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def attrs(**values):
    """SVG attributes from keyword arguments: underscores become dashes, None is left out, a float is
    written with `num`, any other value as text made safe for the quotes around it."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        parts.append(f'{key.replace("_", "-")}="{num(value) if isinstance(value, float) else escape(value)}"')
    return " ".join(parts)


def element(tag, **values):
    """One empty element `<tag .../>` with the attributes of `attrs`."""
    return f"<{tag} {attrs(**values)}/>"


def document(width, height, elements, view=None, indent=""):
    """A whole SVG file `width` x `height` units large, its elements one a line after `indent`;
    `view` (x, y, w, h) is the region of the drawing it shows, when that isn't (0, 0, width, height)."""
    x, y, w, h = view if view else (0, 0, width, height)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="{num(x)} {num(y)} {num(w)} {num(h)}">\n')
    return head + "".join(f"{indent}{element}\n" for element in elements) + "</svg>\n"



def lines(elements, indent="  "):
    """The elements as text, one a line after `indent`, for pictures written as one text."""
    return "".join(f"{indent}{element}\n" for element in elements)
