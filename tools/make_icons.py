"""The game's application icon at the sizes desktops look for: a calendar page with "20" on
a rounded tile. Each size is drawn on its own pixel grid (not scaled down from a large one),
so the digits stay crisp at 16 and 24 pixels. Writes dist/icons/NN.png, and the interface's
sprites (ui_sprites.py) as data/textures/sprites/NAME.png; the same code gives the same bytes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import font5x7  # noqa: E402
import ui_sprites  # noqa: E402
from raster import Canvas, write_png  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
OUT = os.path.join('dist', 'icons')
SPRITES_OUT = os.path.join('data', 'textures', 'sprites')

TILE = (38, 110, 140)
PAGE = (250, 248, 240)
HEADER = (214, 76, 64)
RING = (40, 44, 52)
INK = (40, 44, 52)


def draw(size):
    s = float(size)
    colour = Canvas(size, size, TILE)  # edge pixels keep the tile's colour; alpha fades them
    alpha = Canvas(size, size, (0, 0, 0))
    margin, radius = s * 0.06, s * 0.18
    alpha.rounded_rect(margin, margin, s - margin, s - margin, radius, (255, 255, 255))

    left, top, right, bottom = s * 0.18, s * 0.22, s * 0.82, s * 0.86
    header_bottom = s * 0.40
    colour.rounded_rect(left, top, right, bottom, s * 0.07, PAGE)
    colour.rounded_rect(left, top, right, header_bottom, s * 0.07, HEADER)
    colour.rect(int(round(left)), int(round(header_bottom - s * 0.07)), int(round(right)), int(round(header_bottom)), HEADER)
    for x in (0.36, 0.64):
        colour.ellipse(s * x, top, s * 0.045 + 0.5, s * 0.045 + 0.5, RING)

    scale = max(1, int(s * 0.36 / font5x7.HEIGHT))
    width = font5x7.text_width('20', scale)
    x = int(round((left + right - width) / 2.0))
    y = int(round((header_bottom + bottom - font5x7.HEIGHT * scale) / 2.0))
    colour.text(x, y, '20', scale, INK)
    return colour, alpha


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        colour, alpha = draw(size)
        path = os.path.join(OUT, f'{size}.png')
        write_png(path, colour, alpha)
        print(path)
    os.makedirs(SPRITES_OUT, exist_ok=True)
    for name, draw_sprite in ui_sprites.SPRITES:
        colour, alpha = draw_sprite()
        path = os.path.join(SPRITES_OUT, f'{name}.png')
        write_png(path, colour, alpha)
        print(path)


if __name__ == '__main__':
    main()
