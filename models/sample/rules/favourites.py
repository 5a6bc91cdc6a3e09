"""The favourites that come with the printer."""

from generator import *
from sample.rules.layout import BOOKLET, TWO_PAGES
from sample.settings.colour import MODES

Choice(912, "favourite", ("Favourites", "Favoriten"), [
    Item(100, "standard", ("Standard", "Standard"),
         comment=("The printer's standard settings.", "Die Standardeinstellungen des Druckers.")),
    Item(101, "changed", ("Changed settings", "Geänderte Einstellungen"),
         comment=("Settings that are not saved as a favourite yet.",
                  "Einstellungen, die noch nicht als Favorit gespeichert sind.")),
    Item(102, "two_sided", ("Two-sided", "Beidseitig"),
         comment=("Prints on both sides of the paper.", "Bedruckt beide Seiten des Papiers.")),
    Item(103, "save_paper", ("Save paper", "Papier sparen"),
         comment=("Prints two pages on each side of the paper.", "Druckt zwei Seiten auf jede Seite des Papiers.")),
    Item(104, "booklet", ("Booklet", "Broschüre"),
         comment=("Orders the pages so that the sheets can be folded into a booklet.",
                  "Ordnet die Seiten so an, dass sich die Blätter zu einer Broschüre falten lassen.")),
    Item(105, "draft", ("Draft", "Entwurf"),
         comment=("Prints in black and white with little toner.", "Druckt schwarzweiß mit wenig Toner.")),
    Item(106, "photo", ("Photo", "Foto"),
         comment=("Prints enhanced photos at the highest resolution.",
                  "Druckt optimierte Fotos mit der höchsten Auflösung.")),
], role=Role.UNLISTED)

# The driver resets the job's settings first, so a favourite names only what differs from the defaults.
recommend("favourite.two_sided", dict(duplex="on"))
recommend("favourite.save_paper", dict(duplex="on", **TWO_PAGES))
recommend("favourite.booklet", BOOKLET)
recommend("favourite.draft", dict(colour="monochrome", quality_mode="advanced", colour_mode="draft", **MODES["draft"]))
recommend("favourite.photo", dict(quality_mode="advanced", resolution="dpi_1200", advanced_resolution="dpi_1200",
                                  colour_mode="photo", **MODES["photo"]))
for name in ("two_sided", "save_paper", "booklet"):
    hide(f"favourite.{name}", when(duplex_unit="off", options_apply="on"))
