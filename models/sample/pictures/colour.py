"""The pictures of the colour settings, the sample photo of the enhancement preview and the two textures that the
preview lays over it."""

import math
import random
import struct

from generator import *

INK, PALE = 0x44505C, 0xB8C0C8
CYAN, MAGENTA, YELLOW = 0x00A0E0, 0xE0208C, 0xF8D800


def inks(canvas, colours):
    """Three overlapping drops of ink."""
    for (x, y), colour in zip(((6, 4), (14, 4), (10, 12)), colours):
        canvas.ellipse(x, y, 14, 14, colour)


Bitmap(2221, 32, 32, inks, (CYAN, MAGENTA, YELLOW))
Bitmap(2222, 32, 32, inks, (0x303030, 0x787878, 0xB0B0B0))


def drop(canvas, colour):
    canvas.polygon([(8, 1), (14, 10), (2, 10)], colour)
    canvas.ellipse(2, 6, 12, 12, colour)


for number, colour in enumerate((CYAN, MAGENTA, YELLOW)):
    Bitmap(2223 + number, 16, 20, drop, colour, mask=2227 + number)


def matching(canvas):
    """A screen and a printed sheet that show the same colours."""
    canvas.rect(1, 3, 16, 12, INK)
    canvas.rect(3, 5, 12, 8, 0x2F74C8)
    canvas.rect(7, 15, 4, 3, INK)
    canvas.arrow([(18, 10), (22, 10)], INK, head=2)
    canvas.rect(23, 2, 12, 16, WHITE, INK)
    canvas.rect(25, 5, 8, 6, 0x2F74C8)


Bitmap(2220, 36, 20, matching, mask=2226)


def dots(canvas, radius, spacing):
    canvas.rect(0, 0, 24, 24, WHITE)
    for y in range(2, 24, spacing):
        for x in range(2, 24, spacing):
            canvas.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, INK)


def gradient(canvas, steps):
    """A ramp from white to black, in so many steps."""
    canvas.shade(lambda x, y: 0x010101 * (255 - (x * steps // 24) * 255 // max(steps - 1, 1)))


Bitmap(30300, 24, 24, dots, 3, 6)  # dark
Bitmap(30301, 24, 24, dots, 1, 6)  # light
Bitmap(30302, 24, 24, gradient, 24)  # smooth
Bitmap(30303, 24, 24, gradient, 4)  # sharp


def photo(canvas):
    """A house by a lake under the evening sky: skin-free, but with all the tones that the enhancement changes."""
    def sky(x, y):
        share = min(y / 40, 1)
        return int.from_bytes(bytes(round(a + (b - a) * share) for a, b in zip((70, 120, 200), (250, 190, 120))))

    canvas.shade(sky)
    canvas.ellipse(66, 10, 14, 14, 0xFFE070)
    canvas.polygon([(0, 44), (22, 26), (46, 42), (70, 30), (96, 40), (96, 56), (0, 56)], 0x3C8A40)
    canvas.polygon([(0, 50), (40, 44), (96, 48), (96, 58), (0, 58)], 0x2E6A30)
    canvas.rect(0, 56, 96, 16, 0x2F5C98)
    for y in range(58, 72, 3):
        canvas.line([(8 + (y * 7) % 30, y), (30 + (y * 7) % 30, y)], 0x6F9CD0)
    canvas.rect(24, 36, 22, 16, 0xE8DCC8)
    canvas.polygon([(21, 37), (35, 26), (49, 37)], 0xB83A2C)
    canvas.rect(32, 43, 6, 9, 0x5A3A20)
    canvas.rect(26, 40, 4, 4, 0x80B0E0)
    canvas.rect(40, 40, 4, 4, 0x80B0E0)


Bitmap(2310, 96, 72, photo)


def texture_file(side, value):
    """An 8-bit BMP file of a grey texture; `value(x, y)` gives each pixel."""
    table = b"".join(struct.pack("<4B", n, n, n, 0) for n in range(256))
    pixels = bytes(max(0, min(255, round(value(x, y)))) for y in range(side) for x in range(side))
    header = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 8, 0, len(pixels), 0, 0, 256, 0)
    offset = 14 + len(header) + len(table)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + table + pixels


def canvas_weave(x, y):
    """Threads that cross: lighter where a thread lies on top."""
    over = (x // 4 + y // 4) % 2
    return 200 + 30 * over - 25 * (x % 4 == 0) - 25 * (y % 4 == 0)


def parchment(x, y):
    """Soft blotches and fibres."""
    blotch = math.sin(x / 23) * math.cos(y / 31) + math.sin((x + 2 * y) / 41)
    fibre = math.sin(x / 3.0 + math.sin(y / 7.0) * 3)
    return 205 + 18 * blotch + 6 * fibre + random.Random(x * 257 + y).uniform(-6, 6)


raw_resource(1001, 2, texture_file(128, canvas_weave))
raw_resource(1001, 4, texture_file(256, parchment))


def binding_page(canvas, portrait, edge, back):
    """A sheet with the margin at which it is bound, seen from the front or from the back."""
    x, y, width, height = (7, 2, 18, 28) if portrait else (2, 7, 28, 18)
    canvas.rect(x, y, width, height, WHITE, INK)
    if back:
        edge = {0: 2, 2: 0}.get(edge, edge)
    if edge == 1:
        canvas.rect(x + 1, y + 1, width - 2, 4, 0x2F74C8)
    else:
        canvas.rect(x + 1 if edge == 0 else x + width - 5, y + 1, 4, height - 2, 0x2F74C8)
    for line in range(y + 7, y + height - 3, 3):
        canvas.line([(x + 6, line), (x + width - 6, line)], PALE)


for back, first in ((False, 3001), (True, 3007)):
    for portrait, offset in ((True, 0), (False, 3)):
        for edge in range(3):
            Icon(first + offset + edge, 32, 32, binding_page, portrait, edge, back)
