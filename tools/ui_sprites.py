"""The interface's sprites: the icons on the buttons (pause, play, fast-forward, sound, music,
close, back, lock, check, star) as white shapes on a clear ground, tinted by the image that shows
them, and the switches in their own colours. Drawn with the same anti-aliased shapes as the
application icon, so the same code gives the same bytes."""
import math

from raster import Canvas

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
ICON = 128  # pixels; the renderer scales them down to the widget, mipmapped

GREEN = (72, 190, 112)
GREY = (150, 156, 168)
KNOB = (255, 255, 255)
SHADE = (20, 26, 40)
PLATE = (250, 191, 64)  # the buttons' yellow


def arc(cx, cy, r, start, end, steps=24):
    return [(cx + r * math.cos(start + (end - start) * i / steps),
             cy + r * math.sin(start + (end - start) * i / steps)) for i in range(steps + 1)]


def pause(a, s):
    a.rounded_rect(s * 0.27, s * 0.2, s * 0.43, s * 0.8, s * 0.05, WHITE)
    a.rounded_rect(s * 0.57, s * 0.2, s * 0.73, s * 0.8, s * 0.05, WHITE)


def play(a, s):
    a.polygon([(s * 0.32, s * 0.2), (s * 0.8, s * 0.5), (s * 0.32, s * 0.8)], WHITE)


def fast_forward(a, s):
    a.polygon([(s * 0.14, s * 0.24), (s * 0.5, s * 0.5), (s * 0.14, s * 0.76)], WHITE)
    a.polygon([(s * 0.5, s * 0.24), (s * 0.86, s * 0.5), (s * 0.5, s * 0.76)], WHITE)


def cross(a, s):
    a.thick_line([(s * 0.27, s * 0.27), (s * 0.73, s * 0.73)], s * 0.13, WHITE)
    a.thick_line([(s * 0.73, s * 0.27), (s * 0.27, s * 0.73)], s * 0.13, WHITE)


def back(a, s):
    a.thick_line([(s * 0.6, s * 0.24), (s * 0.34, s * 0.5), (s * 0.6, s * 0.76)], s * 0.13, WHITE)


def check(a, s):
    a.thick_line([(s * 0.22, s * 0.52), (s * 0.42, s * 0.72), (s * 0.8, s * 0.3)], s * 0.13, WHITE)


def lock(a, s):
    a.thick_line(arc(s * 0.5, s * 0.42, s * 0.17, math.pi, 2.0 * math.pi) +
                 [(s * 0.67, s * 0.5)], s * 0.09, WHITE)
    a.thick_line([(s * 0.33, s * 0.42), (s * 0.33, s * 0.5)], s * 0.09, WHITE)
    a.rounded_rect(s * 0.22, s * 0.46, s * 0.78, s * 0.86, s * 0.07, WHITE)
    a.ellipse(s * 0.5, s * 0.62, s * 0.06, s * 0.06, BLACK)
    a.rect(int(s * 0.47), int(s * 0.62), int(s * 0.53), int(s * 0.75), BLACK)


def star(a, s):
    points = []
    for i in range(10):
        angle = -math.pi / 2.0 + i * math.pi / 5.0
        r = s * (0.42 if i % 2 == 0 else 0.18)
        points.append((s * 0.5 + r * math.cos(angle), s * 0.53 + r * math.sin(angle)))
    a.polygon(points, WHITE)


def speaker(a, s):
    a.rounded_rect(s * 0.14, s * 0.38, s * 0.3, s * 0.62, s * 0.03, WHITE)
    a.polygon([(s * 0.26, s * 0.38), (s * 0.5, s * 0.18), (s * 0.5, s * 0.82), (s * 0.26, s * 0.62)], WHITE)
    for r in (0.16, 0.3):
        a.thick_line(arc(s * 0.52, s * 0.5, s * r, -math.pi / 4.0, math.pi / 4.0), s * 0.07, WHITE)


def music(a, s):
    a.thick_line([(s * 0.42, s * 0.7), (s * 0.42, s * 0.2), (s * 0.78, s * 0.12), (s * 0.78, s * 0.62)], s * 0.08, WHITE)
    a.thick_line([(s * 0.42, s * 0.3), (s * 0.78, s * 0.22)], s * 0.1, WHITE)
    a.ellipse(s * 0.33, s * 0.72, s * 0.12, s * 0.09, WHITE)
    a.ellipse(s * 0.69, s * 0.64, s * 0.12, s * 0.09, WHITE)


def white_icon(draw):
    colour = Canvas(ICON, ICON, WHITE)
    alpha = Canvas(ICON, ICON, BLACK)
    draw(alpha, float(ICON))
    return colour, alpha


def switch_into(colour, alpha, x0, y0, x1, y1, on):
    """A sliding switch in the box: green with the knob right when on, grey with it left."""
    h = y1 - y0
    colour.rounded_rect(x0, y0, x1, y1, h / 2.0, GREEN if on else GREY)
    alpha.rounded_rect(x0, y0, x1, y1, h / 2.0, WHITE)
    kx = x1 - h / 2.0 if on else x0 + h / 2.0
    colour.ellipse(kx, (y0 + y1) / 2.0 + h * 0.04, h * 0.4, h * 0.4, SHADE, 0.35)
    colour.ellipse(kx, (y0 + y1) / 2.0, h * 0.38, h * 0.38, KNOB)


def switch(on):
    w, h = 2 * ICON, ICON
    colour = Canvas(w, h, GREY)
    alpha = Canvas(w, h, BLACK)
    switch_into(colour, alpha, 4, 4 + h * 0.12, w - 4, h - 4 - h * 0.12, on)
    return colour, alpha


def toggle_plate(on):
    """A button of the pause menu that is a switch: the yellow plate with the switch at its right
    end; the label stands left of it (280 x 80 reference pixels, drawn at twice that)."""
    w, h = 560, 160
    colour = Canvas(w, h, PLATE)
    alpha = Canvas(w, h, BLACK)
    alpha.rounded_rect(0, 0, w, h, 28, WHITE)
    switch_into(colour, alpha, w - 150, 48, w - 30, h - 48, on)
    return colour, alpha


SPRITES = (
    ('pause', lambda: white_icon(pause)),
    ('play', lambda: white_icon(play)),
    ('ffwd', lambda: white_icon(fast_forward)),
    ('cross', lambda: white_icon(cross)),
    ('check', lambda: white_icon(check)),
    ('back', lambda: white_icon(back)),
    ('lock', lambda: white_icon(lock)),
    ('star', lambda: white_icon(star)),
    ('sound', lambda: white_icon(speaker)),
    ('music', lambda: white_icon(music)),
    ('switch_on', lambda: switch(True)),
    ('switch_off', lambda: switch(False)),
    ('sound_on', lambda: toggle_plate(True)),
    ('sound_off', lambda: toggle_plate(False)),
)
