"""The driver's other controls for the same pages: pictures for the print quality, a menu of paper types, the memory
as a number and the TrueType fonts in a dialog of their own."""

from generator import *
from sample.settings.colour import MODES

printer.number = "424"

# The paper types that few jobs use go into a submenu, which the entry with a negative code opens.
function("media_type").add(Item(99, "special", ("Special media", "Sondermedien"), short_name=0, media_code=-1,
                                media_kind=-1, device_code=99))
for name in ("coated", "labels", "transparency"):
    item(f"media_type.{name}").set(menu_level=2)
dialog(1000).replace(10169, Combo(10108, "media_type"))
dialog(1000).replace(10168, Combo(10106, "paper_source"))
dialog(1101).replace(10417, List(10405, inert=True, width=150, grow=True, grow_down=True))

INK, BLUE = 0x44505C, 0x2F74C8
TINTS = {"standard": BLUE, "presentation": 0xD8483C, "drawing": 0x3C9A50, "photo": 0xF2B632, "draft": 0xB8C0C8}


def page(canvas, mode, monochrome, chosen):
    """A page with a drawing for a mode's kind of document, framed when the mode is chosen."""
    if chosen:
        canvas.rect(0, 0, 32, 32, BLUE)
    canvas.rect(3, 3, 26, 26, WHITE, INK)
    tint = TINTS[mode]
    if mode == "presentation":
        for n, height in enumerate((7, 12, 18)):
            canvas.rect(7 + 6 * n, 25 - height, 5, height, tint)
    elif mode == "drawing":
        canvas.rect(7, 12, 13, 13, outline=tint)
        canvas.ellipse(13.5, 7.5, 11, 11, outline=tint)
    elif mode == "photo":
        canvas.ellipse(18, 7, 7, 7, tint)
        canvas.polygon([(6, 26), (13, 13), (26, 26)], TINTS["drawing"])
    else:
        for y in range(8, 26, 4):
            canvas.rect(7, y, 18, 2, tint)
    if monochrome:
        canvas.make_grey()


def document_types(number, colour, modes, first_radio, first_bitmap):
    """Radio buttons that stand for colour modes. The driver draws each picture by its radio button's id."""
    name = f"{colour}_document"
    Choice(number, name, ("Document type", "Dokumentart"),
           [Item(n, mode, item(f"colour_mode.{mode}").text) for n, mode in enumerate(modes)], role=Role.UNLISTED)
    hide(name, when(colour=Not(colour)))
    columns = []
    for n, mode in enumerate(modes):
        recommend(f"{name}.{mode}", dict(colour_mode=mode, **MODES[mode]))
        recommend(f"colour_mode.{mode}", {name: mode})
        for chosen in (False, True):
            Bitmap(first_bitmap + 2 * n + chosen, 32, 32, page, mode, colour == "monochrome", chosen)
        radio = first_radio + 2 * n
        columns.append(Column(Image(radio + 1, 32, 32, depends=follows(radio)), Radio(radio, f"{name}.{mode}"), gap=2))
    return Row(*columns, gap=2)


# The masks of all these pictures: one for the page alone, one for the page in its frame.
for mask, inset in ((2429, 3), (2430, 0)):
    Bitmap(mask, 32, 32, Canvas.rect, inset, inset, 32 - 2 * inset, 32 - 2 * inset, BLACK)

dialog(1001).insert(Group(
    ("Document type", "Dokumentart"),
    Overlay(document_types(830, "colour", list(MODES), 10138, 2401),
            document_types(824, "monochrome", ["standard", "drawing", "draft"], 10148, 2421)),
    xml_only=True))

# The memory is typed in, in megabytes, in place of being chosen from the sizes that the maker sells.
dialog(1204).replace(15402, Spin(15446, 15447, "memory_size", width=60))

# How TrueType fonts are printed moves to a dialog of its own, which a button opens.
dialog(1205).replace(15503, Button(15505, ("TrueType fonts...", "TrueType-Schriften..."), help=12210,
                                   tip=("How the fonts of the computer are sent to the printer.",
                                        "Wie die Schriften des Computers an den Drucker gehen."), xml_only=True))
dialog(1205).replace(15504)
Dialog(
    1213, ("TrueType fonts", "TrueType-Schriften"),
    Group(("TrueType fonts", "TrueType-Schriften"),
          Radio(15503, "font_handling.download", help=12210), Radio(15504, "font_handling.substitute", help=12215)),
    Buttons(), help=12200, xml_only=True)
