"""The document sheet's page for zoom, quality and finishing."""

from generator import *
from sample.pages.shared import page_buttons, summary

zoom = Group(
    ("Size", "Größe"),
    Check(10201, "zoom",
          tip=("Prints the pages on paper of another size.", "Druckt die Seiten auf ein anderes Papierformat.")),
    Indent(
        Labelled(Combo(10203, "output_paper"), id=10202,
                 tip=("The paper on which the pages are printed.", "Das Papier, auf das die Seiten gedruckt werden.")),
        Labelled(Row(Radio(10209, "zoom_position.corner"), Radio(10210, "zoom_position.centre"), equal=True, grow=True),
                 id=10208, tip=("Where the page lies on the paper.", "Wo die Seite auf dem Papier liegt.")),
        Labelled(Row(Row(Spin(10205, 10206, "zoom_rate"), Label(same("%"), 10207, depends=follows(10205, 10206))),
                     Check(10204, "zoom_by_rate",
                           tip=("Uses the scale that you enter instead of fitting the page.",
                                "Verwendet die eingegebene Skalierung, statt die Seite einzupassen.")),
                     equal=True, grow=True),
                 tip=("The size of the printed page, in per cent.", "Die Größe der gedruckten Seite in Prozent."))),
    help=10205)

IN_AUTOMATIC, IN_ADVANCED = while_chosen(10127), while_chosen(10130)

quality = Group(
    ("Print quality", "Druckqualität"),
    Row(Radio(10127, "quality_mode.automatic", help=10155,
              tip=("Lets the printer choose all but the resolution.",
                   "Überlässt dem Drucker alles außer der Auflösung.")),
        Radio(10130, "quality_mode.advanced", help=10160,
              tip=("Uses a mode or colour settings of your own.",
                   "Verwendet einen Modus oder eigene Farbeinstellungen.")),
        equal=True, grow=True),
    Labelled(
        Column(Slider(10112, "resolution"),
               Row(Label(same("300 dpi"), 10115, depends=IN_AUTOMATIC, grow=True),
                   Label(same("600 dpi"), 10170, depends=IN_AUTOMATIC, grow=True, centre=True),
                   Label(same("1200 dpi"), 10116, depends=IN_AUTOMATIC, grow=True, right=True), equal=True), gap=1),
        id=10111, help=10155,
        tip=("A higher resolution is finer but slower.", "Eine höhere Auflösung ist feiner, aber langsamer.")),
    Labelled(
        Column(Combo(10129, "colour_mode"),
               Row(Button(10133, ("Colour settings...", "Farbeinstellungen..."), depends=IN_ADVANCED, grow=True,
                          tip=("Adjusts resolution, screen and colours.", "Passt Auflösung, Raster und Farben an.")),
                   Button(10132, ("Save or delete...", "Speichern/Löschen..."), depends=IN_ADVANCED, grow=True,
                          tip=("Keeps the colour settings as a mode of your own.",
                               "Speichert die Farbeinstellungen als eigenen Modus.")), equal=True)),
        help=10160,
        tip=("Colour settings that suit a kind of document.", "Farbeinstellungen für eine Art von Dokument.")))

finishing = Group(
    ("Finishing", "Endverarbeitung"),
    Labelled(Combo(10118, "output_tray"), xml_only=True,
             tip=("The tray into which the sheets are delivered.", "Das Fach, in das die Blätter ausgegeben werden.")),
    Row(Check(10215, "upside_down", help=10215,
              tip=("Prints the pages upside down.", "Druckt die Seiten auf dem Kopf stehend.")),
        Check(10126, "reverse_order", xml_only=True,
              tip=("Prints the pages in reverse order.", "Druckt die Seiten in umgekehrter Reihenfolge.")), equal=True),
    Row(Check(None, "wide_area",
              tip=("Prints closer to the edges of the paper.", "Druckt näher an die Kanten des Papiers.")),
        Check(None, "mirror", tip=("Prints the pages as seen in a mirror.", "Druckt die Seiten spiegelverkehrt.")),
        equal=True))

Page(
    1001, ("Layout", "Layout"),
    Row(Column(summary(), Space(down=True), grow=False), Column(zoom, quality, finishing)),
    page_buttons(Button(10231, ("Form overlay...", "Formulare..."), help=10925,
                        tip=("Prints the pages over a stored form.",
                             "Druckt die Seiten über ein gespeichertes Formular."))),
    help=10900)
