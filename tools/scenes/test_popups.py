"""Checks of the popups' generated templates that the engine would only catch when someone plays:
every path a component names exists, touch targets are large enough and inside their panel, the
gate's keys are the ten digits and do not overlap, its problem line sits in the upper half with the
answer cells last, and both popups draw below the scene transition's cover.

    python3 -B -m unittest discover -s tools/scenes -t tools
"""

import unittest

from scenes import popups
from scenes.popups import math_gate, quit_popup

DOCUMENTS = popups.documents()
GATE = DOCUMENTS["prefabs/ParentalGateMath.json"]["root"]
QUIT = DOCUMENTS["prefabs/QuitGamePopup.json"]["root"]
TOUCH = 108  # one world unit in canvas units
TRANSITION_ORDER = 9999


def paths(entry, prefix=""):
    """Every object of a template by its path, the root's name first."""
    path = f"{prefix}/{entry['name']}" if prefix else entry["name"]
    found = {path: entry}
    for child in entry.get("children", []):
        found.update(paths(child, path))
    return found


def component(entry, kind):
    return next((c for c in entry.get("components", []) if c["type"] == kind), None)


def references(entry):
    """The object paths the components of a template name."""
    for obj in paths(entry).values():
        for c in obj.get("components", []):
            for value in c.values():
                for item in value if isinstance(value, list) else [value]:
                    if isinstance(item, str) and item.startswith(entry["name"]):
                        yield item


def box(obj):
    """(x, y, width, height) of an object's rectangle around its centre, in its parent's units."""
    rect = component(obj, "RectTransform")
    x, y = rect.get("anchoredPosition", [0, 0])
    w, h = rect["sizeDelta"]
    return x, y, w, h


def inside(inner, outer_size):
    x, y, w, h = inner
    return abs(x) + w / 2 <= outer_size[0] / 2 and abs(y) + h / 2 <= outer_size[1] / 2


class PopupTemplatesTest(unittest.TestCase):
    def test_every_named_path_exists(self):
        for root in (GATE, QUIT):
            known = paths(root)
            for path in references(root):
                self.assertIn(path, known, f"{root['name']} names {path}")

    def test_both_popups_draw_below_the_transition_cover(self):
        for root in (GATE, QUIT):
            self.assertLess(component(root, "Canvas")["sortingOrder"], TRANSITION_ORDER)

    def test_buttons_are_touch_targets_inside_their_panel(self):
        for root, panel_size in ((GATE, math_gate.PANEL), (QUIT, quit_popup.PANEL)):
            panel = paths(root)[f"{root['name']}/Panel"]
            for child in panel["children"]:
                if component(child, "Button"):
                    _, _, w, h = box(child)
                    self.assertGreaterEqual(min(w, h), TOUCH, child["name"])
                    self.assertTrue(inside(box(child), panel_size), child["name"])

    def test_the_gate_has_the_ten_digit_keys_apart_from_each_other(self):
        gate = component(GATE, "ParentalGateMath")
        known = paths(GATE)
        names = [known[path]["name"] for path in gate["numberButtons"]]
        self.assertEqual(sorted(names), [str(d) for d in range(10)])
        boxes = [box(known[path]) for path in gate["numberButtons"]]
        for i, (x1, y1, w1, h1) in enumerate(boxes):
            for x2, y2, w2, h2 in boxes[i + 1:]:
                self.assertTrue(abs(x1 - x2) >= (w1 + w2) / 2 or abs(y1 - y2) >= (h1 + h2) / 2)

    def test_the_problem_line_sits_in_the_upper_half_and_ends_with_the_answer_cells(self):
        known = paths(GATE)
        controller = component(known[math_gate.PROBLEM_PATH], "MathController")
        line = controller["mathProblemImage"]
        self.assertEqual(len(line), 8)
        self.assertEqual([p.rsplit("/", 1)[1] for p in line[-2:]], ["Cell4", "Cell5"])
        self.assertGreater(box(known[math_gate.PROBLEM_PATH])[1], 0)
        lefts = [box(known[path])[0] for path in line]
        self.assertEqual(lefts, sorted(lefts))
        self.assertEqual(len(controller["numbersSprite"]), 10)
        for role, path in enumerate(controller["numbersImage"]):
            self.assertTrue(path.endswith(f"Digit{role}"))
            if role >= 4:
                self.assertEqual(known[path]["children"][0]["name"], "Cursor")


if __name__ == "__main__":
    unittest.main()
