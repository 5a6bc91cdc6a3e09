"""The security patterns of a tint block. The driver finds the icon of pattern n at 3199 + n."""

import math

from generator import *

SIDE, INK, FRAME = 32, 0x506078, 0x808080


def waves(canvas):
    for row in range(0, SIDE + 1, 6):
        canvas.line([(x, row + 2 * math.sin(x * math.pi / 8)) for x in range(SIDE + 1)], INK)


def lattice(canvas):
    for start in range(-SIDE, SIDE, 8):
        canvas.line([(start, 0), (start + SIDE, SIDE)], INK)
        canvas.line([(start, SIDE), (start + SIDE, 0)], INK)


def rings(canvas):
    for radius in range(3, SIDE * 3 // 4, 4):
        canvas.line(arc(SIDE / 2, SIDE / 2, radius, radius), INK)


def swatch(canvas, pattern):
    canvas.rect(0, 0, SIDE, SIDE, WHITE)
    if pattern:
        pattern(canvas)
    canvas.rect(0, 0, SIDE, SIDE, outline=FRAME)


for name, pattern in dict(none=None, waves=waves, lattice=lattice, rings=rings).items():
    Icon(3199 + item(f"tint_pattern.{name}").id, SIDE, SIDE, swatch, pattern)
