"""The page that shows the printer's equipment, on the document sheet and on the device sheet."""

from generator import *
from sample.pages.shared import printer_picture

TITLE = ("Printer", "Drucker")
OPTION_PICTURES = range(10158, 10165)


def equipment(id=None):
    # The driver sizes each option's picture to 34 by 26 pixels.
    width, height = pixels(34, 26)
    options = [List(picture, owner_drawn=True, inert=True, scroll=False, border=False, width=width, height=height)
               for picture in OPTION_PICTURES]
    return Group(
        ("Printer options", "Druckeroptionen"),
        Titled(List(10417, "equipment_list", inert=True, width=150, height=80, grow=True, grow_down=True, help=10415,
                    tip=("What is fitted to the printer.", "Womit der Drucker ausgestattet ist.")),
               Column(Row(Space(), printer_picture(10416), Space()), Row(*options[:4], gap=2), Row(*options[4:], gap=2),
                      grow=False, xml_only=True), id=10422),
        id=id)


def status_sheets():
    return Group(
        ("Print a report", "Bericht drucken"),
        Row(Button(10419, ("Configuration", "Konfiguration"), grow=True,
                   tip=("Prints the printer's settings and options.",
                        "Druckt Einstellungen und Optionen des Druckers.")),
            Button(10420, ("Supplies", "Verbrauchsmaterial"), grow=True,
                   tip=("Prints the state of the consumables.", "Druckt den Zustand des Verbrauchsmaterials.")),
            Button(10421, ("Usage", "Nutzung"), grow=True,
                   tip=("Prints the printer's page counts.", "Druckt die Seitenzähler des Druckers.")),
            Button(10406, ("Status sheet", "Statusblatt"), grow=True, xml_only=True,
                   tip=("Has the printer print its own status sheet.", "Lässt den Drucker sein Statusblatt drucken.")),
            equal=True),
        help=10421)


def further_settings(*buttons):
    return Group(
        ("Further settings", "Weitere Einstellungen"),
        Row(*buttons,
            Button(10410, ("Administration...", "Verwaltung..."), grow=True, help=10435,
                   tip=("Locks security settings for all users.",
                        "Sperrt Sicherheitseinstellungen für alle Benutzer.")),
            *([] if buttons else [Space(), Space(), Space()]), equal=True),
        id=10407)


Page(
    1003, TITLE,
    equipment(10400),
    status_sheets(),
    further_settings(
        Button(10408, ("Extended...", "Erweitert..."), grow=True, help=10430,
               tip=("Settings that few jobs need.", "Einstellungen, die nur wenige Aufträge brauchen.")),
        Button(10411, ("Stored jobs...", "Auftragsspeicher..."), grow=True, xml_only=True,
               tip=("Keeps the job in the printer.", "Behält den Auftrag im Drucker.")),
        Button(10415, ("Consumables...", "Füllstände..."), grow=True, xml_only=True,
               tip=("Sets how the toner levels are shown.", "Legt fest, wie die Tonerstände angezeigt werden."))),
    help=10400)

Page(
    1101, TITLE,
    Group(("How the options are set", "Ermittlung der Optionen"),
          Radio(10401, "options_source.printer", help=10405,
                tip=("Asks the printer what is fitted to it.", "Fragt den Drucker, womit er ausgestattet ist.")),
          Row(Radio(10402, "options_source.manual",
                    tip=("For a printer that cannot be asked.", "Für einen Drucker, der nicht abgefragt werden kann.")),
              Button(10403, ("Options...", "Optionen..."), depends=while_chosen(10402),
                     tip=("Tells the driver what is fitted.", "Teilt dem Treiber mit, was eingebaut ist.")),
              help=10410),
          gap=2),
    equipment(),
    status_sheets(),
    further_settings(),
    help=10400)
