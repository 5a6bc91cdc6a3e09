"""The pictures of the printer's options, which the driver shows on the window colour when the option is fitted."""

from generator import *

INK, BODY, BLUE, GOLD = 0x44505C, 0xC8CED4, 0x2F74C8, 0xF2B632
WIDTH, HEIGHT = 34, 26


def duplex(canvas):
    canvas.rect(5, 6, 24, 14, BODY, INK)
    canvas.arrow([(11, 17), (11, 10), (23, 10), (23, 15)], BLUE, 2)


def ram_disk(canvas):
    canvas.rect(5, 8, 24, 10, 0x3C9A50, INK)
    for x in range(8, 28, 4):
        canvas.rect(x, 18, 2, 3, GOLD)


def network_card(canvas):
    canvas.rect(7, 11, 20, 10, BODY, INK)
    for radius in (4, 8):
        canvas.line(arc(17, 11, radius, radius, 200, 340), BLUE)


def memory_card(canvas):
    canvas.polygon([(10, 4), (21, 4), (25, 8), (25, 22), (10, 22)], 0x304050, INK)
    for x in (13, 16, 19, 22):
        canvas.rect(x, 5, 2, 4, GOLD)


def font_module(canvas):
    canvas.rect(6, 5, 22, 16, BODY, INK)
    canvas.text(17, 13, "AB", INK)


def black_toner(canvas):
    canvas.rect(5, 9, 24, 8, 0x202020, INK)
    canvas.rect(5, 10, 24, 2, 0x606060)


def hard_disk(canvas):
    canvas.rect(6, 5, 22, 16, BODY, INK)
    canvas.ellipse(10, 7, 12, 12, 0xE8EAEC, INK)
    canvas.line([(16, 13), (24, 18)], INK)


for number, (switch, paint) in enumerate({"duplex_unit": duplex, "ram_disk": ram_disk, "network_card": network_card,
                                           "memory_card": memory_card, "font_module": font_module,
                                           "black_toner_only": black_toner, "hard_disk": hard_disk}.items(), 2740):
    Icon(number, WIDTH, HEIGHT, paint)
    for state in ("on", "off"):
        item(f"{switch}.{state}").set(icon=number)
