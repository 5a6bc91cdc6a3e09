"""The two dialogs that show a message."""

from generator import *

# Shown while the printer is asked, without its button, and when that fails.
Dialog(
    1240, ("Printer", "Drucker"),
    Label(None, 17900, width=200, height=32),
    Row(Space(), Button(1, same("OK"), default=True), Space()))

# The driver fits the window to its message.
Dialog(
    1243, ("Confirm", "Bestätigen"),
    Row(IconImage(18000),
        Column(Label(None, 18001, width=200, height=24),
               Check(18002, text=("Do not show this message again", "Diese Meldung nicht mehr anzeigen"))), top=True),
    Row(Space(), Button(1, same("OK"), default=True), Space()),
    xml_only=True)
