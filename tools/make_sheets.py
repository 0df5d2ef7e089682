#!/usr/bin/env python3
"""Draws the applicants' sheet atlas, data/textures/sheets.png, from scratch.

The atlas has two columns of five cells. The right column holds the CVs that the boss reads
(material `hr`), the left column the application forms of the department days (materials
`cgCandidate`, `devCandidate`, `qaCandidate`), stored mirrored because those materials
sample it with a negative horizontal tiling. tools/SHEETS.md gives the tiling and the
offset of every cell.

    python3 tools/make_sheets.py [--out FILE]
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import font5x7  # noqa: E402
import raster  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

CELL_W, CELL_H = 288, 400
BANDS = 5                      # cells per column; one band is 1/5 of the height
ATLAS_W, ATLAS_H = 2 * CELL_W, BANDS * CELL_H

PAPER = (247, 243, 232)
INK = (43, 47, 58)
FAINT = (208, 203, 190)
WHITE = (255, 255, 255)
BLUE_INK = (38, 70, 160)

# Column of each kind of sheet: (left pixel, stored mirrored)
COLUMNS = {
    'form': (0, True),
    'cv': (CELL_W, False),
}

SKILLS = {
    'form': ['TEAMWORK', 'CREATIVITY', 'TECHNICAL', 'RELIABLE'],
    'cv': ['DESIGN', 'SOFTWARE', 'TEAMWORK', 'LANGUAGES'],
}

TITLES = {'form': 'APPLICATION FORM', 'cv': 'CURRICULUM VITAE'}

# band: index from the bottom of the atlas; the cell spans v in [band/5, (band+1)/5].
SHEETS = [
    {'kind': 'form', 'band': 0, 'first': 'MAYA', 'last': 'PATEL', 'age': 26, 'years': 3,
     'skills': [7, 8, 6, 9], 'stars': 4, 'hair': 'long', 'glasses': False,
     'accent': (34, 139, 140), 'shirt': (70, 160, 150), 'hair_colour': (40, 30, 28)},
    {'kind': 'form', 'band': 1, 'first': 'LUCAS', 'last': 'WEBER', 'age': 31, 'years': 7,
     'skills': [8, 5, 9, 7], 'stars': 4, 'hair': 'short', 'glasses': True,
     'accent': (48, 96, 176), 'shirt': (90, 120, 190), 'hair_colour': (120, 84, 50)},
    {'kind': 'form', 'band': 2, 'first': 'EMMA', 'last': 'ROSSI', 'age': 24, 'years': 1,
     'skills': [6, 9, 5, 6], 'stars': 3, 'hair': 'bun', 'glasses': False,
     'accent': (214, 110, 36), 'shirt': (226, 150, 80), 'hair_colour': (92, 52, 30)},
    {'kind': 'form', 'band': 3, 'first': 'NOAH', 'last': 'KIM', 'age': 29, 'years': 5,
     'skills': [9, 7, 8, 8], 'stars': 5, 'hair': 'curly', 'glasses': False,
     'accent': (118, 72, 160), 'shirt': (150, 110, 190), 'hair_colour': (25, 25, 30)},
    {'kind': 'cv', 'band': 2, 'first': 'DANIEL', 'last': 'REED', 'age': 33, 'years': 9,
     'role': 'DESIGNER', 'skills': [7, 8, 6, 5], 'stars': 3, 'hair': 'short',
     'glasses': False, 'accent': (60, 140, 70), 'shirt': (100, 165, 100),
     'hair_colour': (60, 44, 34)},
    {'kind': 'cv', 'band': 3, 'first': 'SOPHIE', 'last': 'CLARKE', 'age': 27, 'years': 4,
     'role': 'DESIGNER', 'skills': [9, 8, 9, 7], 'stars': 5, 'hair': 'long',
     'glasses': True, 'accent': (196, 70, 100), 'shirt': (214, 120, 140),
     'hair_colour': (170, 110, 50)},
]

# Top rows of every cell stay bare paper: an offset a little below a band (8.59 instead of
# 8.6) moves the view down by 5% of a cell, cutting this much off the top and showing the
# same amount of the next cell's bare top at the bottom.
TOP_MARGIN = 32

SILHOUETTE = (92, 100, 116)


def _hair_cap(photo, cx, cy, rx, ry, colour):
    photo.shape(lambda x, y: ((x - cx) / (rx + 2)) ** 2 + ((y - cy + 3) / (ry + 1)) ** 2 <= 1.0
                and y < cy - ry * 0.25, (cx - rx - 3, cy - ry - 5, cx + rx + 3, cy), colour)


def draw_photo(sheet, width, height):
    """A passport-style portrait: flat silhouette, shirt colour, a hair style and maybe
    glasses, so the candidates tell apart at a glance."""
    photo = raster.Canvas(width, height, tuple(min(255, c // 4 + 190) for c in sheet['accent']))
    cx, cy, rx, ry = width / 2, height * 0.40, width * 0.19, height * 0.19
    hair = sheet.get('hair_colour', INK)
    style = sheet.get('hair')
    if style == 'long':
        photo.ellipse(cx, cy + ry * 0.6, rx * 1.45, ry * 1.6, hair)
    photo.ellipse(cx, height * 1.05, width * 0.42, height * 0.33, sheet.get('shirt', FAINT))
    photo.rect(int(cx - rx * 0.45), int(cy + ry * 0.6), int(cx + rx * 0.45) + 1,
               int(cy + ry * 1.6), SILHOUETTE)
    photo.ellipse(cx, cy, rx, ry, SILHOUETTE)
    if style in ('short', 'long', 'bun'):
        _hair_cap(photo, cx, cy, rx, ry, hair)
    if style == 'bun':
        photo.ellipse(cx, cy - ry * 1.15, rx * 0.5, ry * 0.42, hair)
    if style == 'curly':
        for k in range(7):
            angle = math.pi * (1.0 + k / 6.0)
            photo.ellipse(cx + rx * 0.95 * math.cos(angle), cy + ry * 0.85 * math.sin(angle),
                          rx * 0.38, ry * 0.34, hair)
    if sheet.get('glasses'):
        for side in (-1, 1):
            ex = cx + side * rx * 0.45
            photo.shape(lambda x, y, ex=ex: 0.55 <= ((x - ex) / (rx * 0.38)) ** 2
                        + ((y - cy) / (ry * 0.3)) ** 2 <= 1.0,
                        (ex - rx * 0.4, cy - ry * 0.35, ex + rx * 0.4, cy + ry * 0.35), INK)
        photo.rect(int(cx - rx * 0.1), int(cy - 1), int(cx + rx * 0.1) + 1, int(cy + 1), INK)
    return photo


def star_points(cx, cy, outer, inner):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def draw_stars(canvas, x, y, filled, colour):
    for k in range(5):
        points = star_points(x + 13 + 30 * k, y + 13, 13.0, 5.6)
        if k < filled:
            canvas.polygon(points, colour)
        else:
            canvas.polygon(points, FAINT)
            canvas.polygon(star_points(x + 13 + 30 * k, y + 13.6, 9.0, 3.6), PAPER)


def draw_bar(canvas, x, y, level, colour):
    for k in range(10):
        canvas.rounded_rect(x + 11.6 * k, y, x + 11.6 * k + 9.4, y + 13, 2.0,
                            colour if k < level else FAINT)


def draw_scribble(canvas, x, y, length, seed):
    """A handwritten-looking ink stroke, as a candidate filling in the form would leave."""
    points = []
    for k in range(int(length / 4) + 1):
        t = k * 4.0
        wobble = 4.5 * math.sin(t * 0.21 + seed) + 2.0 * math.sin(t * 0.57 + 2 * seed)
        points.append((x + t, y + wobble))
    canvas.thick_line(points, 2.2, BLUE_INK)


def draw_frame(canvas, accent, title):
    canvas.rounded_rect(10, TOP_MARGIN, CELL_W - 10, CELL_H - 12, 8, FAINT)
    canvas.rounded_rect(12, TOP_MARGIN + 2, CELL_W - 12, CELL_H - 14, 6.5, PAPER)
    canvas.rounded_rect(18, TOP_MARGIN + 8, CELL_W - 18, TOP_MARGIN + 34, 4, accent)
    width = font5x7.text_width(title, 2)
    canvas.text((CELL_W - width) // 2, TOP_MARGIN + 14, title, 2, WHITE)


def draw_sheet(sheet):
    """One candidate's sheet: title, portrait, name and facts, four skill bars, a rating."""
    kind, accent = sheet['kind'], sheet['accent']
    canvas = raster.Canvas(CELL_W, CELL_H, PAPER)
    draw_frame(canvas, accent, TITLES[kind])
    top = TOP_MARGIN + 44
    canvas.rect(21, top - 1, 103, top + 97, FAINT)
    canvas.paste(draw_photo(sheet, 80, 96), 22, top)
    canvas.text(114, top + 4, sheet['first'], 3, INK)
    canvas.text(114, top + 32, sheet['last'], 2, INK)
    canvas.text(114, top + 58, f"AGE: {sheet['age']}", 2, INK)
    years = sheet['years']
    canvas.text(114, top + 78, f"EXP: {years} YR" + ('S' if years != 1 else ''), 2, INK)
    line = top + 108
    written = canvas.text(22, line, 'POSITION:', 2, INK)
    if 'role' in sheet:
        canvas.text(22 + written + 10, line, sheet['role'], 2, accent)
    else:
        draw_scribble(canvas, 22 + written + 12, line + 7, 120, sheet['band'] + 1.0)
    canvas.rect(22, line + 24, CELL_W - 22, line + 26, FAINT)
    canvas.text(22, line + 34, 'SKILLS', 2, accent)
    for k, (label, level) in enumerate(zip(SKILLS[kind], sheet['skills'])):
        row = line + 56 + 23 * k
        canvas.text(22, row, label, 2, INK)
        draw_bar(canvas, 152, row, level, accent)
    rating = line + 56 + 23 * 4 + 6
    canvas.rect(22, rating - 6, CELL_W - 22, rating - 4, FAINT)
    canvas.text(22, rating + 10, 'RATING', 2, INK)
    draw_stars(canvas, 116, rating + 4, sheet['stars'], (230, 170, 30))
    return canvas


def draw_blank(kind):
    """An unused cell: the same paper with empty fields, so a stray offset still shows a
    plausible sheet."""
    canvas = raster.Canvas(CELL_W, CELL_H, PAPER)
    draw_frame(canvas, (150, 150, 150), TITLES[kind])
    top = TOP_MARGIN + 44
    canvas.rect(21, top - 1, 103, top + 97, FAINT)
    canvas.rect(22, top, 102, top + 96, (236, 232, 222))
    for k in range(4):
        canvas.rect(114, top + 20 + 20 * k, CELL_W - 24, top + 22 + 20 * k, FAINT)
    for k in range(7):
        canvas.rect(22, top + 130 + 22 * k, CELL_W - 22, top + 132 + 22 * k, FAINT)
    return canvas


def cell_origin(kind, band):
    """Top-left pixel of a cell; bands count from the bottom, PNG rows from the top."""
    left, mirrored = COLUMNS[kind]
    return left, ATLAS_H - (band + 1) * CELL_H, mirrored


def build_atlas():
    atlas = raster.Canvas(ATLAS_W, ATLAS_H, PAPER)
    used = {(s['kind'], s['band']) for s in SHEETS}
    for kind in COLUMNS:
        for band in range(BANDS):
            if (kind, band) not in used:
                x, y, mirrored = cell_origin(kind, band)
                atlas.paste(draw_blank(kind), x, y, mirror=mirrored)
    for sheet in SHEETS:
        x, y, mirrored = cell_origin(sheet['kind'], sheet['band'])
        atlas.paste(draw_sheet(sheet), x, y, mirror=mirrored)
    return atlas


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(REPO, 'data', 'textures', 'sheets.png'))
    args = parser.parse_args()
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    raster.write_png(args.out, build_atlas())
    print(f'{args.out}: {ATLAS_W}x{ATLAS_H}, {os.path.getsize(args.out)} bytes')


if __name__ == '__main__':
    main()
