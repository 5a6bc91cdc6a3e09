"""The page that starts the maker's programs, on the document sheet and on the device sheet."""

from generator import *

TITLE = ("Utilities", "Dienstprogramme")
BUTTON_WIDTH = 80


def tool(id, text, tip, label_id=None, **options):
    """A button with its explanation beside it."""
    return Row(Button(id, text, width=BUTTON_WIDTH, tip=tip), Label(tip, label_id), gap=7, **options)


def status_monitor(group, picture, status, status_label, notices):
    return Group(
        ("Status monitor", "Statusmonitor"),
        Row(Column(tool(status, ("Printer status", "Druckerstatus"),
                        ("Shows what the printer is doing.", "Zeigt, was der Drucker gerade tut."), status_label,
                        help=10460),
                   tool(notices, ("Notices...", "Meldungen..."),
                        ("Sets which events are reported.", "Legt fest, was gemeldet wird."), help=10465)),
            Space(), Image(picture, 48, 48, xml_only=True)),
        id=group)


def collected_jobs():
    return Group(("Collected jobs", "Gesammelte Aufträge"),
                 tool(11311, ("Open preview", "Vorschau öffnen"),
                      ("Opens the jobs that are waiting.", "Öffnet die wartenden Aufträge."), help=10137))


def version():
    return tool(10003, ("About...", "Info..."), ("Shows the driver's version.", "Zeigt die Version des Treibers."),
                help=10025)


DRIVER = ("Driver", "Treiber")

Page(1004, TITLE, status_monitor(10512, 10508, 10509, 10504, 10510), collected_jobs(), Group(DRIVER, version()),
     help=10500)

Page(
    1103, TITLE, status_monitor(11310, 11306, 11307, 11303, 11308), collected_jobs(),
    Group(DRIVER, version(),
          tool(11114, ("Update...", "Aktualisieren..."),
               ("Looks for a newer driver.", "Sucht nach einem neueren Treiber."),
               xml_only=True)),
    Group(("Display", "Anzeige"),
          Labelled(Combo(11116, "language", width=BUTTON_WIDTH),
                   tip=("The language of the driver's windows.", "Die Sprache der Fenster des Treibers.")),
          Label(("A new language applies the next time the settings are opened.",
                 "Eine neue Sprache gilt ab dem nächsten Öffnen der Einstellungen.")), xml_only=True),
    help=10500)
