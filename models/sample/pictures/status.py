"""The consumables of the main page and the status monitor's picture. The driver finds them by these numbers."""

from generator import *

INK, PALE, SHADOW = 0x44505C, 0xC8CED4, 0x80868C
GREEN, YELLOW, RED = 0x3C9A50, 0xF2C12E, 0xD23C32
TONERS = {2413: 0x202020, 2414: 0x00A0E0, 2415: 0xE0308C, 2416: 0xF0D000}


def bar(canvas, colour):
    """A toner bar: the colour, lighter along its top edge."""
    canvas.rect(0, 0, canvas.width, canvas.height, colour)
    canvas.rect(0, 1, canvas.width, 2, mix(colour, WHITE, 0.35))
    canvas.rect(0, canvas.height - 1, canvas.width, 1, mix(colour, BLACK, 0.3))


def drum(canvas, colour):
    canvas.rect(0, 0, canvas.width, canvas.height, colour)
    canvas.rect(0, 1, canvas.width, 1, mix(colour, WHITE, 0.4))


def empty_drum(canvas):
    canvas.rect(0, 0, canvas.width, canvas.height, 0xE8EAEC)
    for x in range(-canvas.height, canvas.width, 4):
        canvas.line([(x, canvas.height), (x + canvas.height, 0)], PALE)


def drum_frame(canvas):
    """A rounded case around the gauge, open in the middle."""
    width, height = canvas.width, canvas.height
    canvas.polygon([(2, 0), (width - 2, 0), (width, 2), (width, height - 2), (width - 2, height), (2, height),
                    (0, height - 2), (0, 2)], SHADOW)
    canvas.rect(1, 1, width - 2, 1, mix(SHADOW, WHITE, 0.5))
    for x in range(2, width - 2):
        for y in range(2, height - 2):
            canvas.rows[y][x] = None


def warning(canvas):
    """Mark A: the level runs low."""
    canvas.polygon([(6, 0.5), (11.5, 10.5), (0.5, 10.5)], YELLOW, INK)
    canvas.rect(5, 3, 2, 4, INK)
    canvas.rect(5, 8, 2, 2, INK)


def failure(canvas):
    """Mark B: the part must be replaced."""
    canvas.ellipse(0.5, 0, 11, 11, RED)
    canvas.line([(3.5, 3), (8.5, 8)], WHITE, 2)
    canvas.line([(8.5, 3), (3.5, 8)], WHITE, 2)


def status_monitor(canvas):
    """A screen that shows a printer, and a tick."""
    canvas.rect(4, 6, 40, 28, 0xDDE4EC, INK)
    canvas.rect(7, 9, 34, 22, 0x2F74C8)
    canvas.rect(15, 15, 18, 10, WHITE, INK)
    canvas.rect(18, 12, 12, 4, WHITE, INK)
    canvas.rect(18, 24, 12, 4, WHITE, INK)
    canvas.polygon([(20, 34), (28, 34), (31, 40), (17, 40)], PALE, INK)
    canvas.rect(12, 40, 24, 3, PALE, INK)
    canvas.ellipse(30, 26, 16, 16, GREEN)
    canvas.line([(34, 34), (37, 37.5), (42, 30)], WHITE, 2)


for number, colour in TONERS.items():
    Bitmap(number, 56, 9, bar, colour)
Bitmap(2417, 44, 7, drum, GREEN)
Bitmap(2432, 44, 7, empty_drum)
Bitmap(2411, 50, 11, drum_frame, mask=2431)
Bitmap(2419, 12, 11, warning, mask=2427)
Bitmap(2420, 12, 11, failure, mask=2428)
Bitmap(2270, 48, 48, status_monitor, mask=2271)
