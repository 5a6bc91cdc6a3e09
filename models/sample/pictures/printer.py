"""The printer's picture: one layer for each paper source and output tray, which the driver lays over each other when
the part is installed, and a highlight for each source. The numbers are those that the items name."""

from generator import *

SIDE = 96
BODY, EDGE, SHADOW, PAPER, BLUE = 0xE4E7EA, 0x5A6470, 0xB4BAC0, WHITE, 0x2F74C8
LEFT, RIGHT = 14, 82  # The printer's sides.
# The top and the height of each drawer, from tray 1 down.
DRAWERS = {"tray_1": (54, 10), "tray_2": (64, 10), "tray_3": (74, 10), "tray_4": (84, 10)}


def body(canvas):
    """The engine, with its control panel and the output well on top."""
    canvas.rect(LEFT, 22, RIGHT - LEFT, 32, BODY, EDGE)
    canvas.polygon([(LEFT + 6, 22), (LEFT + 10, 16), (RIGHT - 10, 16), (RIGHT - 6, 22)], BODY, EDGE)
    canvas.rect(RIGHT - 22, 26, 14, 6, 0x304050)
    canvas.rect(RIGHT - 20, 27, 6, 4, 0x7FD08A)
    canvas.rect(LEFT + 4, 40, RIGHT - LEFT - 8, 1, SHADOW)


def multipurpose(canvas):
    """The flap on the right side, opened, with a sheet on it."""
    canvas.polygon([(RIGHT, 44), (RIGHT + 12, 36), (RIGHT + 12, 39), (RIGHT, 48)], SHADOW, EDGE)
    canvas.polygon([(RIGHT + 1, 43), (RIGHT + 10, 36), (RIGHT + 10, 35), (RIGHT + 1, 41)], PAPER, EDGE)


def drawer(canvas, name):
    top, height = DRAWERS[name]
    canvas.rect(LEFT, top, RIGHT - LEFT, height, BODY, EDGE)
    canvas.rect((LEFT + RIGHT) // 2 - 8, top + height // 2 - 1, 16, 3, SHADOW, EDGE)


def face_down(canvas):
    """Printed sheets in the well on top."""
    canvas.polygon([(LEFT + 14, 19), (RIGHT - 14, 19), (RIGHT - 16, 16), (LEFT + 16, 16)], PAPER, EDGE)


def face_up(canvas):
    """The tray on the left side."""
    canvas.polygon([(LEFT, 36), (LEFT - 12, 44), (LEFT - 12, 47), (LEFT, 40)], SHADOW, EDGE)


def mailbox(canvas):
    """Four bins above the printer."""
    for bin in range(4):
        top = 2 + 3 * bin
        canvas.rect(LEFT + 10, top, RIGHT - LEFT - 20, 3, BODY, EDGE)
    canvas.rect(RIGHT - 12, 2, 4, 14, SHADOW, EDGE)


def stacker(canvas):
    """A deep tray on the left, lower down."""
    canvas.rect(2, 46, LEFT - 2, 20, BODY, EDGE)
    canvas.rect(4, 48, LEFT - 6, 3, PAPER, EDGE)


def highlight(canvas, left, top, width, height):
    """The chosen source, framed in blue over the picture."""
    canvas.rect(left - 2, top - 2, width + 4, height + 4, None, BLUE)
    canvas.rect(left - 1, top - 1, width + 2, height + 2, None, BLUE)


def box(left, top, width, height):
    return left, top, width, height


LAYERS = {
    "paper_source.automatic": (2700, body, (), box(LEFT, 16, RIGHT - LEFT, 38)),
    "paper_source.multipurpose": (2701, multipurpose, (), box(RIGHT, 35, 12, 13)),
    **{f"paper_source.{name}": (2702 + n, drawer, (name,), box(LEFT, top, RIGHT - LEFT, height))
       for n, (name, (top, height)) in enumerate(DRAWERS.items())},
}
for name, (number, paint, arguments, outline) in LAYERS.items():
    Icon(number, SIDE, SIDE, paint, *arguments)
    Icon(number + 20, SIDE, SIDE, highlight, *outline)

for number, paint in ((2710, face_down), (2711, face_up), (2712, mailbox), (2713, stacker)):
    Icon(number, SIDE, SIDE, paint)
