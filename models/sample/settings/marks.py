"""The settings that make up a stamp or a tint block. built_in_marks.py has the marks themselves."""

from generator import *

TEXT, NAME, FONT = ("Text", "Text"), ("Name", "Name"), ("Font", "Schriftart")
COLOUR, DENSITY, SIZE = ("Colour", "Farbe"), ("Density", "Deckkraft"), ("Size", "Größe")
ANGLE, SPACING, STYLE = ("Angle", "Winkel"), ("Spacing", "Abstand"), ("Style", "Stil")
STAGGER_LINES = ("Stagger the lines", "Zeilen versetzen")
BOLD, ITALIC, UNDERLINE = ("Bold", "Fett"), ("Italic", "Kursiv"), ("Underlined", "Unterstrichen")


def ink(number, name, text, red, green, blue):
    return Item(number, name, text, red=red, green=green, blue=blue)


Switch(535, "stamp_on", role=Role.UNLISTED)
Switch(591, "stamp_numbers_copies", role=Role.UNLISTED)
String(606, "stamp_name", NAME, max_length=31)
Choice(813, "stamp_kind", ("Kind", "Art"), [Item(1, "text", TEXT), Item(2, "picture", ("Picture", "Bild"))])
String(603, "stamp_text", TEXT, max_length=63)
String(620, "stamp_lines", TEXT, max_length=63, max_lines=5)
String(607, "stamp_file", ("File", "Datei"), max_length=259)
String(617, "stamp_font", FONT, "Arial", max_length=31)
Checklist(901, "stamp_style", STYLE, [
    Entry(0, "stamp_bold", BOLD, 574),
    Entry(1, "stamp_italic", ITALIC, 575),
    Entry(2, "stamp_underline", UNDERLINE, 576),
    Entry(3, "stamp_circle", ("In a circle", "Im Kreis"), 577),
    Entry(4, "stamp_box", ("In a box", "Im Rahmen"), 578),
])
Choice(213, "stamp_colour", COLOUR, [
    ink(0, "black", ("Black", "Schwarz"), 0, 0, 0),
    ink(1, "blue", ("Blue", "Blau"), 0, 0, 255),
    ink(2, "green", ("Green", "Grün"), 0, 255, 0),
    ink(3, "cyan", same("Cyan"), 0, 255, 255),
    ink(4, "red", ("Red", "Rot"), 255, 0, 0),
    ink(5, "magenta", same("Magenta"), 255, 0, 255),
    ink(6, "yellow", ("Yellow", "Gelb"), 255, 255, 0),
])
Choice(212, "stamp_position", ("Position", "Position"), [
    Item(2, "centre", ("Centre", "Mitte")),
    Item(3, "top_left", ("Top left", "Oben links")),
    Item(7, "top", ("Top", "Oben")),
    Item(5, "top_right", ("Top right", "Oben rechts")),
    Item(8, "left", ("Left", "Links")),
    Item(9, "right", ("Right", "Rechts")),
    Item(4, "bottom_left", ("Bottom left", "Unten links")),
    Item(10, "bottom", ("Bottom", "Unten")),
    Item(6, "bottom_right", ("Bottom right", "Unten rechts")),
    Item(0, "rows", ("Repeated in rows", "In Zeilen wiederholt")),
])
# In per cent of the page, from its centre.
Number(401, "stamp_x", ("Horizontal", "Horizontal"), 0, (-50, 50), tick=10)
Number(402, "stamp_y", ("Vertical", "Vertikal"), 0, (-50, 50), tick=10)
Number(403, "stamp_density", DENSITY, 30, (5, 100), tick=10)
Number(404, "stamp_scale", SIZE, 80, (10, 100), tick=10)
Number(405, "stamp_angle", ANGLE, 0, (-180, 180), tick=45)
String(604, "stamp_angle_typed", role=Role.UNLISTED)
Number(420, "stamp_spacing", SPACING, 30, (0, 100), tick=10)
Choice(814, "stamp_layer", ("Layer", "Ebene"), [
    Item(1, "front", ("In front of the page", "Im Vordergrund")),
    Item(2, "behind", ("Behind the page", "Im Hintergrund")),
])
Switch(510, "stamp_first_page", ("First page only", "Nur erste Seite"))
Switch(529, "stamp_first_line", STAGGER_LINES)

hide("stamp_text", when(stamp_kind="picture") + when(stamp_position="rows"))
hide("stamp_lines", when(stamp_kind="picture") + when(stamp_position=Not("rows")))
hide("stamp_file", when(stamp_kind="text"))
hide("stamp_position.rows", when(stamp_kind="picture"))
recommend("stamp_kind.picture", dict(stamp_position="centre"), when(stamp_position="rows"))
disable("stamp_colour", when(colour="monochrome") + when(stamp_kind="picture"))
for name in ("stamp_font", "stamp_style", "stamp_angle", "stamp_angle_typed"):
    disable(name, when(stamp_kind="picture"))
for name in ("stamp_x", "stamp_y"):
    disable(name, when(stamp_position="rows"))
for name in ("stamp_spacing", "stamp_first_line"):
    disable(name, when(stamp_position=Not("rows")))
disable("collate", when(stamp=Not("none"), stamp_numbers_copies="on"))

Switch(536, "tint_block_on", role=Role.UNLISTED)
String(616, "tint_name", NAME, max_length=31)
String(614, "tint_text", TEXT, max_length=63, max_lines_in_rows=5, max_lines_in_tile=3)
String(618, "tint_font", FONT, "Arial", max_length=31)
Checklist(905, "tint_style", STYLE, [
    Entry(0, "tint_bold", BOLD, 579),
    Entry(1, "tint_italic", ITALIC, 585),
    Entry(2, "tint_underline", UNDERLINE, 581),
])
Choice(811, "tint_colour", COLOUR, [
    ink(3, "black", ("Black", "Schwarz"), 0, 0, 0),
    ink(1, "red", ("Red", "Rot"), 255, 0, 0),
    ink(2, "blue", ("Blue", "Blau"), 0, 0, 255),
])
Choice(223, "tint_toner", ("Toner", "Toner"), [
    Item(1, "as_document", ("As for the document", "Wie für das Dokument")),
    Item(0, "black", ("Always black", "Immer schwarz")),
    Item(2, "colour", ("Always colour", "Immer farbig")),
])
Choice(227, "tint_layout", ("Layout", "Anordnung"), [
    Item(1, "rows", ("Rows", "Zeilen")),
    Item(2, "tiles", ("Tiles", "Kacheln")),
])
Choice(821, "tint_tile", ("Tile size", "Kachelgröße"), [
    Item(1, "small", ("Small", "Klein")),
    Item(2, "medium", ("Medium", "Mittel")),
    Item(3, "large", ("Large", "Groß")),
], "medium")
Choice(229, "tint_pattern", ("Pattern", "Muster"), [
    Item(1, "none", ("None", "Keines")),
    Item(2, "waves", ("Waves", "Wellen")),
    Item(3, "lattice", ("Lattice", "Gitter")),
    Item(4, "rings", ("Rings", "Ringe")),
])
Choice(823, "tint_effect", ("On a copy", "Auf einer Kopie"), [
    Item(2, "text", ("The text appears", "Der Text erscheint")),
    Item(1, "background", ("The background appears", "Der Hintergrund erscheint")),
])
Number(421, "tint_spacing", SPACING, 30, (0, 100), tick=10)
Number(422, "tint_scale", SIZE, 50, (10, 100), tick=10)
Number(423, "tint_angle", ANGLE, 45, (-180, 180), tick=45)
String(615, "tint_angle_typed", role=Role.UNLISTED)
Number(424, "tint_density", DENSITY, 30, (5, 100), tick=10)
Switch(531, "tint_first_line", STAGGER_LINES)

disable("tint_colour", when(colour="monochrome"))
disable("tint_tile", when(tint_layout="rows"))
disable("tint_first_line", when(tint_layout="tiles"))
