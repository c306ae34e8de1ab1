"""The catalogue shipped with the game, read through "file://" when no shelf service is set: real
children's apps for the desktop, described in our own words, with icons and banners drawn here, and
this game's own entry (which the shelf never lists)."""

import math

from .raster import Canvas

ICON = 256
BANNER = (720, 300)
BADGE = 96

# id, title, description, page, (sky, ground, motif colours)
APPS = [
    ("org.kde.gcompris", "GCompris",
     "More than a hundred small activities for children from two to ten: counting, the clock, letters, "
     "colours and puzzles.", "https://gcompris.net/", ("#8fd3f4", "#7cc576", "#ff7a59")),
    ("org.tuxpaint.Tuxpaint", "Tux Paint",
     "A drawing program made for young children, with stamps, magic brushes and cheerful sounds.",
     "https://tuxpaint.org/", ("#ffd98e", "#f6a96b", "#5b8def")),
    ("org.kde.ktuberling", "KTuberling",
     "A potato to dress up: drag eyes, hats and moustaches onto it and hear each part named.",
     "https://apps.kde.org/ktuberling/", ("#c9e8a2", "#8cc46b", "#c99654")),
    ("org.kde.klettres", "KLettres",
     "Hear a letter or a syllable and find it on the keyboard, in many alphabets.",
     "https://apps.kde.org/klettres/", ("#f5c6e0", "#e58fbf", "#6e5cc9")),
    ("org.kde.blinken", "Blinken",
     "Watch the four coloured lights, listen to their tune, and play it back: a memory game.",
     "https://apps.kde.org/blinken/", ("#b8c6f2", "#8c9de0", "#ffd25e")),
    ("com.zarvino.quillory", "Quillory",
     "Sort, colour, match and build in eight biomes.", "https://www.zarvino.com/", ("#cfe6ef", "#9fd0c4", "#ff9a52")),
]

PLUM = "#3b2d4f"
WHITE = "#ffffff"


def beads(c, cx, cy, s, colour):
    """An abacus of three rows of beads."""
    c.rounded(cx - 1.0 * s, cy - 0.8 * s, 2.0 * s, 1.6 * s, 0.2 * s, PLUM)
    c.rounded(cx - 0.9 * s, cy - 0.7 * s, 1.8 * s, 1.4 * s, 0.14 * s, "#fff4d6")
    for row, shade in enumerate((colour, "#5b8def", "#7cc576")):
        y = cy - 0.4 * s + row * 0.4 * s
        c.rounded(cx - 0.85 * s, y - 0.03 * s, 1.7 * s, 0.06 * s, 0.03 * s, PLUM)
        for i in range(3 + row):
            c.circle(cx - 0.6 * s + i * 0.3 * s, y, 0.14 * s, PLUM)
            c.circle(cx - 0.6 * s + i * 0.3 * s, y, 0.1 * s, shade)


def brush(c, cx, cy, s, colour):
    """A palette with paint blobs and a brush across it."""
    c.ellipse(cx, cy, 0.95 * s, 0.75 * s, PLUM)
    c.ellipse(cx, cy, 0.87 * s, 0.67 * s, "#f3d9a4")
    c.circle(cx + 0.45 * s, cy + 0.25 * s, 0.16 * s, PLUM)
    for (dx, dy), shade in zip(((-0.5, -0.2), (-0.15, -0.4), (0.25, -0.35), (-0.4, 0.25)),
                               (colour, "#ff7a59", "#7cc576", "#ffd25e")):
        c.circle(cx + dx * s, cy + dy * s, 0.15 * s, shade)
    c.polygon([(cx - 0.1 * s, cy + 0.55 * s), (cx + 0.75 * s, cy - 0.7 * s), (cx + 0.88 * s, cy - 0.6 * s),
               (cx + 0.05 * s, cy + 0.65 * s)], PLUM)
    c.polygon([(cx - 0.25 * s, cy + 0.85 * s), (cx - 0.15 * s, cy + 0.5 * s), (cx + 0.05 * s, cy + 0.62 * s)], colour)


def potato(c, cx, cy, s, colour):
    """A potato with big eyes, a nose and a hat."""
    c.ellipse(cx, cy + 0.15 * s, 0.75 * s, 0.85 * s, PLUM)
    c.ellipse(cx, cy + 0.15 * s, 0.68 * s, 0.78 * s, colour)
    for dx in (-0.25, 0.25):
        c.circle(cx + dx * s, cy - 0.05 * s, 0.17 * s, WHITE)
        c.circle(cx + dx * s + 0.04 * s, cy - 0.02 * s, 0.08 * s, PLUM)
    c.ellipse(cx, cy + 0.25 * s, 0.12 * s, 0.09 * s, "#ff7a59")
    c.rounded(cx - 0.6 * s, cy - 0.75 * s, 1.2 * s, 0.14 * s, 0.07 * s, PLUM)
    c.rounded(cx - 0.35 * s, cy - 1.1 * s, 0.7 * s, 0.42 * s, 0.1 * s, PLUM)
    c.rounded(cx - 0.35 * s, cy - 0.85 * s, 0.7 * s, 0.08 * s, 0.04 * s, "#ff7a59")


def letter(c, cx, cy, s, colour):
    """A letter block with a big A."""
    c.rounded(cx - 0.85 * s, cy - 0.85 * s, 1.7 * s, 1.7 * s, 0.25 * s, PLUM)
    c.rounded(cx - 0.77 * s, cy - 0.77 * s, 1.54 * s, 1.54 * s, 0.2 * s, colour)
    c.polygon([(cx - 0.5 * s, cy + 0.55 * s), (cx - 0.12 * s, cy - 0.55 * s), (cx + 0.12 * s, cy - 0.55 * s),
               (cx + 0.5 * s, cy + 0.55 * s), (cx + 0.27 * s, cy + 0.55 * s), (cx, cy - 0.25 * s),
               (cx - 0.27 * s, cy + 0.55 * s)], WHITE)
    c.rounded(cx - 0.22 * s, cy + 0.12 * s, 0.44 * s, 0.14 * s, 0.04 * s, WHITE)


def lights(c, cx, cy, s, colour):
    """Four coloured lights around a button."""
    c.circle(cx, cy, 0.95 * s, PLUM)
    for (dx, dy), shade in zip(((-1, -1), (1, -1), (-1, 1), (1, 1)), ("#ff7a59", "#7cc576", "#5b8def", colour)):
        c.circle(cx + dx * 0.4 * s, cy + dy * 0.4 * s, 0.34 * s, shade)
    c.circle(cx, cy, 0.25 * s, PLUM)
    c.circle(cx, cy, 0.18 * s, WHITE)


def quill(c, cx, cy, s, colour):
    """A feather."""
    c.polygon([(cx + 0.7 * s, cy - 0.9 * s), (cx - 0.1 * s, cy - 0.4 * s), (cx - 0.55 * s, cy + 0.6 * s),
               (cx + 0.2 * s, cy + 0.1 * s)], PLUM)
    c.polygon([(cx + 0.6 * s, cy - 0.78 * s), (cx - 0.05 * s, cy - 0.35 * s), (cx - 0.42 * s, cy + 0.45 * s),
               (cx + 0.15 * s, cy + 0.03 * s)], colour)
    c.polygon([(cx - 0.55 * s, cy + 0.6 * s), (cx - 0.75 * s, cy + 0.9 * s), (cx - 0.68 * s, cy + 0.93 * s),
               (cx - 0.48 * s, cy + 0.62 * s)], PLUM)


MOTIFS = {"org.kde.gcompris": beads, "org.tuxpaint.Tuxpaint": brush, "org.kde.ktuberling": potato,
          "org.kde.klettres": letter, "org.kde.blinken": lights, "com.zarvino.quillory": quill}


def icon(app_id, colours):
    sky, ground, motif = colours
    c = Canvas(ICON, ICON, None)
    c.rounded(4, 4, ICON - 8, ICON - 8, 48, PLUM)
    c.rounded(12, 12, ICON - 24, ICON - 24, 40, sky)
    c.clip = Canvas.rounded_test(12, 12, ICON - 24, ICON - 24, 40)
    c.ellipse(ICON / 2, ICON * 0.98, ICON * 0.55, ICON * 0.3, ground)
    c.clip = None
    MOTIFS[app_id](c, ICON / 2, ICON / 2, ICON * 0.33, motif)
    return c.png()


def banner(app_id, colours):
    sky, ground, motif = colours
    w, h = BANNER
    c = Canvas(w, h)
    c.gradient(sky, WHITE)
    for i, (x, r) in enumerate(((0.72, 0.5), (0.98, 0.42), (0.45, 0.38))):
        c.ellipse(w * x, h * 1.05, w * r * 0.6, h * (0.42 - i * 0.06), ground)
    for x, y, r in ((0.55, 0.22, 0.05), (0.63, 0.18, 0.035), (0.86, 0.28, 0.045)):
        c.circle(w * x, h * y, h * r, WHITE)
    MOTIFS[app_id](c, w * 0.2, h * 0.5, h * 0.33, motif)
    for i in range(5):
        angle = i * 2 * math.pi / 5
        c.circle(w * 0.78 + math.cos(angle) * h * 0.2, h * 0.5 + math.sin(angle) * h * 0.12, h * 0.04, motif)
    return c.png()


def badge():
    """A round red badge with a white star."""
    c = Canvas(BADGE, BADGE, None)
    r = BADGE / 2
    c.circle(r, r, r - 2, PLUM)
    c.circle(r, r, r - 7, "#ff5a5a")
    star = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        radius = r * (0.55 if i % 2 == 0 else 0.24)
        star.append((r + math.cos(angle) * radius, r + math.sin(angle) * radius))
    c.polygon(star, WHITE)
    return c.png()


def content():
    """The content document: the badge and the apps, in the order the service would send them."""
    return {"badge": "badge.png", "apps": [
        {"bundleId": app_id, "title": title, "description": text, "featured_title": title,
         "featured_description": text, "icon": f"{app_id}-icon.png", "banner": f"{app_id}-banner.png", "url": page,
         "serverDefinedScore": 0, "score": 0, "countries": []}
        for app_id, title, text, page, _ in APPS]}
