"""The words of a description for the model's terse names. Several words may share one name."""

# Attributes of an item.
ITEM = {
    # Papers. Lengths are in tenths of a millimetre, printable lengths in dots of the base resolution.
    "width": "c", "height": "D", "printable_width": "I", "printable_height": "F", "origin_x": "Y", "origin_y": "J",
    "metric": "an", "oversize": "N", "long_edge_feed": "z", "sheet_class": "bf", "maker_code": "t", "device_code": "M",
    "max_mm": "ch", "min_mm": "ci", "max_inch": "cj", "min_inch": "ck",
    # Media, sources and trays.
    "media_code": "P", "media_kind": "Q", "menu_level": "S", "short_name": "bf",
    "needs_unit": "ay1", "loaded_size": "bl", "loaded_feed": "bm", "loaded_media": "bn",
    "public_code": "df", "source": "dg",
    "form_source": "bd", "form_name": "db", "form_comment": "dc", "form_kind": "dd", "form_path": "de",
    # Options.
    "switch": "g", "entry": "e", "level": "Z", "rank": "ae", "size": "af", "unit": "an",
    # Quality and colour.
    "dpi_x": "H", "dpi_y": "V", "form_level": "ae",
    "photo_matching": "as", "graphics_matching": "at", "text_matching": "au",
    "photo_screen": "av", "graphics_screen": "aw", "text_screen": "ax",
    "red": "E", "green": "G", "blue": "R",
    # Numbers and texts.
    "step": "X", "tick": "v", "max_length": "r", "max_lines": "bb", "counts_bytes": "an", "characters": "q",
    "max_lines_in_rows": "az", "max_lines_in_tile": "ba",
    # Lists that the user adds to.
    "max_entries": "bc", "template": "bd", "max_name_length": "be", "designing": "cl",
    # Fonts.
    "substitute": "aj", "charset": "ac", "font_resource": "am",
    # Pictures and explanations.
    "icon": "x", "picture": "x", "mask": "cg", "highlight": "K", "bitmap": "ar", "bitmap_index": "bm", "comment": "aq",
}

# The model information: the path of the element below "i", and its attribute.
FACTS = {
    "cache_calculation": ("a/e", "w"),
    "capabilities_1": ("a/G", "aa"),
    "capabilities_2": ("a/u", "aa"),
    "capabilities_3": ("a/I", "aa"),
    "capabilities_4": ("a/J", "aa"),
    "capabilities_5": ("a/K", "aa"),
    "panel": ("a/O", "aa"),
    "slots": ("a/N", "w"),
    "memory_to_collate": ("a/P", "w"),
    "pages_per_minute": ("a/Q", "w"),
    "bits_per_pixel": ("a/t", "w"),
    "form_support": ("a/ah", "w"),
    "base_resolution": ("a/X", "a"),
    "primary_language": ("a/v/A", "ag"),
    "sublanguage": ("a/v/A/B", "ai"),
    "version": ("a/V", "y"),
    "version_32_bit": ("a/V", "ap"),
    "copyright": ("a/ag", "a"),
    "ui_capabilities_1": ("d/S", "aa"),
    "ui_capabilities_2": ("d/Y", "aa"),
    "print_dialog_time_out": ("d/U", "a"),
}
