"""Two pictures that the model places by itself; the driver knows nothing of them."""

from generator import *

INK, PALE, BLUE = 0x44505C, 0xB8C0C8, 0x2F74C8


def open_booklet(canvas):
    for edge in (1, 31):
        canvas.polygon([(16, 9), (edge, 5), (edge, 25), (16, 29)], WHITE, INK)
        inner, outer = (13, 4) if edge == 1 else (19, 28)
        for y in (13, 17, 21):
            canvas.line([(inner, y), (outer, y - 2)], PALE)
    canvas.rect(15, 9, 2, 20, BLUE)


def hint(canvas):
    canvas.ellipse(5, 5, 22, 22, BLUE)
    canvas.rect(15, 9, 3, 3, WHITE)
    canvas.rect(15, 14, 3, 9, WHITE)


BOOKLET = Bitmap(2600, 32, 32, open_booklet, mask=2601)
HINT = Icon(2602, 32, 32, hint)
