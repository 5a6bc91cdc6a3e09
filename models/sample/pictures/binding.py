"""The pictures of the binding margins: a sheet with its binding edge, front and back, upright and lying."""

from generator import *

INK, PALE, BLUE = 0x44505C, 0xB8C0C8, 0x2F74C8
EDGES = ("left", "top", "right")


def sheet(canvas, edge, back, landscape):
    width, height = (28, 20) if landscape else (20, 28)
    x, y = (32 - width) // 2, (32 - height) // 2
    canvas.rect(x, y, width, height, WHITE if not back else mix(WHITE, PALE, 0.4), INK)
    for row in range(y + 5, y + height - 3, 3):
        canvas.rect(x + 4, row, width - 8, 1, PALE)
    # The back of a sheet has its binding edge on the other side.
    side = {"left": "right", "right": "left"}.get(edge, edge) if back else edge
    if side == "left":
        canvas.rect(x + 1, y + 1, 3, height - 2, BLUE)
    elif side == "right":
        canvas.rect(x + width - 4, y + 1, 3, height - 2, BLUE)
    else:
        canvas.rect(x + 1, y + 1, width - 2, 3, BLUE)


# Front upright, front lying, back upright, back lying; each in the order of the binding edge's items.
for first, (back, landscape) in zip((3001, 3004, 3007, 3010), ((False, False), (False, True), (True, False), (True, True))):
    for offset, edge in enumerate(EDGES):
        Icon(first + offset, 32, 32, sheet, edge, back, landscape)
