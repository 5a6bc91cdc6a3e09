"""Showing the toner and photoconductor levels."""

from generator import *

Choice(831, "consumables_display", ("Consumables", "Verbrauchsmaterial"), [
    Item(0, "shown", ("Show the levels", "Füllstände anzeigen")),
    Item(1, "hidden", ("Do not show the levels", "Füllstände nicht anzeigen")),
    Item(2, "never_asked", ("Do not ask the printer", "Drucker nicht abfragen")),  # A DEVMODE cannot hold this one.
])
# The item numbers are hours.
Choice(245, "consumables_interval", ("Ask the printer", "Drucker abfragen"), [
    Item(0, "always", ("Every time", "Jedes Mal")),
    Item(1, "hourly", ("Every hour", "Stündlich")),
    Item(24, "daily", ("Every day", "Täglich")),
])
disable("consumables_interval", when(consumables_display=Not("shown")))

# A toner gauge turns its switch on when it has drawn a level.
for number, name in ((530, "black"), (545, "cyan"), (556, "magenta"), (597, "yellow")):
    Switch(number, f"{name}_level_known", role=Role.UNLISTED)
