"""Which setting wins a conflict, and the last corrections before a job starts."""

from generator import *
from sample.rules.layout import ONE_SIDED

# The printer's options are loaded from the front of this list and a DEVMODE from its end, and what is loaded later
# overrides what is loaded earlier. So whole sets of settings (a favourite, a colour mode) stand at the end, where
# they cannot undo a single setting; only the resolutions, which the colour mode checks, are loaded before that.
priority(
    "tint_block_locked", "stamp_locked", "header_locked", "confidential_locked",
    "paper_size", "output_paper", "sheet_class", "media_type", "paper_source",
    "orientation", "duplex", "booklet", "page_merge", "pages_per_sheet", "order_of_two",
    "colour_mode", "advanced_resolution", "resolution", "favourite",
)

# Each visible item is chosen in turn when a job's DEVMODE is made.
Choice(991, "job_corrections", None, [Item(0, "none"), Item(1, "without_duplex_unit"), Item(2, "missing_trays")])
hide("job_corrections.without_duplex_unit", when(duplex_unit="on"))
recommend("job_corrections.without_duplex_unit", ONE_SIDED)
for n in (2, 3, 4):
    recommend("job_corrections.missing_trays", dict(paper_source="automatic"),
              when(paper_source=f"tray_{n}", **{f"tray_{n}_unit": "off"}))
