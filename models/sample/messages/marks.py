"""What the stamp and copy-protection dialogs say."""

from generator import *

fixed_strings({
    # Asked before a stamp or a favourite is deleted, for every user of the printer.
    5010: ("Do you want to delete this entry for all users of the printer?",
           "Möchten Sie diesen Eintrag für alle Benutzer des Druckers löschen?"),
    5011: ("Do you want to delete this copy protection for all users of the printer?",
           "Möchten Sie diesen Kopierschutz für alle Benutzer des Druckers löschen?"),
    7007: ("There is no room for another stamp. Delete one first.",
           "Für einen weiteren Stempel ist kein Platz. Löschen Sie zuerst einen."),
    7008: ("Enter a name for the stamp.", "Geben Sie einen Namen für den Stempel ein."),
    7009: ("Enter a text for the stamp.", "Geben Sie einen Text für den Stempel ein."),
    7010: ("Another stamp has this name already.", "Ein anderer Stempel hat bereits diesen Namen."),
    7011: ("Enter a text for the copy protection.", "Geben Sie einen Text für den Kopierschutz ein."),
    7012: ("Another copy protection has this name already.", "Ein anderer Kopierschutz hat bereits diesen Namen."),
    7013: ("There is no room for another copy protection. Delete one first.",
           "Für einen weiteren Kopierschutz ist kein Platz. Löschen Sie zuerst einen."),
    7014: ("Enter a name for the copy protection.", "Geben Sie einen Namen für den Kopierschutz ein."),
    # A new mark starts with these as its name and its text.
    60081: ("New stamp", "Neuer Stempel"),
    60082: ("New protection", "Neuer Schutz"),
    60084: ("Choose a picture", "Bild auswählen"),
    60117: ("Edit stamp", "Stempel bearbeiten"),
    60118: ("New stamp", "Neuer Stempel"),
    60119: ("Edit copy protection", "Kopierschutz bearbeiten"),
    60120: ("New copy protection", "Neuer Kopierschutz"),
})
