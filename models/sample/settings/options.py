"""What is fitted to the printer."""

from generator import *

Choice(805, "options_source", ("Printer options", "Druckeroptionen"), [
    Item(1, "printer", ("Get them from the printer", "Vom Drucker abrufen")),
    Item(2, "manual", ("Set them by hand", "Von Hand einstellen")),
], role=Role.DEVICE)
Switch(596, "options_reported", role=Role.UNLISTED)
# Off while a DEVMODE is only converted, so that it keeps settings for options that this printer lacks.
Switch(587, "options_apply", default="on", reduced=True)

MEGABYTE = 1 << 20
Choice(221, "memory", ("Memory", "Arbeitsspeicher"),
       [Item(n, f"mb_{size}", same(f"{size} MB"), size=size, unit=MEGABYTE)
        for n, size in enumerate((256, 512, 1024), 1)],
       role=Role.DEVICE, reduced=True)
# The same as a number. The driver reads it only for a model without the list.
Number(307, "memory_size", ("Memory", "Arbeitsspeicher"), 256, (256, 1024), unit=MEGABYTE, reduced=True)

# The units are stacked below the printer, so each needs the one above it.
Checklist(900, "tray_units", ("Optional trays", "Optionale Kassetten"), [
    Entry(399, "no_tray_unit", ("None", "Keine"), 570, "on", level=0, rank=0),
    Entry(351, "tray_2_unit", ("Tray 2 (550 sheets)", "Kassette 2 (550 Blatt)"), 571, level=1, rank=1),
    Entry(352, "tray_3_unit", ("Tray 3 (550 sheets)", "Kassette 3 (550 Blatt)"), 572, level=2, rank=1),
    Entry(353, "tray_4_unit", ("Tray 4 (1,100 sheets)", "Kassette 4 (1100 Blatt)"), 573, level=3, rank=1),
], role=Role.DEVICE, reduced=True)
Checklist(906, "output_units", ("Output options", "Ausgabeoptionen"), [
    Entry(399, "no_output_unit", ("None", "Keine"), 566, "on", level=0, rank=0),
    Entry(371, "mailbox_unit", ("Mailbox", "Mailbox"), 567, level=1, rank=1),
    Entry(375, "stacker_unit", ("Stacker", "Stapelablage"), 568, level=1, rank=1),
], role=Role.DEVICE)

Switch(534, "duplex_unit", ("Duplex unit", "Duplexeinheit"), "on", role=Role.DEVICE, reduced=True)
Switch(541, "hard_disk", ("Hard disk", "Festplatte"), "on", role=Role.DEVICE)
Switch(538, "ram_disk", ("RAM disk", "RAM-Disk"), role=Role.DEVICE)
Switch(514, "memory_card", ("Memory card", "Speicherkarte"), role=Role.DEVICE)
Switch(539, "network_card", ("Wireless network card", "WLAN-Karte"), role=Role.DEVICE)
Switch(540, "font_module", ("Font module", "Schriftenmodul"), role=Role.DEVICE)
Switch(542, "black_toner_only", ("Black toner only", "Nur schwarzer Toner"), role=Role.DEVICE)
Switch(595, "four_black_cartridges", ("Four black cartridges", "Vier schwarze Kartuschen"), role=Role.DEVICE)
Choice(224, "interface", ("Interface", "Schnittstelle"), [
    Item(0, "usb", same("USB")),
    Item(1, "network", ("Network", "Netzwerk")),
], role=Role.DEVICE)
Switch(519, "system_forms", ("Offer the print server's forms", "Formulare des Druckservers anbieten"),
       role=Role.DEVICE, reduced=True)
Choice(298, "engine_revision", None, [Item(1, "first")], reduced=True)
Choice(904, "equipment_list", ("Equipment", "Ausstattung"), [Item(0, "lines")], role=Role.UNLISTED)
