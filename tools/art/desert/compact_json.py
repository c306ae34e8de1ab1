"""JSON written for people: anything that fits in a line of WIDTH stays on one line, the rest is indented."""

import json

WIDTH = 120


def dumps(value, indent=0, lead=0):
    """`value` as text whose first line starts `indent` + `lead` characters in (`lead`: a key before it)."""
    text = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(text) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return text
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = []
        for key, item in value.items():
            name = json.dumps(key) + ": "
            rows.append(pad + name + dumps(item, indent + 2, len(name)))
    else:
        rows = [pad + dumps(item, indent + 2) for item in value]
    return ("{\n" if isinstance(value, dict) else "[\n") + ",\n".join(rows) + "\n" + " " * indent + (
        "}" if isinstance(value, dict) else "]")
