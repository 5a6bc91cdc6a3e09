"""Copies, several pages on a sheet, two-sided printing and booklets."""

from generator import *

Number(300, "copies", ("Copies", "Exemplare"), 1, (1, 999), role=Role.JOB)
Switch(502, "collate", ("Collate", "Sortieren"), role=Role.JOB)
Switch(505, "upside_down", ("Rotate by 180°", "Um 180° drehen"), role=Role.JOB)
Switch(537, "reverse_order", ("Last page first", "Letzte Seite zuerst"), role=Role.JOB)
Switch(551, "job_corral", ("Collect jobs for preview and editing", "Aufträge zur Vorschau und Bearbeitung sammeln"),
       role=Role.JOB, reduced=True)

Switch(500, "page_merge", ("Several pages per sheet", "Mehrere Seiten pro Blatt"), role=Role.JOB | Role.TRIAL)
Choice(806, "pages_per_sheet", ("Pages per sheet", "Seiten pro Blatt"), [
    Item(1, "two", ("2 pages", "2 Seiten")),
    Item(3, "four", ("4 pages", "4 Seiten")),
], role=Role.JOB)
Choice(820, "order_of_two", ("Page order", "Seitenfolge"), [
    Item(4, "rightwards", ("Left to right", "Von links nach rechts")),
    Item(5, "leftwards", ("Right to left", "Von rechts nach links")),
    Item(6, "downwards", ("Top to bottom", "Von oben nach unten")),
], role=Role.JOB)
Choice(807, "order_of_four", ("Page order", "Seitenfolge"), [
    Item(0, "right_down", ("Right, then down", "Nach rechts, dann unten")),
    Item(1, "down_right", ("Down, then right", "Nach unten, dann rechts")),
    Item(2, "left_down", ("Left, then down", "Nach links, dann unten")),
    Item(3, "down_left", ("Down, then left", "Nach unten, dann links")),
], role=Role.JOB)
Switch(506, "page_borders", ("Print page borders", "Seitenrahmen drucken"), role=Role.JOB)
Switch(598, "sheet_turned", role=Role.JOB | Role.UNLISTED)  # Two pages lie side by side on a turned sheet.

# The same choices as one list each, for the maker's programs.
Choice(994, "merge_mode", None, [Item(1, "one"), Item(2, "two"), Item(3, "four")])
Choice(993, "merge_order", None, [Item(1, "first"), Item(2, "second"), Item(3, "third"), Item(4, "fourth")])

Switch(501, "duplex", ("Two-sided printing", "Beidseitiger Druck"), role=Role.JOB | Role.TRIAL)
Choice(911, "public_duplex", None, [Item(1, "simplex"), Item(2, "vertical"), Item(3, "horizontal")])
Choice(802, "binding_edge", ("Binding edge", "Bindekante"), [
    Item(0, "left", ("Left", "Links")),
    Item(1, "top", ("Top", "Oben")),
    Item(2, "right", ("Right", "Rechts")),
], role=Role.JOB)
Number(301, "front_margin", ("Front", "Vorderseite"), 0, (0, 30), role=Role.JOB)
Number(302, "back_margin", ("Back", "Rückseite"), 0, (0, 30), role=Role.JOB)
Choice(808, "first_side", ("Start on", "Beginnen auf"), [
    Item(1, "front", ("Front", "Vorderseite")),
    Item(2, "back", ("Back", "Rückseite")),
], role=Role.JOB)

Switch(507, "booklet", ("Booklet", "Broschüre"), role=Role.JOB)
Choice(810, "booklet_binding", ("Booklet binding", "Broschürenbindung"), [
    Item(0, "left", ("Left", "Links")),
    Item(1, "right", ("Right", "Rechts")),
    Item(2, "top", ("Top", "Oben")),
    Item(3, "bottom", ("Bottom", "Unten")),
], role=Role.JOB)
Choice(809, "booklet_folding", ("Folding", "Falzen"), [
    Item(1, "whole", ("All sheets together", "Alle Blätter zusammen")),
    Item(2, "sections", ("Sections of %d sheets", "Lagen zu je %d Blättern")),
], role=Role.JOB)
Number(303, "section_sheets", ("Sheets per section", "Blätter pro Lage"), 4, (1, 25), role=Role.JOB)
