"""The device sheet's page on which the computer's fonts are replaced by the printer's."""

from generator import *

Page(
    1102, ("Fonts", "Schriften"),
    Titled(List(11201, "fixed_substitutes", tabs=True, width=240, grow=True, grow_down=True),
           text=("Installed fonts and their substitutes", "Installierte Schriften und ihr Ersatz"),
           tip=("Choose a font to change its substitute.", "Wählen Sie eine Schrift, um ihren Ersatz zu ändern.")),
    Labelled(Label(None, 11203, width=160, grow=True), text=("Chosen font", "Gewählte Schrift")),
    Labelled(Combo(11205, "printer_font"),
             Button(10004, ("Defaults", "Standard"), alias=11206,
                    tip=("Takes back every substitute that is not the model's own.",
                         "Nimmt jeden Ersatz zurück, den nicht das Modell vorgibt.")),
             tip=("The printer's font that takes its place.", "Die Schrift des Druckers, die an ihre Stelle tritt.")),
    Label(("Substitutes are used only by jobs whose extended settings ask for them.",
           "Der Ersatz gilt nur für Aufträge, deren erweiterte Einstellungen ihn verlangen.")),
    xml_only=True)
