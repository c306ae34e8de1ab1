"""Asset names of the space biome's pictures and skeletons."""


def item(kind, colour):
    return f"space-{kind}-{colour}"


def part(kind, colour, name):
    return item(kind, colour) if name == "whole" else f"{item(kind, colour)}-{name}"


def planet(colour):
    return f"space-planet-{colour}"


def skeleton(colour):
    return f"sort-colors/space/planet-{colour}"


EYE = "space-planet-eye"
HAPPY_EYE = "space-planet-eye-happy"
ORBIT_BACK = "space-orbit-back"
ORBIT_FRONT = "space-orbit-front"
SPARKLE = "space-sparkle"
BACKGROUND = "space-background"
