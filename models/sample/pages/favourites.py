"""The document sheet's page of named sets of settings."""

from generator import *


def move(id, text, tip):
    return Button(id, text, icon=True, width=24, height=22, tip=tip)


favourites = Titled(
    List(10707, "favourite", owner_drawn=True, width=150, grow=True, grow_down=True,
         tip=("Choose a favourite to apply its settings.",
              "Wählen Sie einen Favoriten, um seine Einstellungen anzuwenden.")),
    Column(move(10706, ("To the top", "An den Anfang"),
                ("Moves the favourite to the top.", "Verschiebt den Favoriten an den Anfang.")),
           move(10703, ("Up", "Nach oben"), ("Moves the favourite up.", "Verschiebt den Favoriten nach oben.")),
           move(10704, ("Down", "Nach unten"), ("Moves the favourite down.", "Verschiebt den Favoriten nach unten.")),
           move(10705, ("To the end", "Ans Ende"),
                ("Moves the favourite to the end.", "Verschiebt den Favoriten ans Ende."))))

about = Column(
    # Of several lines, because filling a box of one line counts as a change by the user.
    Titled(Edit(10709, "favourite", lines=4, read_only=True, width=140, grow=True),
           text=("Description", "Beschreibung"),
           tip=("What the favourite is for.", "Wofür der Favorit gedacht ist.")),
    Titled(Edit(10701, lines=8, read_only=True, grow_down=True),
           text=("Differences from the defaults", "Abweichungen vom Standard"),
           tip=("The settings that are not at their defaults.", "Die Einstellungen, die vom Standard abweichen.")))

Page(
    1008, ("Favourites", "Favoriten"),
    Row(favourites, about),
    Check(10702, text=("Show this page first", "Diese Seite zuerst anzeigen"),
          tip=("Opens the printing preferences at this page.", "Öffnet die Druckeinstellungen mit dieser Seite.")),
    Row(Button(10710, ("Save...", "Speichern..."),
               tip=("Saves the current settings as a favourite.",
                    "Speichert die aktuellen Einstellungen als Favoriten.")),
        Button(10716, ("Delete", "Löschen"), tip=("Deletes the chosen favourite.", "Löscht den gewählten Favoriten.")),
        Space(),
        Button(10711, ("Import...", "Importieren..."),
               tip=("Adds a favourite from a file.", "Fügt einen Favoriten aus einer Datei hinzu.")),
        Button(10712, ("Export...", "Exportieren..."),
               tip=("Writes the chosen favourite to a file.", "Schreibt den gewählten Favoriten in eine Datei."))),
    xml_only=True)
