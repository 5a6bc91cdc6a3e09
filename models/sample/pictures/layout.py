"""The pictures of the settings summary and of the page orders.

The summary's sheets come in runs of four: as they are, in black and white, upside down, and both. Before them lie the
overlays for copies and for the binding edge of two-sided printing.
"""

from generator import *

INK, PAPER_EDGE, PALE, BLUE, RED, GREEN = 0x44505C, 0x7A8490, 0xB8C0C8, 0x2F74C8, 0xD8483C, 0x3C9A50
SIDE = 88
# Where the sheet lies within its picture, upright and on its side.
PORTRAIT_SHEET, LANDSCAPE_SHEET = (21, 8, 46, 64), (12, 17, 64, 46)

# The numbers of the four cells (top left, top right, bottom left, bottom right) for each order of four pages.
ORDERS_OF_FOUR = {0: (1, 2, 3, 4), 1: (1, 3, 2, 4), 2: (2, 1, 4, 3), 3: (3, 1, 4, 2)}


def page(width, height, number, monochrome, upside_down):
    """A page of a document: a coloured title, a picture and lines of text, and its number."""
    canvas = Canvas(width, height)
    canvas.rect(0, 0, width, height, WHITE)
    canvas.rect(2, 2, width - 4, max(2, height // 8), BLUE)
    canvas.rect(2, 3 + height // 8, width // 3, height // 4, RED)
    for y in range(4 + height // 8, height - 3, 3):
        canvas.rect(width // 3 + 4, y, width - width // 3 - 6, 1, PALE)
    canvas.rect(width // 2 - 5, height - 11, 10, 9, WHITE)
    canvas.text(width / 2, height - 6.5, str(number), GREEN if not monochrome else INK)
    if monochrome:
        canvas.make_grey()
    if upside_down:
        canvas.turn(2)
    return canvas


def sheet(canvas, portrait, cells, numbers, zoom, monochrome, upside_down):
    """The sheet, cut into rows and columns of pages. `zoom` shows the pages scaled onto another paper."""
    x, y, width, height = PORTRAIT_SHEET if portrait else LANDSCAPE_SHEET
    canvas.rect(x, y, width, height, WHITE, PAPER_EDGE)
    columns, rows = cells
    inset = 6 if zoom else 2
    cell_width, cell_height = (width - 2 * inset) // columns, (height - 2 * inset) // rows
    for index, number in enumerate(numbers):
        row, column = divmod(index, columns)
        left, top = x + inset + column * cell_width, y + inset + row * cell_height
        canvas.paste(page(cell_width - 1, cell_height - 1, number, monochrome, upside_down), left, top)
        canvas.rect(left, top, cell_width - 1, cell_height - 1, outline=PALE)
    if zoom:
        # Arrows from the paper's corners to the page show the scaling.
        for (x0, y0), (x1, y1) in (((x + 1, y + 1), (x + inset, y + inset)),
                                   ((x + width - 2, y + height - 2), (x + width - inset, y + height - inset))):
            canvas.arrow([(x0, y0), (x1, y1)], INK, head=3)


def layout(canvas, portrait_sheet, cells, numbers, zoom, variant):
    sheet(canvas, portrait_sheet, cells, numbers, zoom, monochrome=variant & 1, upside_down=variant & 2)


def copies(canvas, portrait):
    """Two more sheets behind the sheet: only their edges that show."""
    x, y, width, height = PORTRAIT_SHEET if portrait else LANDSCAPE_SHEET
    for shift in (3, 6):
        canvas.rect(x + width + shift - 1, y + shift, 1, height, PAPER_EDGE)
        canvas.rect(x + shift, y + height + shift - 1, width, 1, PAPER_EDGE)


def binding(canvas, portrait, edge):
    """Rings along the edge at which the sheets are bound: left, top or right."""
    x, y, width, height = PORTRAIT_SHEET if portrait else LANDSCAPE_SHEET
    if edge == 1:
        spots = [(x + width * n // 6, y + 3) for n in range(1, 6)]
    else:
        left = x + 3 if edge == 0 else x + width - 4
        spots = [(left, y + height * n // 6) for n in range(1, 6)]
    for spot_x, spot_y in spots:
        canvas.ellipse(spot_x - 2, spot_y - 2, 4, 4, INK)


def fold(canvas, portrait):
    """A booklet: the sheet is folded in the middle, across its long side."""
    x, y, width, height = LANDSCAPE_SHEET if portrait else PORTRAIT_SHEET
    if portrait:
        canvas.line([(x + width / 2, y - 3), (x + width / 2, y + height + 3)], BLUE, 2)
    else:
        canvas.line([(x - 3, y + height / 2), (x + width + 3, y + height / 2)], BLUE, 2)


# The layouts in the order of their pictures: whether the sheet stands upright, its cells and their page numbers.
TWO_STACKED, TWO_SIDE_BY_SIDE = ((1, 2), (1, 2)), ((2, 1), (1, 2))
LAYOUTS = [
    (True, *TWO_STACKED, False),  # 8: landscape pages, two on an upright sheet
    *((False, (2, 2), ORDERS_OF_FOUR[order], False) for order in (3, 2, 1, 0)),  # 12 to 24: landscape, four
    (False, (1, 1), (1,), False),  # 28: one landscape page
    (False, (1, 1), (1,), True),  # 32: zoomed
    (False, *TWO_SIDE_BY_SIDE, False),  # 36: portrait pages, two side by side
    (False, (2, 1), (2, 1), False),  # 40: from right to left
    *((True, (2, 2), ORDERS_OF_FOUR[order], False) for order in (3, 2, 1, 0)),  # 44 to 56: portrait, four
    (True, (1, 1), (1,), False),  # 60: one portrait page
    (True, (1, 1), (1,), True),  # 64: zoomed
    (True, *TWO_STACKED, True),  # 68: zoomed from here on
    *((False, (2, 2), ORDERS_OF_FOUR[order], True) for order in (3, 2, 1, 0)),  # 72 to 84
    (False, *TWO_SIDE_BY_SIDE, True),  # 88
    (False, (2, 1), (2, 1), True),  # 92
    *((True, (2, 2), ORDERS_OF_FOUR[order], True) for order in (3, 2, 1, 0)),  # 96 to 108
]

FIRST_LAYOUT = 1994
Bitmap(FIRST_LAYOUT, SIDE, SIDE, copies, False)
Bitmap(FIRST_LAYOUT + 1, SIDE, SIDE, copies, True)
for edge in range(3):
    Bitmap(FIRST_LAYOUT + 2 + edge, SIDE, SIDE, binding, True, edge)
    Bitmap(FIRST_LAYOUT + 5 + edge, SIDE, SIDE, binding, False, edge)
for number, (upright, cells, numbers, zoom) in enumerate(LAYOUTS):
    for variant in range(4):
        Bitmap(FIRST_LAYOUT + 8 + 4 * number + variant, SIDE, SIDE, layout, upright, cells, numbers, zoom, variant)
Bitmap(FIRST_LAYOUT + 112, SIDE, SIDE, fold, True)
Bitmap(FIRST_LAYOUT + 113, SIDE, SIDE, fold, False)


def collation(canvas, collated, grey):
    """Three copies of three pages, in the order in which they come out."""
    numbers = [1, 2, 3] * 3 if collated else [1, 1, 1, 2, 2, 2, 3, 3, 3]
    for index, number in enumerate(numbers):
        left = 2 + index * 9
        canvas.rect(left, 5, 8, 16, WHITE, PALE if grey else PAPER_EDGE)
        canvas.text(left + 4, 13, str(number), PALE if grey else INK)


for index, (collated, grey) in enumerate(((True, True), (True, False), (False, True), (False, False))):
    Bitmap(2171 + index, 85, 26, collation, collated, grey)


ORDER_SIDE = 40


def order(canvas, portrait, cells, numbers):
    """A sheet with the pages' numbers, and arrows from each page to the next."""
    x, y, width, height = (10, 2, 20, 36) if portrait else (2, 10, 36, 20)
    if cells == (2, 1) and portrait is None:
        x, y, width, height = 2, 10, 36, 20
    canvas.rect(x, y, width, height, WHITE, PAPER_EDGE)
    columns, rows = cells
    centres = {}
    for index, number in enumerate(numbers):
        row, column = divmod(index, columns)
        cx, cy = x + width * (2 * column + 1) / (2 * columns), y + height * (2 * row + 1) / (2 * rows)
        centres[number] = cx, cy
        canvas.text(cx, cy, str(number), INK)
    for number in range(1, len(numbers)):
        (x0, y0), (x1, y1) = centres[number], centres[number + 1]
        canvas.line([(x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3), (x0 + (x1 - x0) * 0.7, y0 + (y1 - y0) * 0.7)],
                    BLUE)


# Two pages, then four; the later ones are drawn for each orientation of the document.
PAGE_ORDERS = {
    2201: (None, (2, 1), (1, 2)), 2202: (None, (2, 1), (2, 1)), 2203: (True, (1, 2), (1, 2)),
    2204: (True, (2, 2), ORDERS_OF_FOUR[3]), 2205: (True, (2, 2), ORDERS_OF_FOUR[1]),
    2206: (True, (2, 2), ORDERS_OF_FOUR[2]), 2207: (True, (2, 2), ORDERS_OF_FOUR[0]),
    2208: (None, (2, 1), (1, 2)), 2209: (True, (1, 2), (1, 2)), 2210: (None, (2, 1), (2, 1)),
    2211: (False, (2, 2), ORDERS_OF_FOUR[3]), 2212: (False, (2, 2), ORDERS_OF_FOUR[0]),
    2213: (False, (2, 2), ORDERS_OF_FOUR[1]), 2214: (False, (2, 2), ORDERS_OF_FOUR[2]),
    2215: (True, (2, 2), ORDERS_OF_FOUR[3]), 2216: (True, (2, 2), ORDERS_OF_FOUR[0]),
    2217: (True, (2, 2), ORDERS_OF_FOUR[1]), 2218: (True, (2, 2), ORDERS_OF_FOUR[2]),
}
for number, arguments in PAGE_ORDERS.items():
    Bitmap(number, ORDER_SIDE, ORDER_SIDE, order, *arguments)


def separated(canvas, turned):
    """Two copies in the tray, the upper one turned or shifted."""
    canvas.rect(2, 12, 14, 10, WHITE, PAPER_EDGE)
    if turned:
        canvas.rect(6, 3, 10, 14, WHITE, BLUE)
    else:
        canvas.rect(6, 8, 14, 10, WHITE, BLUE)


# The summary shows how the copies are separated; its list starts at the picture of the last of the three ways.
Bitmap(2180, 21, 26, separated, True)
Bitmap(2181, 21, 26, separated, False)
item("output_order.rotated").set(bitmap_index=0)
item("output_order.offset").set(bitmap=2180, bitmap_index=1)


def copies_in_tray(canvas, way):
    """Three copies on the tray, of which the middle one is laid as `way` separates them."""
    canvas.polygon([(2, 28), (30, 28), (28, 31), (4, 31)], PALE, PAPER_EDGE)
    for level in range(3):
        top = 20 - 8 * level
        if level == 1 and way == "rotated":
            canvas.rect(9, top - 6, 14, 13, WHITE, BLUE)
        elif level == 1 and way == "offset":
            canvas.rect(10, top, 20, 7, WHITE, BLUE)
        else:
            canvas.rect(3, top, 20, 7, WHITE, PAPER_EDGE)


# The output-settings dialog shows one icon beside each way of separating the copies.
for number, way in ((2185, "stacked"), (2186, "rotated"), (2187, "offset")):
    item(f"output_order.{way}").set(icon=Icon(number, 32, 32, copies_in_tray, way))
