"""What is fitted to the printer, set by hand; and the jobs that the printer keeps.

The built-in tables know fewer of the options, so the resource module's dialog shows the memory, the trays and two
switches alone."""

from generator import *
from sample.pages.shared import printer_picture

# The driver sizes each option's picture to 34 by 26 pixels.
OPTION_PICTURES = range(15437, 15444)

Dialog(
    1204, ("Printer options", "Druckeroptionen"),
    Row(Column(
        Labelled(Row(Combo(15402, "memory", width=60), Label(same("MB"), 15404)),
                 text=("Memory", "Arbeitsspeicher"),
                 tip=("The memory fitted to the printer.", "Der eingebaute Arbeitsspeicher des Druckers.")),
        Titled(List(15408, "tray_units", width=140, height=44),
               text=("Optional trays", "Optionale Kassetten"),
               tip=("Each tray unit goes under the one before.", "Jede Kassette sitzt unter der vorigen.")),
        Titled(List(15410, "output_units", width=140, height=34),
               text=("Output options", "Ausgabeoptionen"), xml_only=True),
        Check(15419, "duplex_unit", xml_only=True),
        Check(15433, "memory_card"),
        Check(15445, "hard_disk")),
        Column(printer_picture(15435),
               Row(*(List(picture, owner_drawn=True, inert=True, scroll=False, border=False,
                          width=pixels(34, 26)[0], height=pixels(34, 26)[1]) for picture in OPTION_PICTURES[:4]),
                   gap=2),
               Row(*(List(picture, owner_drawn=True, inert=True, scroll=False, border=False,
                          width=pixels(34, 26)[0], height=pixels(34, 26)[1]) for picture in OPTION_PICTURES[4:]),
                   gap=2),
               grow=False, xml_only=True), top=True),
    Row(Space(), Button(1, same("OK"), alias=15444, default=True, width=60), Button(2, ("Cancel", "Abbrechen"), width=60)))

Dialog(
    1222, ("Stored jobs", "Auftragsspeicher"),
    Label(("The printer keeps jobs until they are printed from its panel.",
           "Der Drucker behält Aufträge, bis sie am Bedienfeld gedruckt werden.")),
    Buttons(help=False),
    xml_only=True)
