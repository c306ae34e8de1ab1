"""The back-key handler's template: one object, kept across scene loads by its component."""

from scenes.documents import component, obj, prefab

OBJECT = "[Escape Button Click Handler]"


def handler_prefab():
    return prefab(obj(OBJECT, components=[component("EscapeButtonClickHandler")]))
