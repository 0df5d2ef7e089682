#!/usr/bin/env python3
"""Shows what each day's sheet displays at each offset the day sets, by sampling the atlas
exactly as the renderer does (uv' = (uv * rect.xy + rect.zw) * tiling + offset, repeat wrap,
v = 0 at the bottom row of the PNG). Writes one contact sheet, for checking tools/SHEETS.md
by eye.

    python3 tools/preview_sheets.py [--atlas FILE] [--out FILE]

(--atlas data/textures/CODE/sheets.png shows a language's own atlas.)
"""
import argparse
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import raster  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Every sheet material has this tiling (tools/SHEETS.md) ...
TILING = (0.2, 0.2)
# ... and each day's sheet shape this uvRect: x offset column - 2.5 picks the day's column.
COLUMN = {2: 0, 14: 1, 4: 2, 6: 3, 18: 4}


def uv_rect(day):
    return (1.0, 1.0, COLUMN[day] - 2.5, 0.0)


# Every (day, material, y) the days set, in the order they show them; x is always 0.5.
VIEWS = [(2, 'hr', 7.6), (2, 'hr', 7.4), (14, 'hr', 7.4), (14, 'hr', 7.6),
         (4, 'cgCandidate', 8.6), (4, 'cgCandidate', 8.4), (4, 'cgCandidate', 8.2), (4, 'cgCandidate', 8.0),
         (6, 'devCandidate', 8.59), (6, 'devCandidate', 8.4), (6, 'devCandidate', 8.2), (6, 'devCandidate', 8.0),
         (18, 'qaCandidate', 8.59), (18, 'qaCandidate', 8.4), (18, 'qaCandidate', 8.2), (18, 'qaCandidate', 8.0)]

VIEW_W, VIEW_H = 288, 400


def read_png(path):
    """Decodes an 8-bit RGB, RGBA or palette PNG into (width, height, rows of RGB bytes)."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG file')
    pos, idat, width, palette = 8, b'', None, None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour not in (2, 3, 6):
                raise ValueError(f'{path}: only 8-bit RGB, RGBA or palette colour is read here')
            channels = {2: 3, 3: 1, 6: 4}[colour]
        elif kind == b'PLTE':
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 255
        previous = line
        if palette is not None:
            rows.append(b''.join(palette[i] for i in line))
        else:
            rows.append(bytes(b for i, b in enumerate(line) if channels == 3 or i % 4 != 3))
    return width, height, rows


def sample_view(atlas, rect, tiling, offset):
    width, height, rows = atlas
    view = raster.Canvas(VIEW_W, VIEW_H, (0, 0, 0))
    for j in range(VIEW_H):
        v = 1.0 - (j + 0.5) / VIEW_H                # the quad's top row has v near 1
        tv = ((v * rect[1] + rect[3]) * tiling[1] + offset[1]) % 1.0
        row = rows[min(height - 1, int((1.0 - tv) * height))]
        for i in range(VIEW_W):
            u = (i + 0.5) / VIEW_W
            tu = ((u * rect[0] + rect[2]) * tiling[0] + offset[0]) % 1.0
            x = min(width - 1, int(math.floor(tu * width)))
            view.blend(i, j, tuple(row[3 * x:3 * x + 3]), 1.0)
    return view


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--atlas', default=os.path.join(REPO, 'data', 'textures', 'sheets.png'))
    parser.add_argument('--out', default='sheet_preview.png')
    args = parser.parse_args()
    atlas = read_png(args.atlas)
    per_row = 4
    label_h = 20
    rows_needed = (len(VIEWS) + per_row - 1) // per_row
    sheet = raster.Canvas(per_row * (VIEW_W + 8), rows_needed * (VIEW_H + label_h + 8), (60, 60, 60))
    for n, (day, material, y) in enumerate(VIEWS):
        col, row = n % per_row, n // per_row
        x0, y0 = col * (VIEW_W + 8), row * (VIEW_H + label_h + 8)
        sheet.text(x0 + 4, y0 + 4, f'DAY {day} {material} {y}', 2, (255, 255, 255))
        sheet.paste(sample_view(atlas, uv_rect(day), TILING, (0.5, y)), x0, y0 + label_h)
    raster.write_png(args.out, sheet)
    print(f'{args.out}: {len(VIEWS)} views')


if __name__ == '__main__':
    main()
