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
    # Asking the printer about itself.
    5012: ("Asking the printer. Please wait.", "Der Drucker wird abgefragt. Bitte warten."),
    7005: ("The printer cannot be asked: the communication module does not start.",
           "Der Drucker kann nicht abgefragt werden: das Kommunikationsmodul startet nicht."),
    7006: ("The printer does not answer. Check that it is switched on and connected.",
           "Der Drucker antwortet nicht. Prüfen Sie, ob er eingeschaltet und angeschlossen ist."),
    7017: ("The printer's consumables could not be read.", "Der Zustand der Verbrauchsmaterialien ist nicht lesbar."),
    7018: ("The printer did not report its consumables.", "Der Drucker hat keine Verbrauchsmaterialien gemeldet."),
    5027: ("Do you want to delete the trace log?", "Möchten Sie das Ablaufprotokoll löschen?"),
    7027: ("The trace setting could not be written.", "Die Einstellung des Protokolls ließ sich nicht schreiben."),
    7028: ("The trace log could not be deleted.", "Das Ablaufprotokoll ließ sich nicht löschen."),
    60083: ("Version", "Version"),
    # What the printer reports of a tray follows the paper's name directly.
    60086: (", short edge first,", ", kurze Kante zuerst,"),
    60087: (", long edge first,", ", lange Kante zuerst,"),
    # The lines that sum up what is fitted.
    15404: (" MB", " MB"),
    60070: ("Fitted", "Eingebaut"),
    60071: ("Not fitted", "Nicht eingebaut"),
    60072: ("Not fitted", "Nicht eingebaut"),
})
