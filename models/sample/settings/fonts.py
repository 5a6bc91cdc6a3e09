"""The printer's own fonts."""

from generator import *

Choice(243, "printer_font", ("Printer font", "Druckerschrift"), [
    Item(1, "download", ("Download as a soft font", "Als ladbare Schrift senden")),
    Item(2, "sans", same("VQ Sans")),
    Item(3, "serif", same("VQ Serif")),
    Item(4, "mono", same("VQ Mono")),
    Item(5, "symbol", same("VQ Symbol")),
], role=Role.UNLISTED)

# The fonts whose substitute the user cannot change. The list only reacts while the current item is not 0.
Choice(909, "fixed_substitutes", ("Font substitution", "Schriftersetzung"), [
    Item(1, "symbol", same("Symbol"), substitute=id_of("printer_font.symbol")),
], role=Role.UNLISTED)
