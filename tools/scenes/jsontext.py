"""Documents as JSON text for people: whatever fits in a line stays on one line, the rest is spread
over lines indented two more spaces a level. The same document always gives the same text."""

import json

WIDTH = 120


def document_text(document):
    """The text of a whole document file, with its closing newline."""
    return layout(document, 0, 0) + "\n"


def layout(value, indent, lead):
    """`value` laid out with its first line starting `indent` + `lead` characters in (`lead`: the
    key before it)."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = []
        for key, item in value.items():
            name = json.dumps(key) + ": "
            rows.append(pad + name + layout(item, indent + 2, len(name)))
        return "{\n" + ",\n".join(rows) + "\n" + " " * indent + "}"
    rows = [pad + layout(item, indent + 2, 0) for item in value]
    return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"
