"""SVG text in the house style: numbers written short, attributes, the shapes (a stroked path or
rectangle with round joins and caps, an ellipse turned about its centre, the plum outline, one outline
around overlapping shapes, the thick rounded tube, the shadow under a lit copy), gradients, groups and
the whole document. A shape given no fill is left unfilled, never painted the SVG default black."""

from .house import OUTLINE, PLUM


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


def _stroked(stroke, width, extra):
    """The stroke attributes: round joins and caps unless `extra` says otherwise (None drops one)."""
    rounded = {"stroke_linejoin": "round", "stroke_linecap": "round"} if stroke else {}
    return {"stroke": stroke, "stroke_width": width, **rounded, **extra}


def path(d, fill="none", stroke=None, width=None, **extra):
    return element("path", d=d, fill=fill or "none", **_stroked(stroke, width, extra))


def circle(cx, cy, r, fill="none", stroke=None, width=None, **extra):
    return element("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill or "none", stroke=stroke,
                   stroke_width=width, **extra)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=None, angle=0, **extra):
    """An ellipse, turned `angle` degrees about its centre when given."""
    if angle:
        extra["transform"] = f"rotate({num(angle)} {num(cx)} {num(cy)})"
    return element("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill or "none",
                   stroke=stroke, stroke_width=width, **extra)


def rect(x, y, w, h, rx=None, fill="none", stroke=None, width=None, **extra):
    """A rectangle, its corners rounded `rx` when given."""
    return element("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx) if rx else None,
                   fill=fill or "none", **_stroked(stroke, width, extra))


def outlined(d, fill, width=OUTLINE):
    """A filled shape with the plum outline, in one element."""
    return path(d, fill=fill, stroke=PLUM, width=width)


def ellipse_path(cx, cy, rx, ry):
    """An ellipse as a path, for what takes a path (`shaded`, `outlined`)."""
    return (f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 1 {num(cx + rx)} {num(cy)} "
            f"A{num(rx)} {num(ry)} 0 1 1 {num(cx - rx)} {num(cy)} Z")


def outlined_union(shapes, fill, width=OUTLINE):
    """Overlapping shapes under one plum outline around their joint silhouette: every shape stroked
    twice `width` first, then every fill on top. A shape is a function of (fill, stroke, width)
    returning its element, such as `functools.partial(circle, cx, cy, r)`."""
    return [shape(PLUM, PLUM, 2 * width) for shape in shapes] + [shape(fill, None, None) for shape in shapes]


def polyline(points, places=2):
    """The path through `points`, their numbers written with at most `places` decimals."""
    return "M" + " L".join(f"{num(x, places)} {num(y, places)}" for x, y in points)


def tube(d, colour, width, edge=OUTLINE):
    """A thick rounded stroke (a rope, an arm, a strut) with a plum edge `edge` wide along both sides."""
    return [path(d, stroke=PLUM, width=width + 2 * edge), path(d, stroke=colour, width=width)]


def shaded(d, base, shadow, toward, shrink=0.86):
    """A shape in its shadow colour with the base colour over it, shrunk towards the lit point `toward`:
    the shadow shows as a crescent on the side away from the light. Right for shapes that are convex
    as seen from `toward`."""
    x, y = toward
    grow = f"translate({num(x)} {num(y)}) scale({num(shrink)}) translate({num(-x)} {num(-y)})"
    return [path(d, fill=shadow), path(d, fill=base, transform=grow)]


def shaded_outlined(d, base, shadow, toward, shrink=0.86, details=(), width=OUTLINE):
    """`shaded`, then the `details` drawn on the shape, then the plum outline `width` wide over all."""
    return [*shaded(d, base, shadow, toward, shrink), *details, outlined(d, "none", width)]


def gradient(name, stops, **values):
    """A linear gradient called `name` in a defs of its own, for a fill "url(#name)": `stops` are
    (offset, colour) pairs, `values` the gradient's attributes (x1, y1, x2, y2, gradientUnits)."""
    inner = "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in stops)
    return f"<defs><linearGradient {attrs(id=name, **values)}>{inner}</linearGradient></defs>"


def group(elements, transform=None):
    """The elements in one group on one line, moved by `transform` when given."""
    inner = "".join(elements)
    return f'<g transform="{transform}">{inner}</g>' if transform else f"<g>{inner}</g>"


def document(width, height, elements, view=None, indent=""):
    """A whole SVG file `width` x `height` units large, its elements one a line after `indent`;
    `view` (x, y, w, h) is the region of the drawing it shows, when that isn't (0, 0, width, height)."""
    x, y, w, h = view if view else (0, 0, width, height)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="{num(x)} {num(y)} {num(w)} {num(h)}">\n')
    return head + "".join(f"{indent}{element}\n" for element in elements) + "</svg>\n"


def centred(width, height, elements):
    """A `document` whose view box is centred on (0, 0), so the elements are drawn about the picture's
    middle (where its sprite pivot is)."""
    return document(width, height, elements, (-width / 2, -height / 2, width, height))
