"""A small painter of PNG pictures, for the catalogue's icons and banners: the shelf keeps them as
PNG files, as a catalogue service would send them. Shapes are filled with 4 x 4 samples a pixel at
their edges, so outlines are smooth; the file is written with zlib at its fixed level, so the same
drawing always gives the same bytes."""

import math
import struct
import zlib

SAMPLES = 4


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


class Canvas:
    """RGBA pixels, painted over one another in the order of the calls."""

    def __init__(self, width, height, background="#ffffff"):
        self.width, self.height = width, height
        r, g, b, a = hex_colour(background) if background else (0, 0, 0, 0)
        self.pixels = bytearray(bytes((r, g, b, a)) * (width * height))
        self.clip = None  # when set, a test (x, y) that every later shape is kept inside

    @staticmethod
    def rounded_test(x, y, w, h, r):
        def inside(px, py):
            qx = max(x + r - px, 0, px - (x + w - r))
            qy = max(y + r - py, 0, py - (y + h - r))
            return qx * qx + qy * qy <= r * r and x <= px <= x + w and y <= py <= y + h
        return inside

    def blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        i = (y * self.width + x) * 4
        r, g, b, a = colour
        alpha = a / 255 * coverage
        p = self.pixels
        dest_alpha = p[i + 3] / 255
        out_alpha = alpha + dest_alpha * (1 - alpha)
        if out_alpha <= 0:
            return
        for c, value in enumerate((r, g, b)):
            p[i + c] = round((value * alpha + p[i + c] * dest_alpha * (1 - alpha)) / out_alpha)
        p[i + 3] = round(out_alpha * 255)

    def fill(self, inside, box, colour):
        """Paints the pixels of `box` (x0, y0, x1, y1) where `inside(x, y)` holds, smoothed at the edge."""
        colour = hex_colour(colour) if isinstance(colour, str) else colour
        if self.clip:
            shape, clip = inside, self.clip
            inside = lambda x, y: shape(x, y) and clip(x, y)  # noqa: E731
        x0, y0, x1, y1 = (max(0, int(box[0])), max(0, int(box[1])), min(self.width, int(math.ceil(box[2]))),
                          min(self.height, int(math.ceil(box[3]))))
        step = 1 / SAMPLES
        for y in range(y0, y1):
            for x in range(x0, x1):
                corners = sum(inside(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1))
                if corners == 4:
                    self.blend(x, y, colour, 1)
                elif corners:
                    hits = sum(inside(x + (i + 0.5) * step, y + (j + 0.5) * step)
                               for i in range(SAMPLES) for j in range(SAMPLES))
                    self.blend(x, y, colour, hits / SAMPLES ** 2)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, (cx - rx, cy - ry, cx + rx, cy + ry),
                  colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def rounded(self, x, y, w, h, r, colour):
        self.fill(self.rounded_test(x, y, w, h, r), (x, y, x + w, y + h), colour)

    def polygon(self, points, colour):
        def inside(px, py):
            crossings = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                    crossings = not crossings
            return crossings
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def ring(self, cx, cy, r, width, colour):
        inner = r - width
        self.fill(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r),
                  colour)

    def gradient(self, top, bottom):
        """A top-to-bottom blend over the whole canvas."""
        a, b = hex_colour(top), hex_colour(bottom)
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            row = bytes(round(a[c] + (b[c] - a[c]) * t) for c in range(4)) * self.width
            self.pixels[y * self.width * 4:(y + 1) * self.width * 4] = row

    def png(self):
        rows = b"".join(b"\0" + bytes(self.pixels[y * self.width * 4:(y + 1) * self.width * 4])
                        for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
