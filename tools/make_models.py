"""The office's furniture as models: desks with legs, a monitor facing the chair, keyboard and
mouse; office chairs with backs, the boss's chair, the meeting room's chairs and table; pot
plants, the boss's bookshelf, the shop's shelves stocked with snacks, day 16's party shopping
bag and cake, the reception's and the shop's counters, the break corner's sofa and table, day
20's conference hall with its stage and lectern. Light is baked into the
vertex colours (tools/blender_kit.py). Run inside Blender:

    blender -b --factory-startup --python tools/make_models.py -- [NAME...]

Writes data/models/NAME.glb. Sizes are in metres in the frame of the scene object the model is
drawn on (origin on the floor under the piece, +z where its user looks), except for the models
made with `fit`, which are drawn on objects scaled to their collider's box."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blender_kit as kit  # noqa: E402

OUT = os.path.join('data', 'models')

# Material slots: (name, colour, emission). The scene may put one of its own materials in a
# slot (the desk's wood texture, the monitor's screen); these colours are the model's own.
WOOD = ('wood', (0.78, 0.6, 0.42, 1.0))
METAL = ('metal', (0.3, 0.3, 0.32, 1.0))
PLASTIC = ('plastic', (0.12, 0.12, 0.14, 1.0))
SCREEN = ('screen', (0.55, 0.75, 0.95, 1.0), 0.8)
KEYS = ('keys', (0.85, 0.86, 0.88, 1.0))
FABRIC = ('fabric', (0.22, 0.25, 0.32, 1.0))
LEATHER = ('leather', (0.25, 0.25, 0.3, 1.0))
CERAMIC = ('ceramic', (0.95, 0.95, 0.93, 1.0))
POT = ('pot', (0.6, 0.35, 0.25, 1.0))
SOIL = ('soil', (0.24, 0.17, 0.12, 1.0))
LEAF = ('leaf', (0.25, 0.6, 0.3, 1.0))
SHELF = ('shelf', (0.62, 0.48, 0.34, 1.0))
PAPER = ('paper', (0.96, 0.95, 0.9, 1.0))
KRAFT = ('kraft', (0.72, 0.55, 0.36, 1.0))
ICING = ('icing', (0.96, 0.72, 0.82, 1.0))
SPONGE = ('sponge', (0.93, 0.8, 0.55, 1.0))
CANDLE = ('candle', (0.45, 0.7, 0.95, 1.0))
FLAME = ('flame', (1.0, 0.8, 0.3, 1.0), 1.0)
# The hall has no room of its own to light it (the office's ceiling lights do not reach it):
# its walls and ceiling give some light of their own, as the office's ceiling does.
COUNTER = ('counter', (0.85, 0.85, 0.9, 1.0))
SOFA = ('sofa', (0.55, 0.2, 0.25, 1.0))
HALL_WALL = ('hallWall', (0.86, 0.84, 0.8, 1.0), 0.3)
HALL_TRIM = ('hallTrim', (0.62, 0.6, 0.58, 1.0))
HALL_CEILING = ('hallCeiling', (0.93, 0.93, 0.92, 1.0), 0.55)
LIGHT_PANEL = ('lightPanel', (1.0, 0.98, 0.92, 1.0), 1.0)
CURTAIN = ('curtain', (0.5, 0.12, 0.16, 1.0))
BOOKS = [('bookRed', (0.62, 0.18, 0.16, 1.0)), ('bookBlue', (0.16, 0.3, 0.55, 1.0)),
         ('bookGreen', (0.2, 0.45, 0.28, 1.0)), ('bookCream', (0.88, 0.82, 0.66, 1.0))]
SNACKS = [('snackRed', (0.85, 0.2, 0.15, 1.0)), ('snackYellow', (0.95, 0.78, 0.2, 1.0)),
          ('snackBlue', (0.2, 0.45, 0.85, 1.0)), ('snackGreen', (0.35, 0.7, 0.3, 1.0)),
          ('snackOrange', (0.95, 0.55, 0.15, 1.0))]


def slots(m, *materials):
    """Numbers the materials a scene may replace first, in the order its list gives them."""
    for material in materials:
        m.material(*material)


def desk(m):
    slots(m, WOOD, METAL, SCREEN)
    m.box((1.8, 0.05, 0.9), (0, 0.755, 0), WOOD)
    for x in (-0.85, 0.85):
        for z in (-0.4, 0.4):
            m.box((0.05, 0.73, 0.05), (x, 0.365, z), METAL)
    m.box((1.6, 0.4, 0.02), (0, 0.5, 0.39), METAL)  # the panel in front of the user's knees
    # The monitor on its stand, its screen turned to the chair (-z).
    m.box((0.24, 0.015, 0.17), (0, 0.788, 0.3), PLASTIC)
    m.box((0.05, 0.2, 0.03), (0, 0.89, 0.32), PLASTIC)
    m.box((0.64, 0.4, 0.03), (0, 1.12, 0.3), PLASTIC, rotate_x=-6)
    m.quad((0.6, 0.36), (0, 1.12, 0.283), SCREEN, facing='-z', rotate_x=-6)
    # Keyboard with its keys, mouse, a mug and papers.
    m.box((0.46, 0.02, 0.16), (0, 0.79, -0.12), PLASTIC)
    for row in range(4):
        m.box((0.42, 0.008, 0.025), (0, 0.803, -0.172 + row * 0.035), KEYS)
    m.sphere((0.03, 0.015, 0.05), (0.33, 0.795, -0.1), PLASTIC)
    m.cylinder(0.04, 0.1, (-0.6, 0.83, -0.05), CERAMIC, segments=10)
    m.box((0.21, 0.01, 0.3), (-0.45, 0.785, 0.05), PAPER, rotate_y=12)


def office_chair(m, material=FABRIC):
    slots(m, material, METAL)
    for i in range(5):  # the five-star base on its casters
        a = i * 72.0
        x, z = 0.16 * math.sin(math.radians(a)), 0.16 * math.cos(math.radians(a))
        m.box((0.04, 0.035, 0.32), (x, 0.07, z), METAL, rotate_y=a)
        m.sphere((0.03, 0.03, 0.03), (2 * x, 0.03, 2 * z), PLASTIC, subdivisions=1)
    m.cylinder(0.03, 0.34, (0, 0.25, 0), METAL, segments=8)
    m.box((0.52, 0.08, 0.5), (0, 0.46, 0), material)
    m.box((0.05, 0.32, 0.04), (0, 0.58, -0.26), METAL)
    m.box((0.48, 0.5, 0.06), (0, 0.85, -0.27), material, rotate_x=-8)
    for x in (-0.27, 0.27):  # armrests
        m.box((0.04, 0.2, 0.04), (x, 0.58, -0.02), METAL)
        m.box((0.06, 0.03, 0.26), (x, 0.69, 0.0), PLASTIC)


def boss_chair(m):
    slots(m, LEATHER, METAL)
    for i in range(5):
        a = i * 72.0 + 36.0
        x, z = 0.18 * math.sin(math.radians(a)), 0.18 * math.cos(math.radians(a))
        m.box((0.05, 0.04, 0.36), (x, 0.07, z), METAL, rotate_y=a)
        m.sphere((0.035, 0.035, 0.035), (2 * x, 0.035, 2 * z), PLASTIC)
    m.cylinder(0.035, 0.36, (0, 0.26, 0), METAL, segments=8)
    m.box((0.66, 0.12, 0.64), (0, 0.5, 0), LEATHER)
    m.box((0.66, 0.9, 0.12), (0, 1.02, -0.33), LEATHER, rotate_x=-6)
    m.box((0.44, 0.2, 0.1), (0, 1.56, -0.36), LEATHER, rotate_x=-6)  # headrest
    for x in (-0.36, 0.36):
        m.box((0.08, 0.24, 0.5), (x, 0.68, -0.02), LEATHER)


def plant(m):
    rng = random.Random(31)
    slots(m, POT, LEAF)
    m.cylinder(0.19, 0.56, (0, 0.28, 0), POT, segments=14, top_radius=0.25)
    m.cylinder(0.26, 0.04, (0, 0.57, 0), POT, segments=14)
    m.cylinder(0.23, 0.02, (0, 0.585, 0), SOIL, segments=14)
    for i in range(16):  # leaves fanning out of the pot, long and thin
        a = i * 137.5 + rng.uniform(-12, 12)
        lean = rng.uniform(25, 65)
        length = rng.uniform(0.3, 0.48)
        r = math.sin(math.radians(lean)) * length * 0.5
        h = 0.62 + math.cos(math.radians(lean)) * length * 0.5 + rng.uniform(0, 0.25)
        x, z = r * math.sin(math.radians(a)), r * math.cos(math.radians(a))
        m.leaf((0.07, 0.015, length * 0.5), (x, h, z), LEAF, rotate_y=a, rotate_x=lean - 90)


def bookshelf(m):
    """The boss's shelf along the east wall, 0.6 deep, 2.2 high, 3 long; books face -x."""
    rng = random.Random(7)
    for z in (-1.48, 1.48):
        m.box((0.58, 2.2, 0.04), (0, 0, z), SHELF)
    m.box((0.02, 2.2, 3.0), (0.29, 0, 0), SHELF)
    levels = [-1.08, -0.55, -0.02, 0.51, 1.08]
    for y in levels:
        m.box((0.58, 0.04, 2.96), (0, y, 0), SHELF)
    for y in levels[:-1]:
        z = -1.42
        while z < 1.35:
            w = rng.uniform(0.04, 0.09)
            h = rng.uniform(0.3, 0.44)
            m.box((rng.uniform(0.3, 0.4), h, w), (0.08, y + 0.02 + h / 2, z + w / 2), rng.choice(BOOKS))
            z += w + rng.uniform(0.002, 0.02)
            if rng.random() < 0.08:
                z += 0.25  # a gap with a small stack lying flat
    m.fit((0.6, 2.2, 3.0))


def stocked_shelf(m, length, depth, seed, front):
    """A shop's shelf unit of `length` along its front, 2 high, stocked with snack bags,
    boxes and bottles; `front` is the axis its shoppers stand on ('+z' or '+x')."""
    rng = random.Random(seed)
    slots(m, SHELF)
    along_x = front == '+z'

    def place(size_along, size_up, size_deep, at_along, at_up, at_deep, material, shape='box'):
        size = (size_along, size_up, size_deep) if along_x else (size_deep, size_up, size_along)
        centre = (at_along, at_up, at_deep) if along_x else (at_deep, at_up, at_along)
        if shape == 'box':
            m.box(size, centre, material)
        elif shape == 'bag':
            m.sphere((size[0] / 2, size[1] / 2, size[2] / 2), centre, material, subdivisions=0)
        else:
            m.cylinder(min(size[0], size[2]) / 2, size[1], centre, material, segments=6)

    place(length, 2.0, 0.03, 0, 0, -depth / 2 + 0.015, SHELF)
    for s in (-1, 1):
        place(0.04, 2.0, depth, s * (length / 2 - 0.02), 0, 0, SHELF)
    levels = [-0.95, -0.45, 0.05, 0.55, 0.97]
    for y in levels:
        place(length - 0.08, 0.04, depth, 0, y, 0, SHELF)
    for y in levels[:-1]:
        a = -length / 2 + 0.1
        kind = rng.choice(['bag', 'box', 'bottle'])
        colour = rng.choice(SNACKS)
        while a < length / 2 - 0.2:
            if rng.random() < 0.12:  # the next kind of goods
                kind = rng.choice(['bag', 'box', 'bottle'])
                colour = rng.choice(SNACKS)
            if kind == 'bag':
                w, h = 0.26, rng.uniform(0.26, 0.32)
                place(w, h, 0.12, a + w / 2, y + 0.02 + h / 2, depth / 2 - 0.14, colour, 'bag')
            elif kind == 'box':
                w, h = 0.2, rng.uniform(0.28, 0.36)
                place(w, h, 0.08, a + w / 2, y + 0.02 + h / 2, depth / 2 - 0.12, colour)
            else:
                w, h = 0.09, 0.28
                place(w, h, w, a + w / 2, y + 0.02 + h / 2, depth / 2 - 0.1, colour, 'bottle')
                place(w * 0.4, 0.05, w * 0.4, a + w / 2, y + 0.02 + h + 0.025, depth / 2 - 0.1, PLASTIC, 'bottle')
            a += w + 0.02
    if along_x:
        m.fit((length, 2.0, depth))
    else:
        m.fit((depth, 2.0, length))


def meeting_chair(m, back):
    """A meeting room chair in the 0.55 x 0.9 x 0.55 box around its middle, its back to
    `back` (-1: towards -z)."""
    slots(m, FABRIC, METAL)
    for x in (-0.22, 0.22):
        for z in (-0.22, 0.22):
            m.box((0.035, 0.45, 0.035), (x, -0.225, z), METAL)
    m.box((0.5, 0.06, 0.5), (0, 0.02, 0), FABRIC)
    m.box((0.48, 0.4, 0.05), (0, 0.26, back * 0.24), FABRIC, rotate_x=back * 8)
    m.fit((0.55, 0.9, 0.55))


def meeting_table(m):
    """The meeting table's top (6 x 0.1 x 2.4 around its middle, 0.74 above the floor) on two
    pedestals."""
    slots(m, WOOD, METAL)
    m.box((6.0, 0.08, 2.4), (0, 0, 0), WOOD)
    for x in (-2.1, 2.1):
        m.box((0.12, 0.68, 1.4), (x, -0.38, 0), METAL)
        m.box((0.14, 0.04, 1.8), (x, -0.72, 0), METAL)
    m.fit((6.0, 0.1, 2.4))


def shopping_bag(m):
    """Day 16's party shopping, a paper carrier bag with the snacks showing over its rim, in
    the 0.6 x 0.5 x 0.35 box around its middle (its bottom on the shop's counter)."""
    slots(m, KRAFT)
    m.box((0.42, 0.34, 0.22), (0, -0.08, 0), KRAFT)
    for x in (-0.1, 0.1):  # the handles
        m.box((0.02, 0.14, 0.015), (x, 0.15, 0.1), KRAFT)
        m.box((0.02, 0.14, 0.015), (x, 0.15, -0.1), KRAFT)
    m.sphere((0.12, 0.09, 0.05), (-0.08, 0.1, 0.02), SNACKS[1])
    m.cylinder(0.035, 0.26, (0.11, 0.13, -0.03), SNACKS[3], segments=8)
    m.cylinder(0.015, 0.04, (0.11, 0.28, -0.03), PLASTIC, segments=6)
    m.box((0.16, 0.2, 0.05), (0.02, 0.14, -0.06), SNACKS[0])
    m.fit((0.6, 0.5, 0.35))


def cake(m):
    """The party's cake on its board: two tiers, icing, candles; its foot on the shop's
    counter, 0.15 below the middle of the box of 0.45 x 0.3 x 0.45 it is drawn in."""
    slots(m, ICING)
    m.cylinder(0.22, 0.015, (0, -0.142, 0), CERAMIC, segments=16)
    m.cylinder(0.18, 0.1, (0, -0.085, 0), SPONGE, segments=16)
    m.cylinder(0.185, 0.02, (0, -0.03, 0), ICING, segments=16)
    m.cylinder(0.12, 0.07, (0, 0.015, 0), SPONGE, segments=14)
    m.cylinder(0.125, 0.015, (0, 0.055, 0), ICING, segments=14)
    for i in range(5):
        a = math.radians(i * 72 + 10)
        x, z = 0.07 * math.sin(a), 0.07 * math.cos(a)
        m.cylinder(0.006, 0.05, (x, 0.087, z), CANDLE, segments=6)
        m.sphere((0.008, 0.014, 0.008), (x, 0.122, z), FLAME, subdivisions=0)
    m.fit((0.45, 0.3, 0.45))


def conference_hall(m):
    """Day 20's hall round its stage: side walls with pilasters, a ceiling of coffers and
    light panels at 6 m, curtains at the stage's sides; its origin is the hall's (the stage
    at +z, the back wall and the floor are the scene's own)."""
    slots(m, HALL_WALL)
    for x in (-15.0, 15.0):
        m.box((0.3, 6.0, 22.0), (x, 3.0, -1.0), HALL_WALL)
        for z in range(-10, 10, 4):  # pilasters along the walls
            m.box((0.25, 6.0, 0.5), (x - math.copysign(0.2, x), 3.0, z), HALL_TRIM)
        m.box((0.12, 0.3, 22.0), (x - math.copysign(0.2, x), 0.15, -1.0), HALL_TRIM)  # skirting
    m.box((30.4, 0.2, 22.4), (0, 6.1, -1.0), HALL_CEILING)
    for x in range(-12, 13, 4):  # beams across, and light panels between them
        m.box((0.3, 0.35, 22.0), (x, 5.83, -1.0), HALL_TRIM)
    for x in range(-10, 11, 4):
        for z in range(-10, 9, 3):
            m.box((1.6, 0.04, 1.0), (x, 5.98, z + 0.5), LIGHT_PANEL)
    for x in (-7.6, 7.6):  # curtains framing the stage
        m.box((1.2, 5.6, 0.3), (x, 2.8, 9.4), CURTAIN)
    m.box((16.4, 0.8, 0.3), (0, 5.6, 9.4), CURTAIN)


def stage(m):
    """The hall's stage (14 x 0.6 x 6 around its middle): a wooden deck with a dark front
    skirt, a trim along its edge and steps at both front corners."""
    slots(m, WOOD, METAL)
    m.box((14.0, 0.08, 6.0), (0, 0.26, 0), WOOD)
    m.box((14.0, 0.52, 0.05), (0, -0.04, -2.98), METAL)
    m.box((14.05, 0.04, 0.1), (0, 0.3, -3.0), HALL_TRIM)
    for x in (-6.2, 6.2):
        for i, h in enumerate((0.2, 0.4)):
            m.box((1.2, h, 0.35), (x, -0.3 + h / 2, -3.35 + i * 0.35 - 0.35), WOOD)
    m.fit((14.0, 0.6, 6.0))


def lectern(m):
    """The speaker's lectern (1 x 1.1 x 0.6 around its middle): a tapered front with the
    company's blue panel and a slanted desk on top, the speaker on its +z side."""
    slots(m, METAL)
    m.box((0.8, 1.0, 0.45), (0, -0.05, 0), METAL)
    m.box((1.0, 0.05, 0.6), (0, 0.5, 0), METAL, rotate_x=-12)
    m.box((0.6, 0.4, 0.02), (0, 0.12, -0.235), SNACKS[2])
    m.box((0.9, 0.05, 0.5), (0, -0.525, 0), METAL)
    m.fit((1.0, 1.1, 0.6))


def counter(m, length, front, till):
    """A counter of `length` x 1.1 x 1 around its middle: its body, a wooden band along the
    front (`front` -1: the front faces -z), a dark plinth, and a till on top for the shop's."""
    slots(m, COUNTER, WOOD, METAL)
    f = front
    m.box((length, 1.0, 0.9), (0, 0.02, 0), COUNTER)
    m.box((length - 0.04, 0.08, 0.86), (0, -0.51, -f * 0.03), METAL)  # plinth, set back
    for i in range(int(length / 0.5)):  # the wooden band's slats
        x = -length / 2 + 0.25 + i * 0.5
        m.box((0.4, 0.5, 0.03), (x, 0.1, f * 0.46), WOOD)
    if till:
        m.box((2.5, 0.05, 1.0), (0, 0.525, 0), WOOD)
        m.box((0.4, 0.12, 0.35), (0.7, 0.61, -f * 0.2), PLASTIC)
        m.box((0.3, 0.18, 0.03), (0.7, 0.72, -f * 0.3), PLASTIC, rotate_x=f * 20)
    m.fit((length, 1.1, 1.0))


def sofa(m):
    """The break corner's sofa (4 x 0.8 x 1.2 around its middle), its back to -z: three seat
    cushions, back cushions, arms, short legs."""
    slots(m, SOFA)
    m.box((3.6, 0.25, 1.1), (0, -0.2, 0.02), SOFA)
    for i in range(3):
        x = -1.2 + i * 1.2
        m.box((1.16, 0.16, 0.85), (x, 0.0, 0.12), SOFA)
        m.box((1.16, 0.5, 0.22), (x, 0.28, -0.38), SOFA, rotate_x=-10)
    for x in (-1.9, 1.9):
        m.box((0.2, 0.55, 1.2), (x, -0.05, 0), SOFA)
    for x in (-1.85, 1.85):
        for z in (-0.5, 0.5):
            m.box((0.06, 0.08, 0.06), (x, -0.36, z), METAL)
    m.fit((4.0, 0.8, 1.2))


def coffee_table(m):
    """The break corner's low table (1.6 x 0.6 x 0.9 around its middle) with a magazine."""
    slots(m, WOOD, METAL)
    m.box((1.6, 0.05, 0.9), (0, 0.275, 0), WOOD)
    m.box((1.5, 0.03, 0.8), (0, -0.15, 0), WOOD)  # the shelf underneath
    for x in (-0.74, 0.74):
        for z in (-0.39, 0.39):
            m.box((0.05, 0.55, 0.05), (x, 0.0, z), METAL)
    m.box((0.3, 0.01, 0.22), (0.3, 0.305, 0.1), SNACKS[2], rotate_y=-15)
    m.box((0.3, 0.01, 0.22), (0.34, 0.315, 0.08), PAPER, rotate_y=5)
    m.fit((1.6, 0.6, 0.9))


# name: (build, keyword arguments of bake_light: `floor` is the height of the floor under
# a model drawn around its middle)
MODELS = {
    'desk': (desk, {}),
    'chair': (office_chair, {}),
    'bossChair': (boss_chair, {}),
    'plant': (plant, {}),
    'bookshelf': (bookshelf, {'floor': -1.1}),
    'shopShelfBack': (lambda m: stocked_shelf(m, 8.0, 0.8, 11, '+z'), {'floor': -1.0}),
    'shopShelfSide': (lambda m: stocked_shelf(m, 5.0, 0.8, 12, '+x'), {'floor': -1.0}),
    'meetingChairNorth': (lambda m: meeting_chair(m, -1), {'floor': -0.45}),
    'meetingChairSouth': (lambda m: meeting_chair(m, 1), {'floor': -0.45}),
    'meetingTable': (meeting_table, {'floor': -0.74}),
    'shoppingBag': (shopping_bag, {'floor': -0.25, 'reach': 0.25}),
    'cake': (cake, {'floor': -0.15, 'reach': 0.15}),
    'receptionCounter': (lambda m: counter(m, 5.0, -1, False), {'floor': -0.55}),
    'shopCounter': (lambda m: counter(m, 2.5, 1, True), {'floor': -0.55}),
    'sofa': (sofa, {'floor': -0.4}),
    'coffeeTable': (coffee_table, {'floor': -0.3}),
    'conferenceHall': (conference_hall, {'reach': 1.5, 'rays': 32, 'ceiling': 0.0}),
    'stage': (stage, {'floor': -0.3}),
    'lectern': (lectern, {'floor': -0.55}),
}


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names or sorted(MODELS):
        if name not in MODELS:
            sys.exit('make_models: no model named ' + name + ' (there are ' + ', '.join(sorted(MODELS)) + ')')
        build, light = MODELS[name]
        kit.clear_scene()
        model = kit.Model(name)
        build(model)
        kit.bake_light(model, **light)
        triangles = model.triangles()
        path = os.path.join(OUT, name + '.glb')
        kit.export(model, path)
        print('make_models: %s, %d triangles, %d materials' % (path, triangles, len(model.materials)))


if __name__ == '__main__':
    argv = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    main(argv)
