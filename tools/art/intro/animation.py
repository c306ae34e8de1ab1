"""The intro's one animation, "intro" (4.6 s, played once): the sunburst opens, Quill the owl pops
up, the letters of QUILLORY drop in one by one and bounce, sparkles twinkle round them, the letters
do a little wave, the biomes' heroes pop up round the owl and the owl waves its quill. Its "sound"
events name the clips to play."""

from common.rig import blink, timeline

from . import friends, logo

DURATION = 4.6
POP = 0.25                 # the owl pops up
LETTERS = 0.9              # the first letter starts to drop
LETTER_STEP = 0.14         # between two letters
DROP = 0.5                 # one letter's fall and bounce
SPARKLES = 2.45
FRIENDS = 3.0              # the first of the biomes' heroes pops up
FRIEND_STEP = 0.08
EVENTS = [(0.0, "intro-whoosh"), (POP, "intro-pop.wav"), (LETTERS, "intro-whoosh.wav"), (SPARKLES, "intro-chime.wav"),
          (FRIENDS, "intro-pop"), (FRIENDS + 0.32, "intro-pop")]


def glow():
    return {"scale": timeline([(0, 0), (0.5, 1.08), (0.7, 1), (DURATION, 1)], "outBack"),
            "rotate": timeline([(0, 0), (DURATION, -40)], "linear")}


def owl():
    return {
        "owl": {"scale": timeline([(0, 0), (POP, 0), (POP + 0.3, [1.15, 0.9]), (POP + 0.45, [0.95, 1.06]),
                                   (POP + 0.6, 1), (3.4, 1), (3.55, [1.06, 0.94]), (3.7, 1), (DURATION, 1)]),
                "translate": timeline([(0, [0, -0.6]), (POP, [0, -0.6]), (POP + 0.3, [0, 0.2]), (POP + 0.6, [0, 0]),
                                       (DURATION, [0, 0])])},
        "owl-wing-right": {"rotate": timeline([(0, 0), (1.2, 0), (1.4, 28), (1.6, 4), (1.8, 28), (2.0, 0), (3.6, 0),
                                           (3.8, 32), (4.0, 6), (4.2, 32), (4.4, 0), (DURATION, 0)])},
        "owl-wing-left": {"rotate": timeline([(0, 0), (3.5, 0), (3.7, -14), (3.9, 0), (DURATION, 0)])},
        "owl-eye-left": {"scale": blink(DURATION, 2.9)}, "owl-eye-right": {"scale": blink(DURATION, 2.9)},
    }


def letter(n):
    start = LETTERS + (n - 1) * LETTER_STEP
    hop = 2.7 + (n - 1) * 0.07
    return {
        "translate": timeline([(0, [0, 4]), (start, [0, 4]), (start + DROP, [0, 0]), (hop, [0, 0]),
                               (hop + 0.14, [0, 0.28]), (hop + 0.3, [0, 0]), (DURATION, [0, 0])], "outBounce"),
        "scale": timeline([(0, 0), (start, 0), (start + 0.12, 1), (start + DROP - 0.06, 1),
                           (start + DROP, [1.14, 0.86]), (start + DROP + 0.16, 1), (DURATION, 1)]),
    }


def sparkle(n):
    start = SPARKLES + (n - 1) * 0.12
    return {"scale": timeline([(0, 0), (start, 0), (start + 0.2, 1.3), (start + 0.4, 0.8), (start + 0.7, 1.1),
                               (start + 1.0, 0.9), (DURATION, 1)]),
            "rotate": timeline([(0, 0), (start, 0), (DURATION, 120)], "linear")}


def friend(n):
    start = FRIENDS + (n - 1) * FRIEND_STEP
    return {"scale": timeline([(0, 0), (start, 0), (start + 0.18, [1.2, 0.85]), (start + 0.3, [0.9, 1.12]),
                               (start + 0.42, 1), (DURATION, 1)]),
            "rotate": timeline([(0, 0), (start + 0.3, 0), (start + 0.6, 6 if n % 2 else -6), (start + 0.9, 0),
                                (DURATION, 0)])}


def intro():
    bones = {"glow": glow(), **owl()}
    for n, pack in enumerate(friends.PLACES, start=1):
        bones[f"friend-{pack}"] = friend(n)
    for n in range(1, len(logo.WORD) + 1):
        bones[f"letter-{n}"] = letter(n)
    for n in range(1, len(logo.SPARKLES) + 1):
        bones[f"sparkle-{n}"] = sparkle(n)
    return {"duration": DURATION, "bones": bones, "slots": {},
            "events": [{"time": time, "name": "sound", "value": clip} for time, clip in EVENTS]}
