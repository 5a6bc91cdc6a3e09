"""The icons of the favourites page."""

from generator import *

INK, PALE, BLUE, GOLD, GREEN = 0x44505C, 0xB8C0C8, 0x2F74C8, 0xF2B632, 0x3C9A50


def sheet(canvas, x, y, width, height, lines=PALE):
    canvas.rect(x, y, width, height, WHITE, INK)
    for row in range(y + 4, y + height - 3, 3) if lines else ():
        canvas.rect(x + 3, row, width - 6, 1, lines)


def standard(canvas):
    sheet(canvas, 6, 3, 20, 26, BLUE)


def changed(canvas):
    sheet(canvas, 4, 3, 20, 26)
    canvas.polygon([(15, 27), (16, 21), (27, 9), (31, 13), (20, 25)], GOLD, INK)


def two_sided(canvas):
    sheet(canvas, 6, 3, 20, 26)
    canvas.polygon([(27, 16), (27, 30), (13, 30)], WHITE)
    canvas.polygon([(25.5, 16.5), (13.5, 16.5), (13.5, 28.5)], BLUE, INK)


def save_paper(canvas):
    sheet(canvas, 2, 6, 28, 20, None)
    canvas.rect(16, 7, 1, 18, PALE)
    canvas.text(9, 16, "1", GREEN)
    canvas.text(23, 16, "2", GREEN)


def booklet(canvas):
    canvas.polygon([(2.5, 6.5), (16, 9.5), (16, 27.5), (2.5, 24.5)], WHITE, INK)
    canvas.polygon([(29.5, 6.5), (16, 9.5), (16, 27.5), (29.5, 24.5)], mix(WHITE, BLUE, 0.3), INK)


def draft(canvas):
    sheet(canvas, 6, 3, 20, 26)


def photo(canvas):
    sheet(canvas, 2, 5, 28, 22, None)
    canvas.rect(4, 7, 24, 18, mix(WHITE, BLUE, 0.45))
    canvas.ellipse(20, 9, 5, 5, GOLD)
    canvas.polygon([(4, 25), (12, 13), (18, 21), (21, 18), (28, 25)], GREEN)


def star(canvas, colour):
    outer, inner = arc(16, 17, 14, 14, -90, 270), arc(16, 17, 6, 6, -90, 270)
    canvas.polygon([(inner if n % 2 else outer)[round(n * 3.6)] for n in range(10)], colour, INK)


for number, paint in enumerate((standard, changed, two_sided, save_paper, booklet, draft, photo), 2500):
    item(f"favourite.{paint.__name__}").set(icon=Icon(number, 32, 32, paint))

# What users can choose from for favourites of their own.
Choice(914, "favourite_icon", ("Icon", "Symbol"),
       [Item(n, f"star_{n}", icon=Icon(2510 + n, 32, 32, star, colour))
        for n, colour in enumerate((GOLD, BLUE, GREEN, 0xD8483C, 0x9058B8, PALE), 1)], role=Role.UNLISTED)


def move(canvas, down, to_the_end):
    canvas.arrow([(16, 23), (16, 10 if to_the_end else 8)], BLUE, 3, 8)
    if to_the_end:
        canvas.rect(10, 7, 12, 2, BLUE)
    canvas.turn(2 if down else 0)


for number, (down, to_the_end) in enumerate(((False, True), (False, False), (True, False), (True, True)), 2490):
    Icon(number, 32, 32, move, down, to_the_end)
