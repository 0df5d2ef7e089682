#!/usr/bin/env python3
"""Draws the applicants' sheet atlas, data/textures/sheets.png, from scratch.

The atlas has one column of five cells per interview day: the CVs the boss reads on days 2
and 14 (material `hr`) and the application forms of days 4, 6 and 18 (materials
`cgCandidate`, `devCandidate`, `qaCandidate`). A sheet's shape picks its day's column with its
renderer's `uvRect`; the day's offset picks the cell. tools/SHEETS.md gives the tiling, the
columns and the offset of every cell.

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

PAPER = (247, 243, 232)
INK = (43, 47, 58)
FAINT = (208, 203, 190)
WHITE = (255, 255, 255)
BLUE_INK = (38, 70, 160)

# One column per day, left to right; each column is all CVs or all forms.
COLUMNS = {2: 'cv', 14: 'cv', 4: 'form', 6: 'form', 18: 'form'}
COLUMN_ORDER = [2, 14, 4, 6, 18]
ATLAS_W, ATLAS_H = len(COLUMN_ORDER) * CELL_W, BANDS * CELL_H

SKILLS = {
    'form': ['TEAMWORK', 'TECHNICAL', 'RELIABLE'],
    'cv': ['DESIGN', 'SOFTWARE', 'TEAMWORK'],
}

TITLES = {'form': 'APPLICATION FORM', 'cv': 'CURRICULUM VITAE'}

# day: the column; band: the cell, counted from the bottom (it spans v in [band/5, (band+1)/5],
# so the offsets' fractional parts .0, .2, .4 and .6 show bands 0 to 3). `past` is the
# experience the candidate writes down, two lines of at most 20 letters.
SHEETS = [
    # Day 2: Daniel first (offset 7.6), Jack second (7.4) and hired.
    {'day': 2, 'band': 3, 'first': 'DANIEL', 'last': 'REED', 'age': 33, 'role': 'DESIGNER',
     'past': ['ADVERTS, 6 YEARS', 'FREELANCE LOGOS'],
     'skills': [7, 6, 5], 'stars': 3, 'hair': 'short', 'glasses': False,
     'accent': (60, 140, 70), 'shirt': (100, 165, 100), 'hair_colour': (92, 56, 30)},
    {'day': 2, 'band': 2, 'first': 'JACK', 'last': 'MILLER', 'age': 28, 'role': 'DESIGNER',
     'past': ['THEATRE POSTERS', 'KIDS CARTOONS'],
     'skills': [9, 7, 8], 'stars': 5, 'hair': 'short', 'glasses': False,
     'accent': (214, 110, 40), 'shirt': (217, 115, 51), 'hair_colour': (158, 72, 30)},
    # Day 14: Olivia first (7.4), Sophie second (7.6) and hired.
    {'day': 14, 'band': 2, 'first': 'OLIVIA', 'last': 'HART', 'age': 35, 'role': 'DESIGNER',
     'past': ['BOOK COVERS, 9 YRS', 'WEB SHOP BANNERS'],
     'skills': [8, 5, 6], 'stars': 3, 'hair': 'bun', 'glasses': False,
     'accent': (120, 70, 160), 'shirt': (140, 77, 166), 'hair_colour': (20, 18, 18)},
    {'day': 14, 'band': 3, 'first': 'SOPHIE', 'last': 'CLARKE', 'age': 27, 'role': 'DESIGNER',
     'past': ['GAME ART, 5 YEARS', 'AWARD: BEST HERO'],
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': True,
     'accent': (196, 70, 100), 'shirt': (214, 120, 140), 'hair_colour': (216, 178, 102)},
    # Day 4, design: the review shows Freya (as the material starts), Emma, Lucas, Oliver.
    {'day': 4, 'band': 3, 'first': 'FREYA', 'last': 'LUND', 'age': 26, 'role': 'DESIGNER',
     'past': ['APP ICONS, NORDAPP', 'MENUS OF 2 GAMES'],
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (34, 139, 160), 'shirt': (77, 158, 184), 'hair_colour': (158, 72, 30)},
    {'day': 4, 'band': 2, 'first': 'EMMA', 'last': 'ROSSI', 'age': 24, 'role': 'DESIGNER',
     'past': ['INTERN, 2 YEARS', 'ART SCHOOL, MILAN'],
     'skills': [6, 5, 6], 'stars': 3, 'hair': 'bun', 'glasses': False,
     'accent': (214, 130, 36), 'shirt': (227, 150, 79), 'hair_colour': (92, 56, 30)},
    {'day': 4, 'band': 1, 'first': 'LUCAS', 'last': 'WEBER', 'age': 31, 'role': 'DESIGNER',
     'past': ['PRINT SHOP, BERLIN', 'PHOTO RETOUCHING'],
     'skills': [7, 7, 6], 'stars': 4, 'hair': 'short', 'glasses': True,
     'accent': (48, 96, 176), 'shirt': (89, 120, 191), 'hair_colour': (216, 178, 102)},
    {'day': 4, 'band': 0, 'first': 'OLIVER', 'last': 'GRANT', 'age': 40, 'role': 'DESIGNER',
     'past': ['SIGN PAINTER', '3D MODELS, HOBBY'],
     'skills': [6, 4, 8], 'stars': 3, 'hair': 'curly', 'glasses': False,
     'accent': (128, 100, 70), 'shirt': (128, 102, 77), 'hair_colour': (20, 18, 18)},
    # Day 6, development: Harry, Lilly, Noah, Ben.
    {'day': 6, 'band': 3, 'first': 'HARRY', 'last': 'BROOKS', 'age': 29, 'role': 'DEVELOPER',
     'past': ['GAME ENGINES', 'C++, SHADERS'],
     'skills': [8, 9, 8], 'stars': 5, 'hair': 'short', 'glasses': True,
     'accent': (50, 80, 140), 'shirt': (64, 89, 140), 'hair_colour': (92, 56, 30)},
    {'day': 6, 'band': 2, 'first': 'LILLY', 'last': 'CHEN', 'age': 25, 'role': 'DEVELOPER',
     'past': ['MOBILE APPS', 'GAME PHYSICS'],
     'skills': [9, 9, 7], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (200, 70, 90), 'shirt': (230, 89, 115), 'hair_colour': (20, 18, 18)},
    {'day': 6, 'band': 1, 'first': 'NOAH', 'last': 'KIM', 'age': 30, 'role': 'DEVELOPER',
     'past': ['BANK SOFTWARE', 'DATABASES'],
     'skills': [7, 8, 8], 'stars': 4, 'hair': 'curly', 'glasses': False,
     'accent': (118, 72, 160), 'shirt': (150, 110, 190), 'hair_colour': (20, 18, 18)},
    {'day': 6, 'band': 0, 'first': 'BEN', 'last': 'CARTER', 'age': 22, 'role': 'DEVELOPER',
     'past': ['STUDENT, WEB SHOPS', 'A PUZZLE GAME JAM'],
     'skills': [6, 6, 5], 'stars': 3, 'hair': 'short', 'glasses': False,
     'accent': (110, 140, 60), 'shirt': (115, 140, 64), 'hair_colour': (216, 178, 102)},
    # Day 18, quality assurance: Maya, Tom, Nina, Sam.
    {'day': 18, 'band': 3, 'first': 'MAYA', 'last': 'PATEL', 'age': 26, 'role': 'TESTER',
     'past': ['QA, CONSOLE GAMES', '2000 BUGS FOUND'],
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (34, 139, 140), 'shirt': (69, 161, 150), 'hair_colour': (20, 18, 18)},
    {'day': 18, 'band': 2, 'first': 'TOM', 'last': 'BAKER', 'age': 45, 'role': 'TESTER',
     'past': ['CALL CENTRE LEAD', 'BETA TESTER'],
     'skills': [7, 5, 9], 'stars': 3, 'hair': 'short', 'glasses': True,
     'accent': (170, 50, 50), 'shirt': (179, 51, 51), 'hair_colour': (153, 153, 158)},
    {'day': 18, 'band': 1, 'first': 'NINA', 'last': 'PETROVA', 'age': 32, 'role': 'TESTER',
     'past': ['TESTS AT A BANK', 'TEST AUTOMATION'],
     'skills': [8, 8, 7], 'stars': 4, 'hair': 'bun', 'glasses': False,
     'accent': (200, 160, 40), 'shirt': (242, 204, 77), 'hair_colour': (216, 178, 102)},
    {'day': 18, 'band': 0, 'first': 'SAM', 'last': 'OKAFOR', 'age': 23, 'role': 'TESTER',
     'past': ['GAME SHOP, 1 YEAR', 'SPEEDRUN RECORDS'],
     'skills': [6, 6, 6], 'stars': 3, 'hair': 'curly', 'glasses': False,
     'accent': (50, 64, 77), 'shirt': (51, 64, 77), 'hair_colour': (20, 18, 18)},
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
    """One candidate's sheet: title, portrait, name and facts, the role, three skill bars, a
    rating and two lines of experience."""
    kind, accent = COLUMNS[sheet['day']], sheet['accent']
    canvas = raster.Canvas(CELL_W, CELL_H, PAPER)
    draw_frame(canvas, accent, TITLES[kind])
    top = TOP_MARGIN + 44
    canvas.rect(21, top - 1, 103, top + 97, FAINT)
    canvas.paste(draw_photo(sheet, 80, 96), 22, top)
    canvas.text(114, top + 4, sheet['first'], 3, INK)
    canvas.text(114, top + 32, sheet['last'], 2, INK)
    canvas.text(114, top + 58, f"AGE: {sheet['age']}", 2, INK)
    canvas.text(114, top + 78, sheet['role'], 2, accent)
    line = top + 106
    canvas.rect(22, line, CELL_W - 22, line + 2, FAINT)
    for k, (label, level) in enumerate(zip(SKILLS[kind], sheet['skills'])):
        row = line + 10 + 21 * k
        canvas.text(22, row, label, 2, INK)
        draw_bar(canvas, 152, row, level, accent)
    rating = line + 10 + 21 * 3
    draw_stars(canvas, 116, rating, sheet['stars'], (230, 170, 30))
    canvas.text(22, rating + 8, 'RATING', 2, INK)
    past = rating + 36
    canvas.rect(22, past - 4, CELL_W - 22, past - 2, FAINT)
    canvas.text(22, past + 4, 'EXPERIENCE', 2, accent)
    for k, text in enumerate(sheet['past']):
        if font5x7.text_width(text, 2) > CELL_W - 44:
            raise SystemExit(f"make_sheets: {sheet['first']}'s experience line '{text}' is too long")
        canvas.text(22, past + 24 + 18 * k, text, 2, INK)
    if kind == 'form':  # the candidate's signature
        draw_scribble(canvas, 150, past + 70, 110, sheet['band'] + sheet['day'])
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


def cell_origin(day, band):
    """Top-left pixel of a cell; bands count from the bottom, PNG rows from the top."""
    return COLUMN_ORDER.index(day) * CELL_W, ATLAS_H - (band + 1) * CELL_H


def build_atlas():
    atlas = raster.Canvas(ATLAS_W, ATLAS_H, PAPER)
    used = {(s['day'], s['band']) for s in SHEETS}
    for day in COLUMN_ORDER:
        for band in range(BANDS):
            if (day, band) not in used:
                x, y = cell_origin(day, band)
                atlas.paste(draw_blank(COLUMNS[day]), x, y)
    for sheet in SHEETS:
        x, y = cell_origin(sheet['day'], sheet['band'])
        atlas.paste(draw_sheet(sheet), x, y)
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
