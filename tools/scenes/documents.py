"""Builders for the pieces of scene and prefab documents (the format of docs/engine/documents.md):
objects, prefab copies, overrides and the few components every scene uses. Keys that a builder is
not given are left out, so the engine's defaults apply."""


def scene(objects):
    return {"format": 1, "objects": list(objects)}


def prefab(root):
    return {"format": 1, "root": root}


def transform(at=None, turn=0, scale=None):
    """Local position `at`, rotation `turn` in degrees and a uniform `scale`; what is not given (or a
    turn of 0) is left out."""
    keys = {}
    if at is not None:
        keys["position"] = list(at)
    if turn:
        keys["rotation"] = turn
    if scale is not None:
        keys["scale"] = [scale, scale]
    return keys


def obj(name, *, tag=None, active=True, at=None, turn=0, scale=None, components=(), children=()):
    """A scene object."""
    made = {"name": name}
    if tag:
        made["tag"] = tag
    if not active:
        made["active"] = False
    if place := transform(at, turn, scale):
        made["transform"] = place
    if components:
        made["components"] = list(components)
    if children:
        made["children"] = list(children)
    return made


def copy(prefab_name, name, *, overrides=(), **keys):
    """A copy of the prefab `prefab_name` named `name`, with the keys of `obj`; its components and
    children come after the prefab's own, its `overrides` change fields of the prefab's."""
    made = {"prefab": prefab_name, **obj(name, **keys)}
    children = made.pop("children", None)
    if overrides:
        made["overrides"] = list(overrides)
    if children:
        made["children"] = children
    return made


def override(component_type, fields, path=None):
    """Changes `fields` of the first `component_type` on the object at `path` below a copy's root
    (the root itself when `path` is None)."""
    made = {"object": path} if path else {}
    return {**made, "type": component_type, **fields}


def component(component_type, **fields):
    return {"type": component_type, **fields}


def sprite(name=None, *, layer="Default", order=0, color=None):
    """A sprite renderer; without `name` its sprite is set by each copy."""
    fields = {"sprite": name} if name else {}
    if color:
        fields["color"] = color
    return component("SpriteRenderer", **fields, sortingLayerName=layer, sortingOrder=order)


def skeleton(data=None, *, layer="Default", order=0, idle=None):
    """A skeleton animation; `idle` names an animation it loops from the start."""
    fields = {"skeletonData": data} if data else {}
    if idle:
        fields.update(animationName=idle, loop=True)
    return component("SkeletonAnimation", **fields, sortingLayerName=layer, sortingOrder=order)


def box(size, offset=None):
    """A 2D box collider."""
    fields = {"size": list(size)}
    if offset:
        fields["offset"] = list(offset)
    return component("BoxCollider2D", **fields)
