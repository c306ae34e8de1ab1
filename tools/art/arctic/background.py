"""The calm Arctic backdrop: a pale sky with a soft aurora, icy mountains, a strip of sea and the
snowfield where the animals stand. 2400 x 1000 units, no outline; the middle 1330 carries the scene."""

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH
from common.svg import document, ellipse, num, path, rect

SKY = "#e4f3f9"


def curtain(top, depth, colour):
    """An aurora curtain under the curve `top` (from x -20 to 2420): layers of one colour, each
    deeper and fainter than the one before, so that it fades out downwards."""
    numbers = [float(t) for t in top.replace("M", " ").replace("C", " ").split()]
    points = [(numbers[i], numbers[i + 1]) for i in range(0, len(numbers), 2)]
    back = list(reversed(points))
    layers = []
    for share, opacity in ((1.0, 0.1), (0.66, 0.12), (0.33, 0.15)):
        drop = depth * share
        start = f"{num(back[0][0])} {num(back[0][1] + drop)}"
        bottom = " ".join(f"{num(x)} {num(y + drop)}" for x, y in back[1:])
        layers.append(path(f"{top} L{start} C{bottom} Z", fill=colour, fill_opacity=opacity))
    return layers


def mountains():
    far = ("M-20 560 L-20 470 L120 420 L230 470 L380 380 L520 455 L640 410 L760 470 L900 430 L1010 480 "
           "L1160 400 L1300 470 L1420 440 L1540 480 L1680 395 L1820 460 L1950 420 L2080 470 L2220 390 "
           "L2420 460 L2420 560 Z")
    facets = ("M380 380 L420 560 L300 560 Z M1160 400 L1200 560 L1080 560 Z M1680 395 L1720 560 L1600 560 Z "
              "M2220 390 L2260 560 L2140 560 Z M120 420 L150 560 L60 560 Z M640 410 L670 560 L590 560 Z")
    caps = ("M380 380 L408 398 L392 408 L372 398 L352 404 Z M1160 400 L1188 418 L1170 426 L1150 416 L1132 422 Z "
            "M1680 395 L1708 413 L1690 421 L1670 411 L1652 417 Z M2220 390 L2248 408 L2230 416 L2210 406 L2192 412 Z")
    return [path(far, fill="#c4dfec"), path(facets, fill="#b5d4e3"), path(caps, fill="#eef8fc")]


def sea():
    lines = " ".join(f"M{x} {y} l60 0" for x, y in
                     [(150, 585), (470, 600), (820, 580), (1010, 606), (1320, 588), (1610, 602), (1900, 584),
                      (2200, 598)])
    return [
        rect(-20, 555, 2440, 110, fill="#a8d2e2"),
        path("M560 574 L590 540 L636 548 L662 574 Z", fill="#e6f4fa"),
        path("M590 540 L604 574 L560 574 Z", fill="#cde6f0"),
        path("M1700 572 L1724 548 L1760 552 L1782 572 Z", fill="#e6f4fa"),
        path("M1724 548 L1736 572 L1700 572 Z", fill="#cde6f0"),
        path(lines, stroke="#c8e5ef", width=5),
    ]


def snowfield():
    edge = ("M-20 640 C200 622 380 650 560 636 C700 626 860 640 960 668 C1010 640 1130 628 1200 650 "
            "C1290 632 1420 644 1560 632 C1760 616 1960 646 2160 630 C2280 622 2380 634 2420 632 L2420 1020 "
            "L-20 1020 Z")
    rim = ("M-20 652 C200 634 380 662 560 648 C700 638 860 652 960 680 C1010 652 1130 640 1200 662 "
           "C1290 644 1420 656 1560 644 C1760 628 1960 658 2160 642 C2280 634 2380 646 2420 644")
    mound = "M820 830 C900 800 960 762 1075 760 C1190 762 1250 800 1330 830 Z"
    return [
        path(edge, fill="#f3f9fc"),
        # The rim keeps the plain stroke: its corner at the dip in the middle is mitred, not rounded.
        path(rim, stroke="#d9eaf2", width=14, stroke_linejoin=None, stroke_linecap=None),
        path("M-20 860 C200 820 420 850 600 880 C420 880 200 900 -20 910 Z", fill="#e2eff6"),
        path("M1560 900 C1760 850 2000 840 2420 880 L2420 940 C2100 920 1800 930 1560 900 Z", fill="#e2eff6"),
        path("M760 960 C960 930 1300 930 1620 965 C1300 975 1000 980 760 960 Z", fill="#e2eff6"),
        path(mound, fill="#f7fcfe"),
    ]


def igloo():
    dome = "M90 660 C90 560 290 560 290 660 Z"
    door = "M160 660 C160 620 220 620 220 660 Z"
    blocks = ("M100 628 Q190 612 282 628 M112 598 Q190 582 270 598 M150 574 Q190 566 232 574 "
              "M140 660 L140 628 M240 660 L240 628 M190 628 L190 598 M150 598 L150 576 M230 598 L230 576")
    return [path(dome, fill="#f7fcfe"), path(blocks, stroke="#d3e5ee", width=5), path(door, fill="#b9d2df")]


def flakes():
    spots = [(300, 120), (520, 300), (760, 150), (980, 260), (1420, 120), (1640, 300), (1880, 170),
             (2100, 280), (120, 340), (2300, 120), (1240, 330), (860, 380)]
    return [ellipse(x, y, 6, 6, "#ffffff", fill_opacity=0.8) for x, y in spots]


def picture():
    return document(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, [
        rect(0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT, fill=SKY),
        *curtain("M-20 150 C400 40 900 70 1300 60 C1700 50 2100 120 2420 90", 120, "#7fd6a0"),
        *curtain("M-20 230 C500 150 1000 190 1500 150 C1900 120 2200 190 2420 170", 90, "#b9a6f0"),
        ellipse(700, 130, 100, 100, "#fffbe6", fill_opacity=0.5), ellipse(700, 130, 64, 64, "#fff6d2"),
        *flakes(), *mountains(), *sea(), *snowfield(), *igloo(),
    ])
