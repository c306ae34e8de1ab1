"""The three hungry animals on the ice, drawn part by part for their skeletons.

Every part is drawn in the animal's own frame: SVG units, the origin between its feet on the ice, y
growing downwards. A part's box (x0, y0, x1, y1) crops it into its own picture; the skeleton writer
turns the box centre and the bone pivots into slot offsets and bone positions.
"""

from dataclasses import dataclass, field

from common.colour import mix
from common.house import PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import document, ellipse, ellipse_path, group, num, outlined, path, shaded_outlined

from .palette import BLUSH, MOUTH, ORANGE, SNOW_SHADE, COLOURS, TONGUE, light_of, shadow_of


@dataclass
class Part:
    """A slot with a picture of its own (`body`, its elements in the animal frame, cropped to `box`), a shared
    picture `image` centred on `at`, or the mirror image of another part."""
    name: str
    bone: str
    body: list = field(default_factory=list)
    box: tuple = ()
    image: str = ""
    at: tuple = (0, 0)
    scale: float = 1.0
    mirror_of: str = ""


@dataclass
class Animal:
    name: str
    colour: str
    bones: list                      # (name, parent or None, pivot in the animal frame)
    parts: list                      # back to front
    mouth: str                       # "beak": a lower beak on the bone "jaw"; "mouth": the shared mouth
    arms: tuple = ("arm-l", "arm-r")
    swingers: list = field(default_factory=list)  # bones that sway a little (scarf end, pompom, tail)
    idle_pace: float = 1.0           # stretches the idle loop, so that the animals don't breathe in step


def ground_shadow(rx):
    return Part("ground", "ground", [ellipse(0, -4, rx, 22, PLUM, fill_opacity=0.16)], (-rx - 4, -30, rx + 4, 22))


def eyes(left, right, scale):
    return [Part("eye-l", "eye-l", image="arctic-eye", at=left, scale=scale),
            Part("eye-r", "eye-r", image="arctic-eye", at=right, scale=scale)]


def mouth_parts(top, scale):
    x, y = top
    return [Part("mouth", "mouth", image="arctic-mouth", at=(x, y + 15 * scale), scale=scale)]


def badge(colour, at, scale=1.0):
    return Part("badge", "body", image=f"arctic-badge-{colour}", at=at, scale=scale)


def cheeks(x, y):
    return [ellipse(-x, y, 15, 9, BLUSH, fill_opacity=0.75), ellipse(x, y, 15, 9, BLUSH, fill_opacity=0.75)]


# The penguin: slate back, white face and belly, orange beak and feet, a red scarf.

def penguin():
    slate = "#4d6286"
    slate_shade, slate_light = shadow_of(slate), light_of(slate)
    belly, belly_shade = "#f4f9fc", mix("#f4f9fc", SNOW_SHADE, 0.35)
    scarf = COLOURS["red"].base
    scarf_shade, scarf_light = COLOURS["red"].shadow, light_of(scarf)
    orange_shade = shadow_of(ORANGE)

    body_d = ("M0 -300 C78 -300 112 -210 112 -130 C112 -54 70 -14 0 -14 C-70 -14 -112 -54 -112 -130 "
              "C-112 -210 -78 -300 0 -300 Z")
    belly_d = ("M0 -222 C56 -222 84 -168 84 -110 C84 -52 50 -24 0 -24 C-50 -24 -84 -52 -84 -110 "
               "C-84 -168 -56 -222 0 -222 Z")
    body = shaded_outlined(body_d, slate, slate_shade, (-85, -245), 0.92, [
        *shaded_outlined(belly_d, belly, belly_shade, (-70, -170), 0.9, width=4),
        path("M-90 -200 Q-84 -230 -66 -250", stroke=slate_light, width=9),
    ])

    head_d = ellipse_path(0, -316, 88, 88)
    face = [ellipse(-30, -320, 40, 40, belly), ellipse(30, -320, 40, 40, belly), ellipse(0, -278, 58, 38, belly)]
    head = shaded_outlined(head_d, slate, slate_shade, (-62, -378), 0.92, [
        *face, *cheeks(54, -274), path("M-60 -360 Q-42 -386 -14 -394", stroke=slate_light, width=9)])

    flipper_d = ("M-96 -214 C-126 -200 -150 -150 -156 -96 C-150 -88 -140 -90 -132 -100 "
                 "C-116 -130 -102 -160 -90 -180 Z")
    flipper = shaded_outlined(flipper_d, slate, slate_shade, (-126, -186), 0.88)

    foot_d = ellipse_path(-42, -12, 36, 15)
    foot = shaded_outlined(foot_d, ORANGE, orange_shade, (-60, -24), 0.85,
                           [path("M-58 -8 L-58 -2 M-42 -6 L-42 0 M-26 -8 L-26 -2", stroke=orange_shade, width=4)])

    upper_beak_d = "M-34 -288 Q0 -308 34 -288 Q14 -266 0 -264 Q-14 -266 -34 -288 Z"
    upper_beak = shaded_outlined(upper_beak_d, ORANGE, orange_shade, (-16, -296), 0.8,
                                 [path("M-18 -290 Q-8 -296 4 -296", stroke=light_of(ORANGE), width=5)])
    lower_beak_d = "M-24 -258 Q0 -250 24 -258 Q12 -236 0 -234 Q-12 -236 -24 -258 Z"
    lower_beak = [outlined(lower_beak_d, orange_shade)]
    mouth_inside = [outlined(ellipse_path(0, -264, 21, 16), MOUTH, 5), ellipse(0, -256, 11, 6, TONGUE)]

    band_d = "M-86 -244 Q0 -214 86 -244 L90 -214 Q0 -182 -90 -214 Z"
    band = [
        path(band_d, fill=scarf),
        path("M-80 -212 Q0 -188 80 -212", stroke=scarf_shade, width=8),
        path("M-40 -226 L-42 -204 M0 -222 L0 -200 M40 -226 L42 -204", stroke=scarf_light, width=5),
        outlined(band_d, "none"),
    ]
    tail_d = "M40 -222 L64 -142 Q68 -130 80 -134 L100 -142 Q108 -148 104 -158 L76 -226 Z"
    tail = shaded_outlined(tail_d, scarf, scarf_shade, (52, -180), 0.85, [
        path("M58 -190 L88 -200 M66 -164 L96 -174", stroke=scarf_light, width=6)])
    fringe = path("M70 -136 L66 -120 M82 -138 L80 -122 M94 -144 L96 -128", stroke=PLUM, width=5)

    bones = [
        ("ground", None, (0, 0)), ("root", None, (0, 0)),
        ("body", "root", (0, -20)),
        ("foot-l", "root", (-42, -12)), ("foot-r", "root", (42, -12)),
        ("arm-l", "body", (-98, -202)), ("arm-r", "body", (98, -202)),
        ("head", "body", (0, -228)),
        ("jaw", "head", (0, -262)),
        ("eye-l", "head", (-30, -324)), ("eye-r", "head", (30, -324)),
        ("scarf", "body", (0, -226)), ("scarf-end", "scarf", (58, -222)),
    ]
    parts = [
        ground_shadow(118),
        Part("arm-l", "arm-l", flipper, (-162, -220, -84, -84)),
        Part("arm-r", "arm-r", mirror_of="arm-l"),
        Part("body", "body", body, (-118, -306, 118, -8)),
        badge("red", (0, -112)),
        Part("foot-l", "foot-l", foot, (-82, -31, -2, 7)),
        Part("foot-r", "foot-r", mirror_of="foot-l"),
        Part("head", "head", head, (-94, -410, 94, -222)),
        Part("mouth-inside", "head", mouth_inside, (-28, -284, 28, -244)),
        Part("beak-lower", "jaw", lower_beak, (-30, -264, 30, -228)),
        Part("beak-upper", "head", upper_beak, (-40, -304, 40, -258)),
        *eyes((-30, -324), (30, -324), 1.3),
        Part("scarf-end", "scarf-end", [*tail, fringe], (34, -232, 112, -114)),
        Part("scarf", "scarf", band, (-96, -254, 96, -176)),
    ]
    return Animal("penguin", "red", bones, parts, mouth="beak", swingers=["scarf-end"])


# The polar bear cub: cream fur with a cool shade, sitting, in a purple beanie.

def bear():
    fur = "#f6f2e6"
    fur_shade = mix(fur, SNOW_SHADE, 0.45)
    pad = "#c9b8c8"
    hat = COLOURS["purple"].base
    hat_shade, hat_light = COLOURS["purple"].shadow, light_of(hat)

    body_d = ("M0 -250 C86 -250 128 -160 128 -96 C128 -36 84 -10 0 -10 C-84 -10 -128 -36 -128 -96 "
              "C-128 -160 -86 -250 0 -250 Z")
    body = shaded_outlined(body_d, fur, fur_shade, (-96, -192), 0.92)

    foot_d = ellipse_path(-72, -32, 50, 34)
    foot = shaded_outlined(foot_d, fur, fur_shade, (-100, -58), 0.9, [
        ellipse(-72, -26, 22, 15, pad), ellipse(-94, -46, 8, 8, pad), ellipse(-72, -53, 8, 8, pad),
        ellipse(-50, -46, 8, 8, pad)])

    arm_d = ("M-96 -212 C-128 -204 -144 -160 -138 -120 C-134 -94 -118 -82 -100 -84 "
             "C-80 -86 -74 -104 -78 -124 C-82 -150 -78 -186 -96 -212 Z")
    arm = shaded_outlined(arm_d, fur, fur_shade, (-138, -150), 0.88, [
        ellipse(-104, -104, 15, 11, pad), ellipse(-122, -118, 5, 5, pad), ellipse(-88, -122, 5, 5, pad)])

    head_d = ellipse_path(0, -300, 112, 96)
    ear = lambda x: [outlined(ellipse_path(x, -346, 26, 26), fur), ellipse(x, -346, 13, 13, pad)]
    head = [
        *ear(-106), *ear(106),
        *shaded_outlined(head_d, fur, fur_shade, (-79, -368), 0.93, [
            *cheeks(72, -262),
            outlined(ellipse_path(0, -260, 50, 36), "#fffcf5", 4),
            path("M0 -272 L0 -262", stroke=PLUM, width=4),
            outlined(ellipse_path(0, -284, 17, 12), PLUM, 2),
            ellipse(-5, -288, 5, 3, WHITE),
        ]),
    ]

    dome_d = "M-84 -350 C-84 -424 84 -424 84 -350 Z"
    cuff_d = "M-92 -366 Q0 -378 92 -366 L92 -338 Q0 -350 -92 -338 Z"
    beanie = [
        *shaded_outlined(dome_d, hat, hat_shade, (-60, -396), 0.9,
                         [path("M-58 -368 Q-52 -394 -30 -404", stroke=hat_light, width=9)]),
        *shaded_outlined(cuff_d, hat, hat_shade, (-92, -366), 0.92,
                         [path("M-60 -366 L-60 -346 M-30 -370 L-30 -350 M0 -372 L0 -350 "
                               "M30 -370 L30 -350 M60 -366 L60 -346", stroke=hat_shade, width=5)]),
    ]
    pompom = shaded_outlined(ellipse_path(0, -414, 24, 24), hat_light, hat, (-16, -430), 0.86)

    bones = [
        ("ground", None, (0, 0)), ("root", None, (0, 0)),
        ("body", "root", (0, -16)),
        ("foot-l", "root", (-72, -32)), ("foot-r", "root", (72, -32)),
        ("arm-l", "body", (-100, -196)), ("arm-r", "body", (100, -196)),
        ("head", "body", (0, -236)),
        ("mouth", "head", (0, -256)),
        ("eye-l", "head", (-40, -312)), ("eye-r", "head", (40, -312)),
        ("hat", "head", (0, -356)), ("pompom", "hat", (0, -400)),
    ]
    parts = [
        ground_shadow(140),
        Part("body", "body", body, (-134, -256, 134, -4)),
        badge("purple", (0, -152)),
        Part("foot-l", "foot-l", foot, (-126, -70, -18, 6)),
        Part("foot-r", "foot-r", mirror_of="foot-l"),
        Part("arm-l", "arm-l", arm, (-148, -220, -66, -76)),
        Part("arm-r", "arm-r", mirror_of="arm-l"),
        Part("head", "head", head, (-136, -402, 136, -200)),
        *mouth_parts((0, -256), 0.8),
        *eyes((-40, -312), (40, -312), 1.2),
        Part("hat", "hat", beanie, (-98, -414, 98, -330)),
        Part("pompom", "pompom", pompom, (-30, -444, 30, -384)),
    ]
    return Animal("bear", "purple", bones, parts, mouth="mouth", swingers=["pompom"], idle_pace=1.15)


# The seal pup: soft grey with a pale belly, whiskers, big eyes, a yellow bobble hat.

def seal():
    grey = "#9fb2c6"
    grey_shade, grey_light = shadow_of(grey), light_of(grey)
    belly, belly_shade = "#e3eaf1", mix("#e3eaf1", SNOW_SHADE, 0.3)
    pad_colour = "#eef3f7"
    hat = COLOURS["yellow"].base
    hat_shade, hat_light = COLOURS["yellow"].shadow, light_of(hat)

    body_d = ("M-34 -236 C-84 -220 -112 -150 -114 -84 C-116 -38 -80 -12 -10 -12 C60 -12 112 -24 "
              "114 -70 C116 -140 84 -214 34 -236 Z")
    belly_d = ellipse_path(-12, -98, 64, 76)
    spots = [ellipse(x, y, rx, ry, grey_shade) for x, y, rx, ry in
             [(78, -130, 10, 7), (88, -96, 7, 5), (70, -70, 8, 6), (-86, -150, 7, 5)]]
    body = shaded_outlined(body_d, grey, grey_shade, (-104, -140), 0.92, [
        *shaded_outlined(belly_d, belly, belly_shade, (-64, -140), 0.9, width=4),
        *spots, path("M-92 -120 Q-86 -170 -62 -204", stroke=grey_light, width=9)])

    tail_d = "M48 -34 C80 -32 110 -46 136 -68 C146 -52 142 -30 152 -18 C130 -8 100 -8 56 -12 Z"
    tail = shaded_outlined(tail_d, grey_shade, mix(grey_shade, PLUM, 0.25), (60, -32), 0.9)

    flipper_d = "M-84 -164 C-122 -152 -150 -112 -158 -76 C-140 -68 -116 -84 -94 -112 Z"
    flipper = shaded_outlined(flipper_d, grey, grey_shade, (-120, -140), 0.88)

    head_d = ellipse_path(0, -300, 98, 86)
    whiskers = path("M-40 -266 L-86 -278 M-40 -256 L-88 -254 M40 -266 L86 -278 M40 -256 L88 -254",
                    stroke=PLUM, width=3)
    pad = lambda x: outlined(ellipse_path(x, -262, 24, 17), pad_colour, 4)
    dots = [ellipse(x, y, 2.5, 2.5, PLUM) for x, y in
            [(-28, -266), (-18, -258), (-30, -254), (28, -266), (18, -258), (30, -254)]]
    head = shaded_outlined(head_d, grey, grey_shade, (-69, -361), 0.93, [
        *cheeks(66, -276), path("M-56 -350 Q-40 -376 -12 -382", stroke=grey_light, width=9),
        whiskers, pad(-20), pad(20), *dots,
        outlined("M-15 -286 Q0 -292 15 -286 Q6 -272 0 -271 Q-6 -272 -15 -286 Z", PLUM, 2),
    ])

    dome_d = "M-76 -352 C-76 -424 76 -424 76 -352 Z"
    cuff_d = "M-86 -368 Q0 -380 86 -368 L86 -340 Q0 -352 -86 -340 Z"
    bobble_hat = [
        *shaded_outlined(dome_d, hat, hat_shade, (-54, -396), 0.9, [
            path("M-66 -382 Q0 -398 66 -382", stroke=hat_shade, width=10),
            path("M-50 -372 Q-46 -392 -28 -402", stroke=hat_light, width=8)]),
        *shaded_outlined(cuff_d, hat, hat_shade, (-86, -368), 0.92,
                         [path("M-56 -368 L-56 -348 M-28 -372 L-28 -350 M0 -374 L0 -352 "
                               "M28 -372 L28 -350 M56 -368 L56 -348", stroke=hat_shade, width=5)]),
    ]
    pompom = shaded_outlined(ellipse_path(0, -414, 22, 22), hat_light, hat, (-15, -429), 0.86)

    bones = [
        ("ground", None, (0, 0)), ("root", None, (0, 0)),
        ("body", "root", (0, -16)),
        ("tail", "root", (56, -22)),
        ("arm-l", "body", (-88, -156)), ("arm-r", "body", (88, -156)),
        ("head", "body", (0, -226)),
        ("mouth", "head", (0, -246)),
        ("eye-l", "head", (-42, -316)), ("eye-r", "head", (42, -316)),
        ("hat", "head", (0, -358)), ("pompom", "hat", (0, -400)),
    ]
    parts = [
        ground_shadow(132),
        Part("tail", "tail", tail, (42, -76, 158, -2)),
        Part("body", "body", body, (-120, -242, 120, -6)),
        badge("yellow", (-12, -130)),
        Part("arm-l", "arm-l", flipper, (-164, -170, -78, -64)),
        Part("arm-r", "arm-r", mirror_of="arm-l"),
        Part("head", "head", head, (-104, -392, 104, -208)),
        *mouth_parts((0, -246), 0.7),
        *eyes((-42, -316), (42, -316), 1.4),
        Part("hat", "hat", bobble_hat, (-92, -414, 92, -332)),
        Part("pompom", "pompom", pompom, (-28, -442, 28, -386)),
    ]
    return Animal("seal", "yellow", bones, parts, mouth="mouth", swingers=["pompom", "tail"], idle_pace=0.88)


ANIMALS = [penguin(), bear(), seal()]


# Pictures every animal shares: eyes, the open and the chewing mouth, the colour badges.

def shared_pictures():
    out = {
        "arctic-eye": document(40, 44, [
            ellipse(20, 22, 12, 14, PLUM), ellipse(24, 16, 4.5, 4.5, WHITE), ellipse(16, 28, 2, 2, WHITE)]),
        "arctic-eye-closed": document(40, 44, [path("M8 20 Q20 30 32 20", stroke=PLUM, width=5)]),
        "arctic-eye-happy": document(40, 44, [path("M8 26 Q20 12 32 26", stroke=PLUM, width=5)]),
        "arctic-mouth": document(60, 48, [
            outlined("M8 10 Q30 6 52 10 Q50 42 30 44 Q10 42 8 10 Z", MOUTH, 5),
            ellipse(30, 34, 12, 6, TONGUE)]),
        "arctic-mouth-closed": document(60, 48, [path("M12 14 Q21 24 30 16 Q39 24 48 14", stroke=PLUM, width=5)]),
    }
    for colour, paint in COLOURS.items():
        base = paint.base
        out[f"arctic-badge-{colour}"] = document(100, 100, [
            *shaded_outlined(ellipse_path(50, 50, 44, 44), base, paint.shadow, (19, 19), 0.88),
            *mark(MARK_OF[colour], 50, 51, 29),
        ])
    return out


def part_pictures(animal):
    """The animal's own parts, name to SVG text."""
    out = {}
    for part in animal.parts:
        if part.body:
            x0, y0, x1, y1 = part.box
            moved = group(part.body, f"translate({num(-x0)} {num(-y0)})")
            out[part_image(animal, part)] = document(x1 - x0, y1 - y0, [moved])
    return out


def part_image(animal, part):
    return f"arctic-{animal.name}-{part.name}"
