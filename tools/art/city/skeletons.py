"""The box front as a skeleton, so the box watches the shelf and blinks while the child plays.

Each colour gets its own rhythm, so the three boxes never blink together."""

from .box import EYES, FRONT_CENTRE, PUPIL_REST

# Idle length, the blink's time and where the pupils look meanwhile (offsets from the rest place).
RHYTHMS = {
    "red": {"duration": 4.0, "blink": 1.3, "looks": [(1.8, (0.04, 0.04)), (3.0, (-0.06, 0.0))]},
    "green": {"duration": 4.6, "blink": 2.9, "looks": [(1.2, (-0.05, 0.03)), (3.4, (0.04, -0.02))]},
    "yellow": {"duration": 5.2, "blink": 0.7, "looks": [(2.2, (0.05, 0.04)), (4.0, (-0.05, 0.02))]},
}
BLINK_SECONDS = 0.16
LOOK_SECONDS = 0.35


def _round(point):
    return [round(point[0], 3), round(point[1], 3)]


def _gaze(rhythm):
    """Pupils glide to each look and rest there; the loop ends where it began."""
    keys = [{"time": 0, "value": [0, 0]}]
    for time, offset in rhythm["looks"]:
        keys.append({"time": time, "value": keys[-1]["value"], "curve": "inOutSine"})
        keys.append({"time": round(time + LOOK_SECONDS, 3), "value": _round(offset)})
    keys.append({"time": round(rhythm["duration"] - LOOK_SECONDS, 3), "value": keys[-1]["value"], "curve": "inOutSine"})
    keys.append({"time": rhythm["duration"], "value": [0, 0]})
    return keys


def _blink(rhythm):
    start, end = rhythm["blink"], rhythm["blink"] + BLINK_SECONDS
    eye = [{"time": 0, "value": "city-box-eye"}, {"time": start, "value": "city-box-eye-closed"},
           {"time": end, "value": "city-box-eye"}]
    pupil = [{"time": 0, "value": 1, "curve": "stepped"}, {"time": start, "value": 0, "curve": "stepped"},
             {"time": end, "value": 1}]
    return eye, pupil


def box_skeleton(colour):
    rhythm = RHYTHMS[colour]
    bones = [{"name": "root"}]
    slots = [{"name": "front", "bone": "root", "image": f"city-box-front-{colour}", "offset": list(FRONT_CENTRE)}]
    for side, place in zip(("left", "right"), EYES):
        bones.append({"name": f"eye-{side}", "parent": "root", "position": list(place)})
        bones.append({"name": f"pupil-{side}", "parent": f"eye-{side}", "position": list(PUPIL_REST)})
        slots.append({"name": f"eye-{side}", "bone": f"eye-{side}", "image": "city-box-eye"})
        slots.append({"name": f"pupil-{side}", "bone": f"pupil-{side}", "image": "city-box-pupil"})
    eye, pupil = _blink(rhythm)
    gaze = _gaze(rhythm)
    idle = {
        "duration": rhythm["duration"],
        "bones": {f"pupil-{side}": {"translate": gaze} for side in ("left", "right")},
        "slots": {},
    }
    for side in ("left", "right"):
        idle["slots"][f"eye-{side}"] = {"image": eye}
        idle["slots"][f"pupil-{side}"] = {"alpha": pupil}
    return {"format": 1, "bones": bones, "slots": slots, "animations": {"idle": idle}}
