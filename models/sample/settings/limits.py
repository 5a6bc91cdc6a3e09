"""How many entries of their own users may add to a list. Each item has the number of the function that it limits."""

from generator import *

Choice(997, "entry_limits", None, [
    Item(200, "paper_sizes", max_entries=20),
    Item(249, "stamps", max_entries=10, template=id_of("new_stamp.template")),
    Item(250, "tint_blocks", max_entries=10, template=id_of("new_tint_block.template")),
    Item(1000, "colour_modes", max_entries=10, max_name_length=24),
])
Choice(903, "saved_colour_modes", None, [Item(0, "lines")], role=Role.UNLISTED)
