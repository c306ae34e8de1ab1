"""The things the child sorts, 170 x 170: hats, boots, horseshoes and lassos, each wearing its
colour's mark."""

from common.house import OUTLINE, PLUM
from common.marks import mark
from common.svg import circle, outlined, path

from .palette import BROWN

ITEM = 170
ITEM_MARK = 23


def hat(c, m):
    brim = ("M12,114 C8,96 28,92 44,102 C66,116 104,116 126,102 C142,92 162,96 158,114 "
            "C154,136 120,148 85,148 C50,148 16,136 12,114 Z")
    crown = ("M44,108 C40,74 46,42 60,32 C68,26 77,38 85,38 C93,38 102,26 110,32 C124,42 130,74 126,108 "
             "C110,118 60,118 44,108 Z")
    band = "M46,90 C62,100 108,100 124,90 L126,108 C110,118 60,118 44,108 Z"
    return [
        outlined(brim, c.base),
        path("M20,118 C30,136 60,142 85,142 C110,142 140,136 150,118 C150,132 120,146 85,146 C50,146 20,132 20,118 Z",
             c.shadow),
        path("M22,106 C30,100 38,102 46,107", stroke=c.light, width=7),
        outlined(crown, c.base),
        path("M110,36 C122,46 126,76 124,104 C116,108 108,110 100,111 C106,84 108,56 110,36 Z", c.shadow),
        path(band, c.shadow, PLUM, 4),
        path("M58,44 C52,56 50,70 51,82", stroke=c.light, width=8),
    ] + mark(m, 85, 64, ITEM_MARK)


def boot(c, m):
    heel = "M104,132 L144,132 L146,156 Q146,160 142,160 L110,160 Q106,160 106,156 Z"
    body = ("M70,14 Q72,10 76,10 L94,16 L114,10 Q120,8 124,14 L132,110 C134,122 140,128 144,136 "
            "Q146,142 140,144 L112,144 C92,146 62,150 34,152 C18,153 10,146 12,138 C14,128 26,124 40,120 "
            "C58,114 68,106 70,94 Z")
    return [
        outlined(heel, BROWN),
        outlined(body, c.base),
        path("M14,140 C30,146 60,146 96,143 L140,142 Q146,142 144,136 L142,133 "
             "C120,136 80,138 56,138 C36,138 20,138 14,134 Z", c.shadow),
        path("M112,18 L122,16 L130,108 C132,120 136,126 140,132 L120,132 C116,100 116,50 112,18 Z", c.shadow),
        path("M112,144 L142,144", stroke=PLUM, width=4),
        path("M80,24 C78,50 80,80 76,100", stroke=c.light, width=8),
        path("M36,130 C52,126 62,122 72,114", stroke=c.light, width=6),
    ] + mark(m, 99, 60, ITEM_MARK - 3)


def horseshoe(c, m):
    centre = "M44,20 L44,88 C44,120 62,142 85,142 C108,142 126,120 126,88 L126,20"
    holes = [(44, 40), (44, 68), (50, 100), (120, 100), (126, 68), (126, 40)]
    return [
        path(centre, stroke=PLUM, width=44),
        path(centre, stroke=c.base, width=32),
        path("M131,23 L131,91 C131,123 113,145 90,145", stroke=c.shadow, width=14),
        path("M38,24 L38,86 C38,104 44,118 52,128", stroke=c.light, width=7),
    ] + [circle(x, y, 4.5, PLUM) for x, y in holes] + mark(m, 85, 140, ITEM_MARK)


def lasso(c, m):
    ring = "M85,30 C122,30 148,54 148,84 C148,114 122,136 85,136 C48,136 22,114 22,84 C22,54 48,30 85,30 Z"
    tail = "M116,128 C126,140 134,148 150,152"
    return [
        path(ring, stroke=PLUM, width=40),
        path(ring, stroke=c.base, width=28),
        path("M140,96 C132,120 110,134 85,134 C62,134 42,124 32,106", stroke=c.shadow, width=12),
        path(ring, stroke=PLUM, width=3),
        path("M34,66 C42,48 60,38 80,36", stroke=c.light, width=7),
        path(tail, stroke=PLUM, width=26),
        path(tail, stroke=c.base, width=14),
        circle(150, 152, 10, c.shadow, PLUM, OUTLINE),
        circle(112, 128, 15, c.base, PLUM, OUTLINE),
        path("M104,124 C108,132 116,134 120,130", stroke=c.shadow, width=5),
    ] + mark(m, 85, 84, ITEM_MARK + 2)


ITEMS = {"hat": hat, "boot": boot, "horseshoe": horseshoe, "lasso": lasso}
