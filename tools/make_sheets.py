#!/usr/bin/env python3
"""Draws the applicants' sheet atlas from scratch, once for each language the game is played in.

The atlas has one column of five cells per interview day: the CVs the boss reads on days 2
and 14 (material `hr`) and the application forms of days 4, 6 and 18 (materials
`cgCandidate`, `devCandidate`, `qaCandidate`). A sheet's shape picks its day's column with its
renderer's `uvRect`; the day's offset picks the cell. tools/SHEETS.md gives the tiling, the
columns and the offset of every cell.

Every language's atlas has the same cells in the same places; only the words differ. They
come from tools/sheet_words.json and are set in a real font (DejaVu Sans for the Latin
alphabets, Noto Sans CJK for Japanese and Korean). The people's names are in Latin letters
but in Japanese and Korean, whose sheets write them as those languages' game texts do.
English is data/textures/sheets.png, the atlas every language without one of its own shows;
the others are data/textures/CODE/sheets.png, which the game shows only in that language.

    python3 tools/make_sheets.py [--language CODE ...] [--textures DIR]
"""
import argparse
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    # Pillow is Debian's python3-pil, which only Debian's own interpreter sees.
    DEBIAN_PYTHON = '/usr/bin/python3'
    if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    raise SystemExit('make_sheets: needs Pillow, Debian\'s python3-pil (scripts/setup.sh installs it)')

import raster  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sheet_words.json')
TEXTS = os.path.join(REPO, 'data', 'text')

CELL_W, CELL_H = 288, 400
BANDS = 5                      # cells per column; one band is 1/5 of the height

PAPER = (247, 243, 232)
INK = (43, 47, 58)
WRITING = (22, 24, 32)  # the words: darker than the lines, as thin strokes of a real font read lighter
FAINT = (208, 203, 190)
WHITE = (255, 255, 255)
BLUE_INK = (38, 70, 160)

# One column per day, left to right; each column is all CVs or all forms.
COLUMNS = {2: 'cv', 14: 'cv', 4: 'form', 6: 'form', 18: 'form'}
COLUMN_ORDER = [2, 14, 4, 6, 18]
ATLAS_W, ATLAS_H = len(COLUMN_ORDER) * CELL_W, BANDS * CELL_H

# The words of each kind of sheet, as keys of a language's table in sheet_words.json.
SKILLS = {
    'form': ['teamwork', 'technical', 'reliable'],
    'cv': ['design', 'software', 'teamwork'],
}

# day: the column; band: the cell, counted from the bottom (it spans v in [band/5, (band+1)/5],
# so the offsets' fractional parts .0, .2, .4 and .6 show bands 0 to 3). Names are the
# story's people as the Latin alphabets write them; a language written in another script
# spells them in its words table (see `names` there). The role (in the form of the
# candidate's gender where a language has two) and the two lines of experience the candidate
# writes down are in the words table too, under the first name.
SHEETS = [
    # Day 2: Daniel first (offset 7.6), Jack second (7.4) and hired.
    {'day': 2, 'band': 3, 'first': 'Daniel', 'last': 'Reed', 'age': 33, 'role': 'designer', 'gender': 'm',
     'skills': [7, 6, 5], 'stars': 3, 'hair': 'short', 'glasses': False,
     'accent': (60, 140, 70), 'shirt': (100, 165, 100), 'hair_colour': (92, 56, 30)},
    {'day': 2, 'band': 2, 'first': 'Jack', 'last': 'Miller', 'age': 28, 'role': 'designer', 'gender': 'm',
     'skills': [9, 7, 8], 'stars': 5, 'hair': 'short', 'glasses': False,
     'accent': (214, 110, 40), 'shirt': (217, 115, 51), 'hair_colour': (158, 72, 30)},
    # Day 14: Olivia first (7.4), Sophie second (7.6) and hired.
    {'day': 14, 'band': 2, 'first': 'Olivia', 'last': 'Hart', 'age': 35, 'role': 'designer', 'gender': 'f',
     'skills': [8, 5, 6], 'stars': 3, 'hair': 'bun', 'glasses': False,
     'accent': (120, 70, 160), 'shirt': (140, 77, 166), 'hair_colour': (20, 18, 18)},
    {'day': 14, 'band': 3, 'first': 'Sophie', 'last': 'Clarke', 'age': 27, 'role': 'designer', 'gender': 'f',
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': True,
     'accent': (196, 70, 100), 'shirt': (214, 120, 140), 'hair_colour': (216, 178, 102)},
    # Day 4, design: the review shows Freya (as the material starts), Emma, Lucas, Oliver.
    {'day': 4, 'band': 3, 'first': 'Freya', 'last': 'Lund', 'age': 26, 'role': 'designer', 'gender': 'f',
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (34, 139, 160), 'shirt': (77, 158, 184), 'hair_colour': (158, 72, 30)},
    {'day': 4, 'band': 2, 'first': 'Emma', 'last': 'Rossi', 'age': 24, 'role': 'designer', 'gender': 'f',
     'skills': [6, 5, 6], 'stars': 3, 'hair': 'bun', 'glasses': False,
     'accent': (214, 130, 36), 'shirt': (227, 150, 79), 'hair_colour': (92, 56, 30)},
    {'day': 4, 'band': 1, 'first': 'Lucas', 'last': 'Weber', 'age': 31, 'role': 'designer', 'gender': 'm',
     'skills': [7, 7, 6], 'stars': 4, 'hair': 'short', 'glasses': True,
     'accent': (48, 96, 176), 'shirt': (89, 120, 191), 'hair_colour': (216, 178, 102)},
    {'day': 4, 'band': 0, 'first': 'Oliver', 'last': 'Grant', 'age': 40, 'role': 'designer', 'gender': 'm',
     'skills': [6, 4, 8], 'stars': 3, 'hair': 'curly', 'glasses': False,
     'accent': (128, 100, 70), 'shirt': (128, 102, 77), 'hair_colour': (20, 18, 18)},
    # Day 6, development: Harry, Lilly, Noah, Ben.
    {'day': 6, 'band': 3, 'first': 'Harry', 'last': 'Brooks', 'age': 29, 'role': 'developer', 'gender': 'm',
     'skills': [8, 9, 8], 'stars': 5, 'hair': 'short', 'glasses': True,
     'accent': (50, 80, 140), 'shirt': (64, 89, 140), 'hair_colour': (92, 56, 30)},
    {'day': 6, 'band': 2, 'first': 'Lilly', 'last': 'Chen', 'age': 25, 'role': 'developer', 'gender': 'f',
     'skills': [9, 9, 7], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (200, 70, 90), 'shirt': (230, 89, 115), 'hair_colour': (20, 18, 18)},
    {'day': 6, 'band': 1, 'first': 'Noah', 'last': 'Kim', 'age': 30, 'role': 'developer', 'gender': 'm',
     'skills': [7, 8, 8], 'stars': 4, 'hair': 'curly', 'glasses': False,
     'accent': (118, 72, 160), 'shirt': (150, 110, 190), 'hair_colour': (20, 18, 18)},
    {'day': 6, 'band': 0, 'first': 'Ben', 'last': 'Carter', 'age': 22, 'role': 'developer', 'gender': 'm',
     'skills': [6, 6, 5], 'stars': 3, 'hair': 'short', 'glasses': False,
     'accent': (110, 140, 60), 'shirt': (115, 140, 64), 'hair_colour': (216, 178, 102)},
    # Day 18, quality assurance: Maya, Tom, Nina, Sam.
    {'day': 18, 'band': 3, 'first': 'Maya', 'last': 'Patel', 'age': 26, 'role': 'tester', 'gender': 'f',
     'skills': [9, 8, 9], 'stars': 5, 'hair': 'long', 'glasses': False,
     'accent': (34, 139, 140), 'shirt': (69, 161, 150), 'hair_colour': (20, 18, 18)},
    {'day': 18, 'band': 2, 'first': 'Tom', 'last': 'Baker', 'age': 45, 'role': 'tester', 'gender': 'm',
     'skills': [7, 5, 9], 'stars': 3, 'hair': 'short', 'glasses': True,
     'accent': (170, 50, 50), 'shirt': (179, 51, 51), 'hair_colour': (153, 153, 158)},
    {'day': 18, 'band': 1, 'first': 'Nina', 'last': 'Petrova', 'age': 32, 'role': 'tester', 'gender': 'f',
     'skills': [8, 8, 7], 'stars': 4, 'hair': 'bun', 'glasses': False,
     'accent': (200, 160, 40), 'shirt': (242, 204, 77), 'hair_colour': (216, 178, 102)},
    {'day': 18, 'band': 0, 'first': 'Sam', 'last': 'Okafor', 'age': 23, 'role': 'tester', 'gender': 'm',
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


def draw_frame(canvas, accent):
    canvas.rounded_rect(10, TOP_MARGIN, CELL_W - 10, CELL_H - 12, 8, FAINT)
    canvas.rounded_rect(12, TOP_MARGIN + 2, CELL_W - 12, CELL_H - 14, 6.5, PAPER)
    canvas.rounded_rect(18, TOP_MARGIN + 8, CELL_W - 18, TOP_MARGIN + 34, 4, accent)


# Where a sheet's words go: the middle of the line at the left (anchor 'lm') or its centre
# ('mm'), in cell pixels; `words` picks the text out of a language's table; `style` names a
# size and weight of STYLES; `width` is the room the text has, which a long translation fits
# by a smaller size.
class Label:
    def __init__(self, x, y, words, style, colour, width, anchor='lm'):
        self.x, self.y, self.words, self.style = x, y, words, style
        self.colour, self.width, self.anchor = colour, width, anchor

    def moved(self, dx, dy):
        return Label(self.x + dx, self.y + dy, self.words, self.style, self.colour, self.width, self.anchor)


STYLES = {  # name: (bold, size in pixels)
    'title': (True, 16), 'first': (True, 25), 'last': (True, 18), 'name': (True, 22), 'fact': (False, 15),
    'role': (True, 15), 'label': (True, 14), 'heading': (True, 15), 'line': (True, 14),
}
SMALLEST = 10  # pixels; a text that fits only smaller than this is an error in the table


def title_label(kind):
    return Label(CELL_W // 2, TOP_MARGIN + 21, lambda w: w[kind], 'title', WHITE, CELL_W - 48, 'mm')


def role_in(words, sheet):
    role = words[sheet['role']]
    return role[sheet['gender']] if isinstance(role, dict) else role


# A label whose words give None is not on that language's sheets.
def latin_name(words, sheet, part):
    """The given name over the family name, as the story writes them, where the language
    does not spell the names itself."""
    return None if 'names' in words else sheet[part]


def spelled_name(words, sheet):
    """The whole name on one line, in the language's own script and the way it joins the
    two (Japanese puts a nakaguro between them), where the language spells the names."""
    if 'names' not in words:
        return None
    first, last = words['names'][sheet['first'].lower()]
    return words['name'].format(first=first, last=last)


def draw_sheet(sheet):
    """One candidate's sheet: title, portrait, name and facts, the role, three skill bars, a
    rating and two lines of experience. Returns the drawn paper and where its words go."""
    kind, accent = COLUMNS[sheet['day']], sheet['accent']
    canvas = raster.Canvas(CELL_W, CELL_H, PAPER)
    draw_frame(canvas, accent)
    labels = [title_label(kind)]
    top = TOP_MARGIN + 44
    canvas.rect(21, top - 1, 103, top + 97, FAINT)
    canvas.paste(draw_photo(sheet, 80, 96), 22, top)
    beside = CELL_W - 114 - 14
    labels += [Label(114, top + 14, lambda w: latin_name(w, sheet, 'first'), 'first', WRITING, beside),
               Label(114, top + 39, lambda w: latin_name(w, sheet, 'last'), 'last', WRITING, beside),
               Label(114, top + 26, lambda w: spelled_name(w, sheet), 'name', WRITING, beside),
               Label(114, top + 65, lambda w: w['age'].format(age=sheet['age']), 'fact', WRITING, beside),
               Label(114, top + 85, lambda w: role_in(w, sheet), 'role', accent, beside)]
    line = top + 106
    canvas.rect(22, line, CELL_W - 22, line + 2, FAINT)
    for k, (skill, level) in enumerate(zip(SKILLS[kind], sheet['skills'])):
        row = line + 10 + 21 * k
        labels.append(Label(22, row + 7, lambda w, skill=skill: w[skill], 'label', WRITING, 152 - 22 - 5))
        draw_bar(canvas, 152, row, level, accent)
    rating = line + 10 + 21 * 3
    draw_stars(canvas, 116, rating, sheet['stars'], (230, 170, 30))
    labels.append(Label(22, rating + 14, lambda w: w['rating'], 'label', WRITING, 116 - 22 - 5))
    past = rating + 36
    canvas.rect(22, past - 4, CELL_W - 22, past - 2, FAINT)
    labels.append(Label(22, past + 12, lambda w: w['experience'], 'heading', accent, CELL_W - 44))
    for k in range(2):
        labels.append(Label(22, past + 31 + 18 * k, lambda w, k=k: w['past'][sheet['first'].lower()][k], 'line',
                            WRITING, CELL_W - 44))
    if kind == 'form':  # the candidate's signature
        draw_scribble(canvas, 150, past + 70, 110, sheet['band'] + sheet['day'])
    return canvas, labels


def draw_blank(kind):
    """An unused cell: the same paper with empty fields, so a stray offset still shows a
    plausible sheet."""
    canvas = raster.Canvas(CELL_W, CELL_H, PAPER)
    draw_frame(canvas, (150, 150, 150))
    top = TOP_MARGIN + 44
    canvas.rect(21, top - 1, 103, top + 97, FAINT)
    canvas.rect(22, top, 102, top + 96, (236, 232, 222))
    for k in range(4):
        canvas.rect(114, top + 20 + 20 * k, CELL_W - 24, top + 22 + 20 * k, FAINT)
    for k in range(7):
        canvas.rect(22, top + 130 + 22 * k, CELL_W - 22, top + 132 + 22 * k, FAINT)
    return canvas, [title_label(kind)]


def cell_origin(day, band):
    """Top-left pixel of a cell; bands count from the bottom, PNG rows from the top."""
    return COLUMN_ORDER.index(day) * CELL_W, ATLAS_H - (band + 1) * CELL_H


def build_paper():
    """Everything but the words, which is the same in every language: the atlas as a Pillow
    image and the labels in atlas pixels."""
    atlas = raster.Canvas(ATLAS_W, ATLAS_H, PAPER)
    labels = []
    used = {(s['day'], s['band']): s for s in SHEETS}
    for day in COLUMN_ORDER:
        for band in range(BANDS):
            sheet = used.get((day, band))
            cell, cell_labels = draw_sheet(sheet) if sheet else draw_blank(COLUMNS[day])
            x, y = cell_origin(day, band)
            atlas.paste(cell, x, y)
            labels += [label.moved(x, y) for label in cell_labels]
    return Image.frombytes('RGB', (ATLAS_W, ATLAS_H), bytes(atlas.pixels)), labels


# --- the words --------------------------------------------------------------------------

DEJAVU = '/usr/share/fonts/truetype/dejavu/'
NOTO_CJK = '/usr/share/fonts/opentype/noto/'
LATIN_FONT = {'regular': (DEJAVU + 'DejaVuSansCondensed.ttf', None),
              'bold': (DEJAVU + 'DejaVuSansCondensed-Bold.ttf', None)}
# The CJK fonts are collections; a face is picked by its name.
FONTS = {code: LATIN_FONT for code in ('en', 'de', 'es', 'fr', 'it', 'nl', 'pt', 'tr')}
FONTS['ja'] = {'regular': (NOTO_CJK + 'NotoSansCJK-Regular.ttc', 'Noto Sans CJK JP'),
               'bold': (NOTO_CJK + 'NotoSansCJK-Bold.ttc', 'Noto Sans CJK JP')}
FONTS['ko'] = {'regular': (NOTO_CJK + 'NotoSansCJK-Regular.ttc', 'Noto Sans CJK KR'),
               'bold': (NOTO_CJK + 'NotoSansCJK-Bold.ttc', 'Noto Sans CJK KR')}
LANGUAGES = list(FONTS)  # English first: it is the atlas every other language falls back to
FALLBACK = 'en'

_fonts = {}


def font(path, face, size):
    key = (path, face, size)
    if key not in _fonts:
        if not os.path.exists(path):
            raise SystemExit(f'make_sheets: the font {path} is missing (scripts/setup.sh installs '
                             'fonts-dejavu-core and fonts-noto-cjk)')
        # The basic layout: no shaping library whose version could change the pixels.
        basic = ImageFont.Layout.BASIC
        for index in range(16):  # the faces of a collection, until there is none
            try:
                loaded = ImageFont.truetype(path, size, index=index, layout_engine=basic)
            except OSError:
                break
            if face is None or loaded.getname()[0] == face:
                _fonts[key] = loaded
                break
        if key not in _fonts:
            raise SystemExit(f'make_sheets: {path} has no face named {face}')
    return _fonts[key]


def fitted_font(code, label, text):
    """The label's style in the language's font, one pixel smaller at a time until the text
    fits its room."""
    bold, size = STYLES[label.style]
    path, face = FONTS[code]['bold' if bold else 'regular']
    for px in range(size, SMALLEST - 1, -1):
        f = font(path, face, px)
        if f.getlength(text) <= label.width:
            return f
    raise SystemExit(f"make_sheets: {code}: '{text}' is wider than {label.width} px even at {SMALLEST} px; "
                     f'shorten it in {os.path.basename(WORDS_FILE)}')


def missing_glyphs(f, text):
    """The characters the font draws as its missing-glyph box (a character no font has is
    drawn the same way)."""
    def drawn(ch):
        glyph = Image.new('L', (2 * f.size, 2 * f.size))
        ImageDraw.Draw(glyph).text((0, 0), ch, font=f, fill=255)
        return glyph.tobytes()
    nothing = drawn('\uffff')
    return sorted({ch for ch in text if not ch.isspace() and drawn(ch) == nothing})


# A language whose script is not Latin spells the people's names itself: `names` gives each
# candidate's given and family name (under the first name) and `name` how a sheet joins them.
SPELLED_NAMES = {'name', 'names'}


def check_spelled_names(path, code, words, candidates):
    present = SPELLED_NAMES & set(words)
    if not present:
        return
    if present != SPELLED_NAMES:
        raise SystemExit(f'make_sheets: {path}: {code} has {sorted(present)[0]!r} alone; spelling the names takes both "name" and "names"')
    join = words['name']
    if not isinstance(join, str) or '{first}' not in join or '{last}' not in join:
        raise SystemExit(f'make_sheets: {path}: {code}.name must hold {{first}} and {{last}}, not {join!r}')
    names = words['names']
    if set(names) != candidates or any(len(v) != 2 or not all(isinstance(p, str) and p for p in v)
                                       for v in names.values()):
        raise SystemExit(f'make_sheets: {path}: {code}.names needs a given and a family name for each of {sorted(candidates)}')


def game_texts(code):
    """Every line of the game's texts in a language, by key."""
    lines = {}
    for folder in (TEXTS, os.path.join(TEXTS, 'game')):
        file = os.path.join(folder, f'{code}.json')
        if not os.path.exists(file):
            raise SystemExit(f'make_sheets: {os.path.relpath(file, REPO)} is missing; the {code} sheets '
                             'spell the names as those texts do')
        with open(file, encoding='utf-8') as f:
            lines.update({(folder, key): text for key, text in json.load(f).items()})
    return lines


def check_names_against_texts(table):
    """A language that spells the names must spell a given name as its texts do: every line
    whose English names a candidate names the same person in the sheet's spelling."""
    english = game_texts(FALLBACK)
    for code, words in table.items():
        if 'names' not in words:
            continue
        texts = game_texts(code)
        for sheet in SHEETS:
            first = sheet['first']
            spelled = words['names'][first.lower()][0]
            for (folder, key), line in english.items():
                if re.search(rf'\b{first}\b', line) and spelled not in texts.get((folder, key), ''):
                    raise SystemExit(f"make_sheets: {code}: the sheet names {first} '{spelled}', but "
                                     f"{os.path.relpath(folder, REPO)}/{code}.json's {key} does not")


def sheet_terms(words):
    """The sheet's own terms (the headings, the roles in both forms, the labels), without the
    people's names and the free lines of their experience."""
    for key, value in words.items():
        if key in ('names', 'past'):
            continue
        if isinstance(value, str):
            yield value
        elif isinstance(value, dict):
            yield from (v for v in value.values() if isinstance(v, str))


def check_words_against_glossaries(table):
    """The sheets name the game's terms as every other text of the language does: no heading,
    role or label uses a rendering the language's glossary (data/text/glossary/CODE.json)
    avoids, the rule `twentydays --check` holds the texts to."""
    for code, words in table.items():
        path = os.path.join(TEXTS, 'glossary', f'{code}.json')
        with open(path, encoding='utf-8') as f:
            terms = json.load(f)['terms']
        for term in terms:
            for avoided in term.get('avoid', []):
                pattern = r'(?<![^\W\d_])' + re.escape(avoided.lower())
                for text in sheet_terms(words):
                    if re.search(pattern, text.lower()):
                        raise SystemExit(f"make_sheets: {code}: '{text}' uses '{avoided}', which "
                                         f"{os.path.relpath(path, REPO)} avoids for '{term['en']}' "
                                         f"(write '{term['translation']}')")


def load_words(path=WORDS_FILE):
    """The words of every language, checked against English: the same keys, the same
    candidates, two lines of experience each, a role in both genders or in one, and where a
    language spells the names, a given and a family name for each."""
    with open(path, encoding='utf-8') as f:
        table = json.load(f)
    reference = table.get(FALLBACK)
    if reference is None:
        raise SystemExit(f'make_sheets: {path} has no {FALLBACK} table')
    candidates = {s['first'].lower() for s in SHEETS}
    if set(reference['past']) != candidates:
        raise SystemExit(f"make_sheets: {path}: {FALLBACK}'s experience must name exactly {sorted(candidates)}")
    for code in LANGUAGES:
        words = table.get(code)
        if words is None:
            raise SystemExit(f'make_sheets: {path} has no table for {code}')
        if set(words) - SPELLED_NAMES != set(reference):
            raise SystemExit(f'make_sheets: {path}: {code} has keys {sorted((set(words) - SPELLED_NAMES) ^ set(reference))} '
                             f'that {FALLBACK} has not, or lacks them')
        check_spelled_names(path, code, words, candidates)
        if set(words['past']) != candidates or any(len(v) != 2 for v in words['past'].values()):
            raise SystemExit(f'make_sheets: {path}: {code} needs two lines of experience for each of {sorted(candidates)}')
        for key in ('designer', 'developer', 'tester'):
            if isinstance(words[key], dict) and set(words[key]) != {'m', 'f'}:
                raise SystemExit(f'make_sheets: {path}: {code}.{key} gives a role as one word or as "m" and "f"')
    return table


def write_words(image, labels, code, words):
    draw = ImageDraw.Draw(image)
    for label in labels:
        text = label.words(words)
        if text is None:
            continue
        f = fitted_font(code, label, text)
        if missing := missing_glyphs(f, text):
            raise SystemExit(f"make_sheets: {code}: the font has no glyph for {' '.join(missing)} in '{text}'")
        draw.text((label.x, label.y), text, font=f, fill=label.colour, anchor=label.anchor)


def atlas_path(textures, code):
    return os.path.join(textures, 'sheets.png') if code == FALLBACK else os.path.join(textures, code, 'sheets.png')


def save(image, path):
    """A palette PNG: the sheets are paper, ink and a few flat colours, which 256 colours hold
    without a visible step; quantizing without dither and a fixed compression give the same
    bytes on every run."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    paletted = image.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    paletted.save(path, format='PNG', optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--language', action='append', choices=LANGUAGES,
                        help='draw only this language (may be given again); all of them by default')
    parser.add_argument('--textures', default=os.path.join(REPO, 'data', 'textures'),
                        help='the folder of sheets.png and of each language\'s CODE/sheets.png')
    args = parser.parse_args()
    words = load_words()
    check_names_against_texts(words)
    check_words_against_glossaries(words)
    paper, labels = build_paper()
    for code in args.language or LANGUAGES:
        image = paper.copy()
        write_words(image, labels, code, words[code])
        path = atlas_path(args.textures, code)
        save(image, path)
        print(f'{os.path.relpath(path)}: {ATLAS_W}x{ATLAS_H}, {os.path.getsize(path)} bytes')


if __name__ == '__main__':
    main()
