"""A tiny RGB canvas with anti-aliased shapes, a pixel font and a PNG writer, enough to draw
the game's paper sheets with nothing but the standard library."""
import struct
import zlib

import font5x7

SUPERSAMPLE = 4  # sub-samples per axis for shape edges


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def blend(self, x, y, colour, alpha):
        if not (0 <= x < self.width and 0 <= y < self.height) or alpha <= 0.0:
            return
        i = 3 * (y * self.width + x)
        if alpha >= 1.0:
            self.pixels[i:i + 3] = bytes(colour)
            return
        for k in range(3):
            self.pixels[i + k] = int(round(self.pixels[i + k] * (1.0 - alpha) + colour[k] * alpha))

    def get(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0 <= x < x1, y0 <= y < y1."""
        x0, x1 = max(0, x0), min(self.width, x1)
        if x1 <= x0:
            return
        run = bytes(colour) * (x1 - x0)
        for y in range(max(0, y0), min(self.height, y1)):
            i = 3 * (y * self.width + x0)
            self.pixels[i:i + len(run)] = run

    def shape(self, inside, bbox, colour, alpha=1.0, convex=False):
        """Fills every pixel of bbox by the fraction of its sub-samples for which inside(x, y)
        holds; inside takes pixel coordinates where pixel (i, j) spans [i, i+1) x [j, j+1).
        For a convex shape a pixel whose four corners are inside is wholly inside, which
        spares the sub-samples of the interior."""
        x0, y0, x1, y1 = (int(v) for v in bbox)
        step = 1.0 / SUPERSAMPLE
        offsets = [(k + 0.5) * step for k in range(SUPERSAMPLE)]
        total = SUPERSAMPLE * SUPERSAMPLE
        for y in range(max(0, y0 - 1), min(self.height, y1 + 2)):
            for x in range(max(0, x0 - 1), min(self.width, x1 + 2)):
                if convex and inside(x, y) and inside(x + 1, y) and inside(x, y + 1) \
                        and inside(x + 1, y + 1):
                    self.blend(x, y, colour, alpha)
                    continue
                hits = sum(1 for dy in offsets for dx in offsets if inside(x + dx, y + dy))
                if hits:
                    self.blend(x, y, colour, alpha * hits / total)

    def ellipse(self, cx, cy, rx, ry, colour, alpha=1.0):
        self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                   (cx - rx, cy - ry, cx + rx, cy + ry), colour, alpha, convex=True)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour, alpha=1.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.shape(inside, (x0, y0, x1, y1), colour, alpha, convex=True)

    def polygon(self, points, colour, alpha=1.0):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), colour, alpha)

    def thick_line(self, points, width, colour):
        """A polyline of round-capped strokes."""
        half = width / 2.0
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            def inside(x, y, ax=ax, ay=ay, bx=bx, by=by):
                dx, dy = bx - ax, by - ay
                length2 = dx * dx + dy * dy or 1e-9
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
                px, py = ax + t * dx, ay + t * dy
                return (x - px) ** 2 + (y - py) ** 2 <= half * half
            self.shape(inside, (min(ax, bx) - half, min(ay, by) - half,
                                max(ax, bx) + half, max(ay, by) + half), colour)

    def text(self, x, y, text, scale, colour):
        """Draws text with its top-left corner at (x, y); returns the width drawn."""
        advance = (font5x7.WIDTH + font5x7.SPACING) * scale
        for n, ch in enumerate(text):
            for c, r in font5x7.glyph_cells(ch):
                px, py = x + n * advance + c * scale, y + r * scale
                self.rect(px, py, px + scale, py + scale, colour)
        return font5x7.text_width(text, scale)

    def paste(self, other, x0, y0, mirror=False):
        """Copies another canvas in at (x0, y0), which must fit inside this one; mirror flips
        it left to right."""
        stride = 3 * other.width
        for y in range(other.height):
            row = other.pixels[y * stride:(y + 1) * stride]
            if mirror:
                pixels = [row[i:i + 3] for i in range(0, stride, 3)]
                row = b''.join(reversed(pixels))
            i = 3 * ((y0 + y) * self.width + x0)
            self.pixels[i:i + stride] = row


def write_png(path, canvas, alpha=None):
    """8-bit PNG, no filtering, fixed compression: the same canvas gives the same bytes. RGB,
    or RGBA when alpha is given: a canvas of the same size whose red channel is the opacity."""
    def chunk(kind, data):
        body = kind + data
        crc = zlib.crc32(body) & 0xffffffff
        return struct.pack('>I', len(data)) + body + struct.pack('>I', crc)

    stride = canvas.width * 3
    raw = bytearray()
    for y in range(canvas.height):
        raw.append(0)
        row = canvas.pixels[y * stride:(y + 1) * stride]
        if alpha is None:
            raw += row
            continue
        opacity = alpha.pixels[y * stride:(y + 1) * stride:3]
        for x in range(canvas.width):
            raw += row[3 * x:3 * x + 3]
            raw.append(opacity[x])
    colour_type = 2 if alpha is None else 6
    header = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, colour_type, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', header))
        out.write(chunk(b'IDAT', zlib.compress(bytes(raw), 9)))
        out.write(chunk(b'IEND', b''))
