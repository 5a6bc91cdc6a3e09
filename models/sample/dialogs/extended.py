"""The printer's extended settings: how pages are rendered, where they lie on the paper, and rarely needed options."""

from generator import *


def offset(label, value, unit, slider, name):
    return Labelled(Slider(slider, name, grow=True), Label(None, value, width=20, right=True, depends=follows(slider)),
                    Label(same("mm"), unit, depends=follows(slider)), id=label, gap=3)


rendering = Group(
    ("Rendering", "Aufbereitung"),
    Labelled(Combo(15501, "print_mode"), id=15500, help=12205,
             tip=("Where the pages are turned into dots.", "Wo die Seiten in Punkte umgesetzt werden.")),
    Labelled(Combo(15547, "image_compression"), id=15556, help=12287,
             tip=("How images are packed for the printer.", "Wie Bilder für den Drucker gepackt werden.")),
    Row(Radio(15503, "font_handling.download", help=12210), Radio(15504, "font_handling.substitute", help=12215)),
    Row(Radio(15530, "panel_settings.driver", help=12225), Radio(15531, "panel_settings.printer", help=12220)))

position = Group(
    ("Print position", "Druckposition"),
    offset(15507, 15508, 15509, 15510, "offset_top"),
    offset(15511, 15512, 15513, 15514, "offset_left"),
    offset(15536, 15537, 15543, 15538, "back_offset_top"),
    offset(15539, 15540, 15544, 15541, "back_offset_left"),
    id=15506, help=12230,
    tip=("Moves the page on the paper, in millimetres.", "Verschiebt die Seite auf dem Papier, in Millimetern."))

options = Group(
    ("Options", "Optionen"),
    Check(15519, "ignore_paper_size", help=12240), Check(15520, "skip_blank_pages", help=12245),
    Check(15523, "text_in_black", help=12260), Check(15546, "lines_in_black", help=12261),
    Check(15524, "thicken_lines", help=12265), Check(15554, "fast_graphics", help=12295),
    Check(15555, "scale_patterns", help=12296), Check(15557, "detect_monochrome", help=12299),
    Check(15548, "public_collate", help=12290), Check(15533, "spool_as_metafile", help=12250),
    gap=2, grow_down=True)


Dialog(
    1205, ("Extended settings", "Erweiterte Einstellungen"),
    Row(Column(rendering, position), options, top=True),
    Buttons(default=True), help=12200)
