"""The dialogs in which users keep settings of their own, and the one that lists all settings."""

from generator import *

Dialog(
    1247, ("Save favourite", "Favorit speichern"),
    Row(Column(Titled(Edit(10802, "favourite", width=150), text=("Name", "Name"),
                      tip=("The name under which the settings are listed.",
                           "Der Name, unter dem die Einstellungen aufgeführt werden.")),
               Titled(Edit(10804, "favourite", lines=3), text=("Description", "Beschreibung"),
                      tip=("What the favourite is for.", "Wofür der Favorit gedacht ist.")),
               Titled(List(10801, "favourite_icon", owner_drawn=True, columns=True, width=150, height=30),
                      tip=("The icon beside the favourite's name.", "Das Symbol neben dem Namen des Favoriten."))),
        Titled(List(10806, "favourite", width=110, grow_down=True), text=("Your favourites", "Ihre Favoriten"),
               tip=("Choose one to replace it.", "Wählen Sie einen, um ihn zu ersetzen."))),
    Buttons(Button(10803, ("Save", "Speichern"),
                   tip=("Saves the current settings under this name.",
                        "Speichert die aktuellen Einstellungen unter diesem Namen.")),
            close=True, help=False),
    xml_only=True)

Dialog(
    1209, ("Colour modes of your own", "Eigene Farbmodi"),
    Row(Column(Titled(Edit(15901, width=120), text=("Name", "Name"), xml_only=True,
                      tip=("The name of a new mode.", "Der Name eines neuen Modus.")),
               Titled(List(15900, width=120, grow_down=True), text=("Modes", "Modi"), id=15906, help=11005,
                      tip=("The modes that you saved.", "Die Modi, die Sie gespeichert haben."))),
        Titled(Edit(15905, lines=10, read_only=True, width=170), text=("Settings", "Einstellungen"), id=15907,
               help=11025, tip=("The colour settings of the chosen mode.", "Die Farbeinstellungen des gewählten Modus."))),
    Buttons(Button(15902, ("Save", "Speichern"), help=11015,
                   tip=("Saves the current colour settings as a mode.",
                        "Speichert die aktuellen Farbeinstellungen als Modus.")),
            Button(15903, ("Delete", "Löschen"), help=11020,
                   tip=("Deletes the chosen mode.", "Löscht den gewählten Modus.")),
            close=True, help=False),
    help=11000)

Dialog(
    1227, ("Current settings", "Aktuelle Einstellungen"),
    Edit(17700, lines=20, read_only=True, width=260),
    Buttons(Button(17701, ("Print", "Drucken"),
                   tip=("Prints this list on the printer.", "Druckt diese Liste auf dem Drucker.")),
            cancel=False, help=False))

Dialog(
    1248, ("Trace log", "Ablaufprotokoll"),
    Check(10900, "trace"),
    Indent(Radio(10901, "trace_level.service"), Radio(10902, "trace_level.settings"), Radio(10903, "trace_level.calls")),
    Row(Button(10906, ("Switch", "Umschalten"), width=70), Space(),
        Button(10904, ("Save as...", "Speichern unter..."), width=80), Button(10905, ("Delete", "Löschen"), width=70)),
    Buttons(help=False),
    xml_only=True)

fixed_strings({
    5001: ("A mode of this name exists already. Do you want to replace it?",
           "Ein Modus dieses Namens ist bereits vorhanden. Möchten Sie ihn ersetzen?"),
    5023: ("A favourite of this name exists already. Do you want to go on?",
           "Ein Favorit dieses Namens ist bereits vorhanden. Möchten Sie fortfahren?"),
    7000: ("There is no room for another mode. Delete one first.",
           "Für einen weiteren Modus ist kein Platz. Löschen Sie zuerst einen."),
    7019: ("There is no room for another favourite. Delete one first.",
           "Für einen weiteren Favoriten ist kein Platz. Löschen Sie zuerst einen."),
    7020: ("Enter a name that no favourite of the printer has.",
           "Geben Sie einen Namen ein, den kein Favorit des Druckers hat."),
    7021: ("The favourites could not be saved. They are as they were.",
           "Die Favoriten ließen sich nicht speichern. Sie sind unverändert."),
    7022: ("The favourite could not be written to the file.",
           "Der Favorit ließ sich nicht in die Datei schreiben."),
    7023: ("You have ten favourites, which is as many as there can be. Delete one before you import another.",
           "Sie haben zehn Favoriten, mehr sind nicht möglich. Löschen Sie einen, bevor Sie einen weiteren importieren."),
    60080: ("Current settings", "Aktuelle Einstellungen"),
    # The setting information.
    10207: same(" %"),
    15305: same(" mm"),
    60060: ("Binding margin, first side", "Bundsteg, erste Seite"),
    60061: ("Binding margin, second side", "Bundsteg, zweite Seite"),
    60063: same(" MB"),
    60064: ("Yes", "Ja"),
    60065: ("No", "Nein"),
    60066: same("Arial"),
    60067: ("Options", "Optionen"),
    60068: ("On", "Ein"),
    60069: ("Off", "Aus"),
    60078: ("Settings of the %s", "Einstellungen des %s"),
})
