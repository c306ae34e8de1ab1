"""The sort-by-type things' skeletons: loops that join, "put" that ends where "idle" starts, keys in
time order, the bone turning where the motion needs it, and lids that sit on the eyes."""

import unittest

from common.lively import DRIVE, HANG, HOP, ROCK, SWIM, Lively, skeleton

MOTIONS = (HANG, HOP, ROCK, SWIM, DRIVE)
REST = {"rotate": 0, "translate": [0, 0], "scale": 1}


def thing(motion, **extra):
    return Lively("picture", (180, 180), 0.7, motion, pace=1.07, **extra)


def timelines(animation):
    for bone, channels in animation["bones"].items():
        for channel, keys in channels.items():
            yield f"{bone}.{channel}", channel, keys
    for slot, channels in animation.get("slots", {}).items():
        for channel, keys in channels.items():
            yield f"{slot}.{channel}", channel, keys


def flat(value):
    """A value as the skeleton reads it: a scale of one number is that number on both axes."""
    return value if isinstance(value, list) else [value, value]


class LivelyTest(unittest.TestCase):
    def test_loops_join_and_put_ends_in_the_pose_idle_starts_from(self):
        for motion in MOTIONS:
            animations = skeleton(thing(motion))["animations"]
            for name in ("idle", "out", "put"):
                for where, channel, keys in timelines(animations[name]):
                    with self.subTest(motion=motion, animation=name, timeline=where):
                        times = [key["time"] for key in keys]
                        self.assertEqual(times, sorted(set(times)))
                        self.assertLessEqual(times[-1], animations[name]["duration"] + 1e-9)
                        if name == "put":
                            self.assertEqual(flat(keys[-1]["value"]), flat(REST[channel]))
                        else:
                            self.assertEqual(keys[-1]["time"], animations[name]["duration"])
                            self.assertEqual(flat(keys[-1]["value"]), flat(keys[0]["value"]))

    def test_the_picture_is_centred_on_the_origin_and_turns_at_its_peg_or_its_foot(self):
        for motion, side in ((HANG, 1), (HOP, -1), (ROCK, -1), (SWIM, -1), (DRIVE, -1)):
            with self.subTest(motion=motion):
                made = skeleton(thing(motion))
                body = next(bone for bone in made["bones"] if bone["name"] == "body")
                picture = made["slots"][0]
                self.assertAlmostEqual(body["position"][1], side * 0.63)
                self.assertAlmostEqual(body["position"][1] + picture["offset"][1], 0)

    def test_each_lid_sits_on_its_eye_and_shows_only_while_idle_blinks(self):
        eyes = ((46, 82, 12), (140, 40, 9))
        made = skeleton(thing(HOP, eyes=eyes, lid_image="lid"))
        body = next(bone for bone in made["bones"] if bone["name"] == "body")
        lids = [slot for slot in made["slots"] if slot["name"].startswith("lid-")]
        self.assertEqual(len(lids), len(eyes))
        for lid, (x, y, _) in zip(lids, eyes):
            with self.subTest(lid=lid["name"]):
                self.assertAlmostEqual(body["position"][0] + lid["offset"][0], (x - 90) / 100 * 0.7, places=3)
                self.assertAlmostEqual(body["position"][1] + lid["offset"][1], (90 - y) / 100 * 0.7, places=3)
                self.assertTrue(lid["color"].endswith("00"))
                alpha = made["animations"]["idle"]["slots"][lid["name"]]["alpha"]
                self.assertEqual([key["value"] for key in alpha], [0, 1, 0])


if __name__ == "__main__":
    unittest.main()
