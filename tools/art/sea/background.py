"""The calm sea floor behind the submarines: 2400 x 1000, no outlines."""

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH
from common.svg import circle, document, ellipse, gradient, path, rect


def background():
    w, h = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
    parts = [
        gradient("water", [(0, "#cfeaf1"), (0.6, "#a8d3e1"), (1, "#93c2d3")], x1=0, y1=0, x2=0, y2=1),
        rect(0, 0, w, h, fill="url(#water)"),
    ]
    for x, top, spread in [(260, 160, 220), (700, 110, 260), (1120, 120, 300), (1560, 110, 260),
                           (1980, 130, 240)]:
        parts.append(path(f"M{x} 0 L{x + top} 0 L{x + top + spread} 900 L{x + spread - 120} 900 Z", "#ffffff",
                          fill_opacity=0.12))
    parts.append(path(f"M0 820 Q120 720 260 780 Q360 700 480 770 Q560 740 640 800 L640 {h} L0 {h} Z", "#8fbccb"))
    parts.append(path(f"M1760 800 Q1860 730 1960 770 Q2080 690 2200 760 Q2310 720 2400 790 L2400 {h} L1760 {h} Z",
                      "#8fbccb"))
    for x, height, sway, colour in [(90, 420, 40, "#7cb48f"), (190, 300, -30, "#8fc19d"),
                                    (560, 240, 26, "#8fc19d"), (1880, 260, -24, "#8fc19d"),
                                    (2210, 400, 36, "#7cb48f"), (2320, 290, -30, "#8fc19d")]:
        base = 900
        d = (f"M{x} {base} C{x + sway} {base - height * 0.3} {x - sway} {base - height * 0.6} "
             f"{x + sway * 0.5} {base - height}")
        parts.append(path(d, stroke=colour, width=26))
    parts.append(path(f"M0 880 Q300 846 620 872 T1220 866 T1820 878 T2400 862 L2400 {h} L0 {h} Z", "#e4d8b6"))
    parts.append(path(f"M0 940 Q400 914 820 936 T1640 930 T2400 936 L2400 {h} L0 {h} Z", "#d8c9a3"))
    for x, y, length in [(380, 900, 90), (900, 898, 120), (1420, 902, 100), (1960, 904, 110), (2200, 960, 80),
                         (640, 966, 90), (1220, 968, 110)]:
        parts.append(path(f"M{x} {y} q{length / 2} -10 {length} 0", stroke="#efe6cc", width=8))
    for x, turn in [(430, 1), (2010, -1)]:
        branches = [f"M{x} 900 C{x} 850 {x - 10 * turn} 820 {x - 8 * turn} 770",
                    f"M{x - 4 * turn} 850 C{x - 40 * turn} 840 {x - 62 * turn} 810 {x - 66 * turn} 760",
                    f"M{x - 6 * turn} 820 C{x + 30 * turn} 810 {x + 52 * turn} 790 {x + 56 * turn} 740",
                    f"M{x - 58 * turn} 800 C{x - 84 * turn} 796 {x - 96 * turn} 780 {x - 100 * turn} 756"]
        parts.append(path(" ".join(branches), stroke="#e3b2a6", width=24))
        for tx, ty in [(x - 8 * turn, 770), (x - 66 * turn, 760), (x + 56 * turn, 740), (x - 100 * turn, 756)]:
            parts.append(circle(tx, ty, 16, "#ecc2b7"))
    for x, width in [(1500, 170), (880, 120)]:
        top = 900 - width * 0.5
        parts.append(path(f"M{x - width / 2} 902 C{x - width / 2} {top} {x + width / 2} {top} {x + width / 2} 902 Z",
                          "#d6bccb"))
        parts.append(path(f"M{x - width * 0.3} {top + width * 0.2} q{width * 0.1} {width * 0.1} {width * 0.2} 0 "
                          f"t{width * 0.2} 0 t{width * 0.2} 0 M{x - width * 0.36} {top + width * 0.34} q{width * 0.12} "
                          f"{width * 0.1} {width * 0.24} 0 t{width * 0.24} 0 t{width * 0.24} 0",
                          stroke="#e6d3de", width=7))
    for cx, cy, rx, ry in [(760, 900, 60, 26), (1660, 906, 80, 30), (1700, 890, 40, 20)]:
        parts.append(ellipse(cx, cy, rx, ry, "#bccbc8"))
    for x, y, s in [(320, 300, 1), (2080, 240, -1)]:
        parts.append(path(f"M{x} {y} q{30 * s} -22 {60 * s} 0 q{-30 * s} 22 {-60 * s} 0 Z "
                          f"M{x + 60 * s} {y} l{20 * s} -14 l0 28 Z", "#b6dbe6"))
    for x, y, r in [(600, 420, 14), (630, 360, 9), (1800, 500, 12), (1830, 450, 8), (1240, 200, 10),
                    (150, 560, 12), (2260, 540, 11)]:
        parts.append(circle(x, y, r, "none", "#ffffff", 4, stroke_opacity=0.45))
    return document(w, h, parts)
