"""Settings that few jobs need, most of which only the rendering module reads."""

from generator import *

Choice(220, "print_mode", ("Printing mode", "Druckmodus"), [
    Item(0, "printer", ("Render in the printer", "Im Drucker aufbereiten")),
    Item(1, "computer", ("Render on the computer", "Am Computer aufbereiten")),
    Item(2, "image", ("Print as an image", "Als Bild drucken")),
], role=Role.JOB)
Choice(219, "image_compression", ("Image compression", "Bildkomprimierung"), [
    Item(0, "lossless", ("Lossless", "Verlustfrei")),
    Item(1, "balanced", ("Balanced", "Ausgewogen")),
    Item(2, "smallest", ("Smallest data", "Kleinste Datenmenge")),
], role=Role.JOB)
Choice(817, "font_handling", ("TrueType fonts", "TrueType-Schriften"), [
    Item(1, "download", ("Print as they are", "Unverändert drucken")),
    Item(2, "substitute", ("Substitute printer fonts", "Durch Druckerschriften ersetzen")),
], role=Role.JOB)
Choice(818, "panel_settings", ("Page settings", "Seiteneinstellungen"), [
    Item(2, "driver", ("Use the driver's settings", "Einstellungen des Treibers verwenden")),
    Item(1, "printer", ("Use the printer's settings", "Einstellungen des Druckers verwenden")),
], role=Role.JOB)
Choice(240, "density", ("Toner density", "Tonerdichte"), [
    Item(1, "light", ("Light", "Hell")),
    Item(0, "normal", ("Normal", "Normal")),
    Item(2, "dark", ("Dark", "Dunkel")),
], "normal", role=Role.JOB)

# In tenths of a millimetre.
for number, name, text in (
        (415, "offset_top", ("Front, vertical", "Vorderseite, vertikal")),
        (416, "offset_left", ("Front, horizontal", "Vorderseite, horizontal")),
        (417, "back_offset_top", ("Back, vertical", "Rückseite, vertikal")),
        (418, "back_offset_left", ("Back, horizontal", "Rückseite, horizontal"))):
    Number(number, name, text, 0, (-100, 100), step=5, tick=50, role=Role.JOB)
disable("back_offset_top", when(duplex="off"))
disable("back_offset_left", when(duplex="off"))

for number, name, text in (
        (520, "ignore_paper_size", ("Ignore the loaded paper size", "Eingelegtes Papierformat ignorieren")),
        (521, "skip_blank_pages", ("Skip blank pages", "Leere Seiten überspringen")),
        (522, "text_in_black", ("Print all text in black", "Gesamten Text schwarz drucken")),
        (523, "lines_in_black", ("Print all lines in black", "Alle Linien schwarz drucken")),
        (524, "thicken_lines", ("Thicken fine lines", "Feine Linien verstärken")),
        (525, "fast_graphics", ("Draw graphics at high speed", "Grafiken beschleunigt zeichnen")),
        (526, "scale_patterns", ("Scale fill patterns", "Füllmuster skalieren")),
        (528, "spool_as_metafile", ("Spool as a metafile", "Als Metadatei spoolen")),
        (543, "page_protection", ("Protect complex pages", "Komplexe Seiten schützen")),
        (544, "quiet_mode", ("Quiet mode", "Leiser Betrieb")),
        (548, "separator_sheet", ("Insert a separator sheet", "Trennblatt einfügen")),
        (552, "notify_when_done", ("Notify when the job is done", "Nach dem Druck benachrichtigen")),
        (553, "reduce_curl", ("Reduce paper curl", "Papierwölbung verringern")),
        (557, "pure_black", ("Print grey with black toner", "Grau mit schwarzem Toner drucken")),
        (558, "black_overprint", ("Overprint black", "Schwarz überdrucken")),
        (559, "trapping", ("Close gaps between colours", "Lücken zwischen Farben schließen")),
        (560, "detect_monochrome", ("Detect pages without colour", "Seiten ohne Farbe erkennen")),
        (563, "keep_job", ("Keep the job in the printer", "Auftrag im Drucker behalten")),
        (588, "mirror", ("Mirror image", "Spiegeln")),
        (589, "gloss", ("Glossy finish", "Glanzdruck")),
        (590, "barcode_mode", ("Optimise for bar codes", "Für Strichcodes optimieren"))):
    Switch(number, name, text, role=Role.JOB)
