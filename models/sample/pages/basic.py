"""The document sheet's main page."""

from generator import *
from sample.pages.shared import details, page_buttons, printer_picture, summary

TONERS = {"black": same("K"), "cyan": same("C"), "magenta": same("M"), "yellow": same("Y")}


def gauges(n, colour):
    """A colour's toner bar, its warning mark, and its photoconductor bar within its frame."""
    return Row(Label(TONERS[colour], width=8),
               Image(10015 + n, 56, 9, bind=f"{colour}_level_known", framed=True, grow=True),
               Image(10031 + n, 12, 11),
               Overlay(Image(10020 + 2 * n, 50, 11), Image(10021 + 2 * n, 44, 7, nudge=(2, 1))), gap=2)


consumables = Group(
    ("Consumables", "Verbrauchsmaterial"),
    Row(Label(("Toner", "Toner"), nudge=(10, 0)), Space(), Image(10035, 12, 11), Label(("Drum", "Trommel")), gap=2),
    *(gauges(n, colour) for n, colour in enumerate(TONERS)),
    Button(10028, ("Order online...", "Online bestellen..."), grow=True,
           tip=("Opens the shop for this printer's consumables.", "Öffnet den Shop für das Verbrauchsmaterial.")),
    gap=3, xml_only=True)

paper = Column(
    Labelled(Combo(10101, "paper_size"), id=10100, help=10105,
             tip=("The size of the document's pages.", "Das Format der Seiten des Dokuments.")),
    Labelled(Row(Radio(10103, "orientation.portrait"), Radio(10104, "orientation.landscape"), equal=True, grow=True),
             id=10102, help=10110,
             tip=("Whether the page is upright or on its side.", "Ob die Seite hochkant oder quer liegt.")),
    Labelled(Combo(10168, "paper_source"), id=10105, help=10115,
             tip=("The tray from which the paper is taken.", "Das Fach, aus dem das Papier eingezogen wird.")),
    Labelled(Combo(10167, "feed_direction"), id=10166, help=10114,
             tip=("The edge with which the paper enters the printer.",
                  "Die Kante, mit der das Papier eingezogen wird.")),
    Labelled(Combo(10169, "media_type"), id=10107, help=10120,
             tip=("The kind of paper that is loaded.", "Die Art des eingelegten Papiers.")))

arrangement = Group(
    ("Arrangement", "Anordnung"),
    Row(Check(10211, "page_merge", help=10210,
              tip=("Prints two or four pages on each sheet.", "Druckt zwei oder vier Seiten auf jedes Blatt.")),
        Space(),
        details(10212, ("Page order...", "Seitenfolge..."), 10211, help=10210,
                tip=("Sets the number and the order of the pages.", "Legt Anzahl und Reihenfolge der Seiten fest."))),
    Row(Check(10216, "duplex", help=10220,
              tip=("Prints on both sides of the paper.", "Bedruckt beide Seiten des Papiers.")),
        Space(),
        details(10217, ("Binding...", "Bindung..."), 10216, help=10220,
                tip=("Sets the binding margins and booklet printing.", "Legt Bundsteg und Broschürendruck fest."))),
    Indent(Labelled(
        Row(Radio(10219, "binding_edge.left"), Radio(10220, "binding_edge.top"), Radio(10221, "binding_edge.right"),
            equal=True, grow=True), id=10218, help=10220,
        tip=("The edge at which the sheets will be bound.", "Die Kante, an der die Blätter gebunden werden."))),
    grow_down=True)

output = Group(
    ("Output", "Ausgabe"),
    Labelled(Row(Radio(10128, "colour.colour"), Radio(10131, "colour.monochrome"), equal=True, grow=True),
             text=("Print in", "Drucken in"), id=10134, help=10150,
             tip=("Prints in colour, or with black toner only.", "Druckt farbig oder nur mit schwarzem Toner.")),
    Labelled(Row(Spin(10121, 10122, "copies"),
                 Check(10123, "collate", help=10140,
                       tip=("Prints each copy whole before the next.",
                            "Druckt jedes Exemplar vollständig vor dem nächsten.")),
                 equal=True, grow=True), id=10120, help=10135,
             tip=("How many times the document is printed.", "Wie oft das Dokument gedruckt wird.")),
    Check(10171, "job_corral", help=10136,
          tip=("Holds the job so that it can be viewed and joined with others.",
               "Hält den Auftrag an, um ihn anzusehen und mit anderen zu verbinden.")),
    grow_down=True)

Page(
    1000, ("Basic", "Allgemein"),
    Row(Column(summary(), Space(down=True), consumables, grow=False),
        Column(Group(("Paper", "Papier"), Row(paper, printer_picture(10156)), grow_down=True), arrangement, output),
        backwards=True),
    page_buttons(
        Button(10165, ("Separation...", "Trennung..."), help=10198,
               tip=("Sets how the copies are kept apart in the output tray.",
                    "Legt fest, wie die Exemplare im Ausgabefach getrennt werden.")),
        Button(10155, ("Security...", "Sicherheit..."), help=10197,
               tip=("Adds a stamp, copy protection, a header or a password.",
                    "Fügt Stempel, Kopierschutz, Kopfzeile oder Kennwort hinzu."))),
    help=10100)
