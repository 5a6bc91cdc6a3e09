"""The captions and messages that all pages and dialogs share."""

from generator import *

WARNING = ("Confirm", "Bestätigen")

fixed_strings({
    2001: ("Printer settings", "Druckereinstellungen"),
    2002: WARNING,
    12002: WARNING,  # The failed status query asks for it by its number in the resource module's second set.
    # A rule's warnings stand between these two.
    5004: ("This choice also changes other settings:", "Diese Auswahl ändert auch andere Einstellungen:"),
    5005: ("Do you want to continue?", "Möchten Sie fortfahren?"),
    5008: ("The status tool does not answer. You can print, but the printer's state will not be shown.",
           "Das Statusprogramm antwortet nicht. Sie können drucken, der Druckerstatus wird aber nicht angezeigt."),
    5013: ("Collected jobs wait in the preview program until you print them there.\n"
           "They can only be printed on %s.",
           "Gesammelte Aufträge warten im Vorschauprogramm, bis Sie sie dort drucken.\n"
           "Sie können nur auf %s gedruckt werden."),
    5020: ("No form is chosen for the overlay. Do you want to go back and choose one?",
           "Für die Überlagerung ist kein Formular gewählt. Möchten Sie zurückgehen und eines wählen?"),
    50590: ("What's this?", "Direkthilfe"),
})
