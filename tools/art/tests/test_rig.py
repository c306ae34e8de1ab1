"""Skeletons cut from one drawing: bones placed from the parts' pivots, slots from their boxes, shared
pictures, and the loop keys (swings, cycles, blinks) that must join at the loop's end."""

import unittest

from common.rig import Part, bones, blink, cycle, pictures, scaled, slots, wave
from common.svg import circle


def at_time(keys, time):
    """The value a linear timeline holds at `time`."""
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= time <= b["time"]:
            share = (time - a["time"]) / (b["time"] - a["time"])
            if isinstance(a["value"], list):
                return [x + (y - x) * share for x, y in zip(a["value"], b["value"])]
            return a["value"] + (b["value"] - a["value"]) * share
    return keys[-1]["value"]


class BonesAndSlotsTest(unittest.TestCase):
    PARTS = [
        Part("arm", [circle(150, -100, 10)], (100, -150, 100, 100), pivot=(100, -100), parent="body"),
        Part("body", [circle(0, 0, 50)], (-50, -50, 100, 100)),
        Part("handle", pivot=(0, 50), parent="body"),
    ]

    def test_parents_come_first_and_positions_are_relative_to_the_parent_pivot_in_units_y_up(self):
        by_name = {bone["name"]: bone for bone in bones(self.PARTS)}
        names = [bone["name"] for bone in bones(self.PARTS)]
        self.assertLess(names.index("body"), names.index("arm"))
        self.assertEqual(by_name["body"]["position"], [0, 0])
        self.assertEqual(by_name["arm"]["position"], [1, 1])
        self.assertEqual(by_name["handle"]["position"], [0, -0.5])

    def test_a_slot_sits_at_its_box_centre_seen_from_its_pivot_and_a_bone_alone_draws_nothing(self):
        by_name = {slot["name"]: slot for slot in slots(self.PARTS, "test")}
        self.assertEqual(set(by_name), {"arm", "body"})
        self.assertEqual(by_name["arm"]["offset"], [0.5, 0])
        self.assertEqual(by_name["body"]["image"], "test-body")

    def test_a_skeleton_drawn_at_half_size_has_its_bones_slots_and_pictures_at_half_size(self):
        half = scaled(self.PARTS, 0.5)
        self.assertEqual({b["name"]: b.get("position", [0, 0]) for b in bones(half)},
                         {b["name"]: [v / 2 for v in b.get("position", [0, 0])] for b in bones(self.PARTS)})
        self.assertEqual(slots(half, "test")[0]["offset"], [0.25, 0])
        self.assertIn('width="50" height="50"', pictures(half, "test")["test-arm"])

    def test_a_part_hung_on_a_missing_bone_is_refused(self):
        with self.assertRaisesRegex(ValueError, "leg"):
            bones([Part("foot", [], (0, 0, 1, 1), parent="leg")])

    def test_parts_placed_apart_share_a_picture_only_when_they_draw_the_same(self):
        same = [Part(f"dot-{n}", [circle(0, 0, 5)], (-5, -5, 10, 10), at=(n * 40, 0), image="dot") for n in (1, 2)]
        self.assertEqual(list(pictures(same, "test")), ["dot"])
        apart = same + [Part("dot-3", [circle(0, 0, 6)], (-6, -6, 12, 12), image="dot")]
        with self.assertRaisesRegex(ValueError, "dot"):
            pictures(apart, "test")


class LoopKeysTest(unittest.TestCase):
    def test_every_loop_ends_where_it_began(self):
        cases = {
            "swing": wave(3, 5, 2, phase=0.3),
            "move": wave(2.4, [0.1, 0.2], phase=0.7, rest=[0, 1]),
            "blink": blink(3, 2),
            "cycle": cycle(3, 0.4, [(0, 0), (0.5, 1), (1, 0)]),
            "cycle with a point where it starts": cycle(3, 0.5, [(0, 0), (0.5, 1), (1, 0)]),
        }
        for name, keys in cases.items():
            with self.subTest(name):
                self.assertEqual(keys[0]["value"], keys[-1]["value"])
                times = [key["time"] for key in keys]
                self.assertEqual(times, sorted(set(times)))

    def test_a_cycle_starts_part_way_through_and_jumps_back_where_its_shares_wrap(self):
        keys = cycle(4, 0.25, [(0, 0.0), (1, 1.0)])
        self.assertAlmostEqual(at_time(keys, 0), 0.25)
        self.assertAlmostEqual(at_time(keys, 2.9), 0.975, places=2)
        self.assertAlmostEqual(at_time(keys, 3.0), 0.0)
        self.assertAlmostEqual(at_time(keys, 4), 0.25)


if __name__ == "__main__":
    unittest.main()
