"""The settings that applications see in the public part of a DEVMODE."""

from generator import *

Switch(527, "public_collate", ("Let applications set collation", "Sortierung der Anwendung überlassen"), "on",
       role=Role.JOB)
Switch(599, "public_resolution", default="on")

# All that is taken from a DEVMODE that is only partly trusted, in this order. The colour mode is among them because
# its converter is the one that reads the public resolution.
PUBLIC = [function(name) for name in (
    "public_collate", "public_resolution", "quality_mode", "orientation", "colour", "paper_size", "paper_source",
    "copies", "resolution", "advanced_resolution", "colour_mode", "binding_edge", "duplex", "collate", "system_icm")]

Choice(999, "public_settings", None, [Item(setting.id, setting.name) for setting in PUBLIC], reduced=True)
for setting in PUBLIC:
    setting.reduced = True
