"""The office's surfaces: carpet tiles, painted walls, the ceiling's tiles and light panels,
the view out of the windows, oak desk tops, chair fabric, the departments' rugs with the
shade under their desks, and the monitors' screens. Every pixel is computed from seeded
noise and plain shapes, so a run writes the same bytes every time. Writes
data/textures/office/NAME.png; see tools/README.md for what maps where."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import Canvas, write_png  # noqa: E402

OUT = os.path.join('data', 'textures', 'office')


class Noise:
    """Smooth value noise that repeats every `period` cells, so a texture built from it tiles
    without a seam."""

    def __init__(self, seed, period):
        rng = random.Random(seed)
        self.period = period
        self.values = [rng.random() for _ in range(period * period)]

    def at(self, x, y):
        p = self.period
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

        def v(i, j):
            return self.values[(j % p) * p + (i % p)]
        top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * fx
        bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * fx
        return top + (bottom - top) * fy


def fractal(noises, u, v):
    """Octaves of noise at texture coordinates u, v in [0, 1): 0 to 1, about 0.5 on average."""
    total, weight, amplitude = 0.0, 0.0, 1.0
    for n in noises:
        total += n.at(u * n.period, v * n.period) * amplitude
        weight += amplitude
        amplitude *= 0.5
    return total / weight


def octaves(seed, periods):
    return [Noise(seed + k, p) for k, p in enumerate(periods)]


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(clamp(a[k] + (b[k] - a[k]) * t) for k in range(3))


def scaled(colour, k):
    return tuple(clamp(c * k) for c in colour)


def fill(size, pixel):
    w, h = size
    canvas = Canvas(w, h, (0, 0, 0))
    for y in range(h):
        for x in range(w):
            i = 3 * (y * w + x)
            canvas.pixels[i:i + 3] = bytes(pixel(x, y))
    return canvas


def carpet():
    """Four by four carpet tiles laid in quarter turns: each tile's pile runs across its
    neighbour's, the seams between them a touch darker. One repeat is 2 m on the floor."""
    size, tiles = 256, 4
    cell = size // tiles
    fine = Noise(11, 128)
    mottle = octaves(12, (4, 8, 16))
    base = (122, 128, 136)

    def pixel(x, y):
        tx, ty = x // cell, y // cell
        lx, ly = x % cell, y % cell
        along = lx if (tx + ty) % 2 == 0 else ly
        rib = 0.5 + 0.5 * math.sin(along * math.pi / 1.5)
        k = 0.88 + 0.1 * rib * fine.at(x / 2.0, y / 2.0) + 0.12 * (fractal(mottle, x / size, y / size) - 0.5)
        k += 0.03 * ((tx * 7 + ty * 3) % 4 - 1.5) / 1.5
        if lx == 0 or ly == 0:
            k *= 0.86
        return scaled(base, k)
    return fill((size, size), pixel)


def wall():
    """Painted plaster, faintly mottled, over a skirting board: one repeat is 3 m across and
    the wall's full 3 m height, the board 12 cm tall at the bottom."""
    size = 256
    mottle = octaves(21, (4, 8, 16, 32))
    grain = Noise(22, 128)
    paint = (236, 233, 226)
    board_top = size - 11

    def pixel(x, y):
        if y >= board_top:
            k = 0.62 + 0.04 * grain.at(x / 4.0, y / 2.0)
            if y == board_top:
                k *= 1.18  # the board's rounded top edge catches the light
            return scaled((170, 160, 148), k)
        k = 0.96 + 0.05 * (fractal(mottle, x / size, y / size) - 0.5) + 0.02 * (grain.at(x / 1.5, y / 1.5) - 0.5)
        if board_top - 3 <= y < board_top:
            k *= 0.9 + 0.033 * (board_top - y)  # the board's shadow on the paint
        return scaled(paint, k)
    return fill((size, size), pixel)


def ceiling():
    """Suspended ceiling: four by four acoustic tiles of 60 cm in a white metal grid, their
    surface fissured and speckled. One repeat is 2.4 m."""
    size, tiles = 256, 4
    cell = size // tiles
    speckle = Noise(31, 128)
    fissure = octaves(32, (16, 32))
    tile = (232, 232, 228)

    def pixel(x, y):
        lx, ly = x % cell, y % cell
        if lx < 3 or ly < 3:
            return (250, 250, 248)  # the grid's bars
        if lx < 5 or ly < 5:
            return scaled(tile, 0.72)  # the tile's edge, in the bar's shadow
        k = 0.96 + 0.05 * (speckle.at(x / 1.2, y / 1.2) - 0.5)
        if fractal(fissure, x / size, y / size) < 0.3:
            k *= 0.96
        return scaled(tile, k)
    return fill((size, size), pixel)


def light_panel():
    """An LED panel of 120 x 60 cm: a bright diffuser, a little cooler at its edges, in a thin
    white frame."""
    w, h = 128, 64

    def pixel(x, y):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (214, 214, 210)
        ex = min(x - 3, w - 4 - x) / (w / 2.0)
        ey = min(y - 3, h - 4 - y) / (h / 2.0)
        glow = min(1.0, 0.86 + 0.5 * min(ex, ey))
        return mix((226, 236, 248), (255, 255, 252), glow)
    return fill((w, h), pixel)


def window():
    """The view through a ribbon window, 3 m of it across and 1.5 m tall: sky, the city's
    towers in the distance with lit windows, nearer roofs below, a mullion every 1.5 m and the
    frame at the top and bottom."""
    w, h = 512, 256
    rng = random.Random(41)
    far, near = [], []
    x = 0
    while x < w:  # towers in the distance, wrapping round so the view repeats seamlessly
        width = rng.randint(18, 46)
        far.append((x, width, rng.randint(70, 170)))
        x += width + rng.randint(0, 6)
    x = 0
    while x < w:
        width = rng.randint(40, 90)
        near.append((x, width, rng.randint(24, 70)))
        x += width
    lit = Noise(42, 64)
    frame = (92, 96, 104)
    horizon = int(h * 0.82)

    def height_at(buildings, x):
        for start, width, height in buildings:
            if start <= x < start + width:
                return start, height
        return 0, 0

    def pixel(x, y):
        if y < 6 or y >= h - 8 or x % 256 < 4:
            return frame
        if x % 256 < 6 or y < 8:
            return scaled(frame, 1.3)  # the frame's lit edge
        start, tall = height_at(near, x)
        if y >= horizon - tall:
            k = 0.8 + 0.08 * ((start // 7) % 3)
            if (x - start) % 10 < 5 and (y - horizon + tall) % 9 < 4:
                return scaled((150, 170, 190), k) if lit.at(x / 5.0, y / 4.0) < 0.6 else (236, 224, 180)
            return scaled((120, 132, 150), k)
        start, tall = height_at(far, x)
        if y >= horizon - tall - 18:
            haze = (y - (horizon - tall - 18)) / float(tall + 18)
            colour = mix((168, 186, 208), (132, 150, 178), haze)
            if (x - start) % 6 < 3 and y % 7 < 3 and lit.at(x / 3.0, y / 3.0) > 0.62:
                return mix(colour, (250, 244, 214), 0.7)
            return colour
        t = y / float(horizon)
        return mix((120, 172, 228), (214, 232, 246), t ** 1.4)
    return fill((w, h), pixel)


def wood():
    """Light oak across a desk top: long grain lines along u with a few darker rays."""
    size = 256
    warp = octaves(51, (4, 8))
    fine = Noise(52, 128)
    oak = (214, 178, 128)

    def pixel(x, y):
        u, v = x / size, y / size
        bend = fractal(warp, u, v) * 6.0
        ring = 0.5 + 0.5 * math.sin((v * 22.0 + bend) * math.pi * 2.0)
        k = 0.86 + 0.1 * ring ** 3 + 0.06 * (fine.at(x / 8.0, y / 1.0) - 0.5)
        return scaled(oak, k)
    return fill((size, size), pixel)


def fabric():
    """A tight weave for chairs and partitions, near white so the material's colour shows
    through."""
    size = 128
    slub = Noise(61, 32)

    def pixel(x, y):
        over = (x // 2 + y // 2) % 2
        thread = 0.5 + 0.5 * math.sin((y if over else x) * math.pi / 2.0)
        k = 0.84 + 0.1 * thread + 0.08 * (slub.at(x / 4.0, y / 4.0) - 0.5)
        return scaled((240, 240, 240), k)
    return fill((size, size), pixel)


# Where a department's four desks and their chairs stand on its 9 x 9 m rug (rug-local
# metres, +z north, as office.scene places them), for the shade baked under them.
RUG_SIZE = 9.0
DESKS = [(-2.2, -1.5), (2.2, -1.5), (-2.2, 2.2), (2.2, 2.2)]


def rug():
    """A department's rug, near white for its colour to tint: a woven border and the soft
    shade that the desks, their chairs and the people at them cast on it (the light a floor
    loses under furniture). The image's top row is the rug's south edge, its left the west."""
    size = 256
    weave = Noise(71, 128)
    mottle = octaves(72, (4, 8))

    def shade_at(px, pz):
        light = 1.0
        for dx, dz in DESKS:
            for cx, cz, hw, hd, depth in ((dx, dz, 0.9, 0.45, 0.32), (dx, dz - 0.8, 0.3, 0.3, 0.18)):
                ox = max(0.0, abs(px - cx) - hw)
                oz = max(0.0, abs(pz - cz) - hd)
                light -= depth * math.exp(-(ox * ox + oz * oz) / 0.08)
        return max(0.6, light)

    def pixel(x, y):
        px = (x + 0.5) / size * RUG_SIZE - RUG_SIZE / 2
        pz = (y + 0.5) / size * RUG_SIZE - RUG_SIZE / 2
        edge = min(x, y, size - 1 - x, size - 1 - y)
        k = 0.9 + 0.08 * (weave.at(x / 1.5, y / 1.5) - 0.5) + 0.06 * (fractal(mottle, x / size, y / size) - 0.5)
        if 6 <= edge < 12:
            k *= 0.8  # the border band
        k *= shade_at(px, pz)
        return scaled((250, 250, 250), k)
    return fill((size, size), pixel)


def screen():
    """A monitor's picture: an editor's lines of code on a dark page beside a light side
    bar, in a black bezel."""
    w, h = 128, 80
    rng = random.Random(81)
    lines = [(rng.randint(0, 3) * 6, rng.randint(16, 70), rng.choice(((120, 200, 255), (250, 190, 110), (160, 230, 150))))
             for _ in range(12)]

    def pixel(x, y):
        if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
            return (20, 22, 26)
        if x < 30:
            return (58, 84, 120) if (y - 6) % 10 < 6 and 8 <= x < 26 else (40, 58, 86)
        row = (y - 8) // 6
        if 0 <= row < len(lines) and (y - 8) % 6 < 3:
            indent, length, colour = lines[row]
            if 36 + indent <= x < 36 + indent + length:
                return colour
        return (28, 34, 48)
    return fill((w, h), pixel)


TEXTURES = {
    'carpet': carpet,
    'wall': wall,
    'ceiling': ceiling,
    'light': light_panel,
    'window': window,
    'wood': wood,
    'fabric': fabric,
    'rug': rug,
    'screen': screen,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    only = sys.argv[1:]
    for name, draw in TEXTURES.items():
        if only and name not in only:
            continue
        path = os.path.join(OUT, name + '.png')
        write_png(path, draw())
        print(path)


if __name__ == '__main__':
    main()
