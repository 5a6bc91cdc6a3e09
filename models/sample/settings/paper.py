"""Paper sizes, and zooming from one onto another."""

from generator import *
from sample.identity import BASE_RESOLUTION

# Lengths are in tenths of a millimetre. The item numbers are Windows' paper codes.
PAPERS = [
    # number, name, text, width, height, sheet class, the printer's own code
    (9, "a4", same("A4"), 2100, 2970, "sheet", 1),
    (8, "a3", same("A3"), 2970, 4200, "sheet", 2),
    (11, "a5", same("A5"), 1480, 2100, "sheet", 3),
    (70, "a6", same("A6"), 1050, 1480, "card", 4),
    (12, "b4", same("B4 (JIS)"), 2570, 3640, "sheet", 5),
    (13, "b5", same("B5 (JIS)"), 1820, 2570, "sheet", 6),
    (1, "letter", same("Letter"), 2159, 2794, "sheet", 7),
    (5, "legal", same("Legal"), 2159, 3556, "sheet", 8),
    (3, "tabloid", same("Tabloid"), 2794, 4318, "sheet", 9),
    (7, "executive", same("Executive"), 1842, 2667, "sheet", 10),
    (6, "statement", same("Statement"), 1397, 2159, "sheet", 11),
    (27, "envelope_dl", ("DL envelope", "DL Umschlag"), 1100, 2200, "envelope", 12),
    (28, "envelope_c5", ("C5 envelope", "C5 Umschlag"), 1620, 2290, "envelope", 13),
    (20, "envelope_10", ("#10 envelope", "#10 Umschlag"), 1048, 2413, "envelope", 14),
    (66, "a2", same("A2"), 4200, 5940, None, -1),  # Too large for the printer: it must be zoomed down.
    (256, "custom", ("Custom size", "Benutzerdefiniert"), 2100, 2970, "sheet", -1),
]
PRINTABLE = [paper for paper in PAPERS if paper[5]]
MARGIN = BASE_RESOLUTION // 5
NARROW_MARGIN = BASE_RESOLUTION // 10


def printable(width, height, margin):
    def dots(length):
        return (length * BASE_RESOLUTION + 127) // 254 - 2 * margin

    return dict(printable_width=dots(width), printable_height=dots(height), origin_x=0, origin_y=0)


def paper(number, name, text, width, height, sheet_class, code):
    return Item(number, name, text, width=width, height=height, **printable(width, height, MARGIN), metric=True,
                oversize=sheet_class is None, device_code=code, maker_code=number)


Choice(200, "paper_size", ("Paper size", "Papierformat"), [paper(*row) for row in PAPERS],
       role=Role.JOB, reduced=True)
Choice(203, "output_paper", ("Output paper", "Ausgabepapier"),
       [paper(*row).set(sheet_class=id_of(f"sheet_class.{row[5]}")) for row in PRINTABLE],
       role=Role.JOB, reduced=True)

# The driver keeps both equal to the output paper's class.
for number, name in ((996, "sheet_class"), (995, "sheet_class_copy")):
    Choice(number, name, None, [Item(1, "sheet"), Item(2, "card"), Item(3, "envelope")], role=Role.JOB | Role.UNLISTED)

Switch(546, "wide_area", ("Narrow margins", "Schmale Ränder"), role=Role.JOB)
Choice(246, "wide_area_paper", None, [Item(number, name, **printable(width, height, NARROW_MARGIN))
                                      for number, name, _, width, height, _, _ in PRINTABLE])

Number(304, "custom_width", ("Width", "Breite"), 2100, (762, 2970), reduced=True,
       min_mm=762, max_mm=2970, min_inch=300, max_inch=1169)
Number(305, "custom_height", ("Height", "Höhe"), 2970, (1270, 4572), reduced=True,
       min_mm=1270, max_mm=4572, min_inch=500, max_inch=1800)
Choice(819, "custom_unit", ("Unit", "Einheit"), [
    Item(1, "millimetres", ("Millimetres", "Millimeter")),
    Item(0, "inches", ("Inches", "Zoll")),
])
String(605, "custom_name", max_length=24)

Choice(800, "orientation", ("Orientation", "Ausrichtung"), [
    Item(1, "portrait", ("Portrait", "Hochformat")),
    Item(2, "landscape", ("Landscape", "Querformat")),
], role=Role.JOB)

Switch(503, "zoom", ("Reduce or enlarge", "Verkleinern oder vergrößern"), role=Role.JOB)
Switch(504, "zoom_by_rate", ("Custom scale", "Freie Skalierung"), role=Role.JOB)
Number(306, "zoom_rate", ("Scale", "Skalierung"), 100, (50, 200), role=Role.JOB)
Choice(803, "zoom_position", ("Position", "Position"), [
    Item(0, "corner", ("Top left", "Oben links")),
    Item(1, "centre", ("Centred", "Zentriert")),
], role=Role.JOB)

disable("output_paper", when(zoom="off"))
disable("zoom_by_rate", when(zoom="off"))
disable("zoom_position", when(zoom="off"))
disable("zoom_rate", when(zoom="off") + when(zoom_by_rate="off"))
