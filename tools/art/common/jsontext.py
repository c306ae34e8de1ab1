"""JSON text written for people: a comment header, a compact layout, and the layout of skeletons."""

import json


def header(comment):
    """The `//` lines that open a JSON file the engine reads, one per line of `comment`."""
    return "".join(f"// {line}\n" for line in comment.splitlines())


def compact(value, width, indent=0, lead=0):
    """`value` with whatever fits in a line of `width` characters on one line, the rest spread over
    lines indented two more spaces a level. Its first line starts `indent` + `lead` characters in
    (`lead`: the key before it)."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = []
        for key, item in value.items():
            name = json.dumps(key) + ": "
            rows.append(pad + name + compact(item, width, indent + 2, len(name)))
        return "{\n" + ",\n".join(rows) + "\n" + " " * indent + "}"
    rows = [pad + compact(item, width, indent + 2) for item in value]
    return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"


def skeleton_text(document):
    """A skeleton document with one bone, slot or timeline a line."""
    def one(value):
        return json.dumps(value, separators=(", ", ": "))

    def block(opening, rows, closing):
        return opening + "\n" + ",\n".join(rows) + "\n" + closing

    animations = []
    for name, animation in document["animations"].items():
        groups = [f'      "duration": {animation["duration"]}']
        for group in ("bones", "slots"):
            targets = [block(f"        {one(target)}: {{",
                             [f"          {one(kind)}: {one(keys)}" for kind, keys in timelines.items()],
                             "        }")
                       for target, timelines in animation[group].items()]
            groups.append(block(f"      {one(group)}: {{", targets, "      }"))
        animations.append(block(f"    {one(name)}: {{", groups, "    }"))
    return block("{", [
        f'  "format": {document["format"]}',
        block('  "bones": [', ["    " + one(bone) for bone in document["bones"]], "  ]"),
        block('  "slots": [', ["    " + one(slot) for slot in document["slots"]], "  ]"),
        block('  "animations": {', animations, "  }"),
    ], "}") + "\n"
