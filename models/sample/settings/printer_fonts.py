"""Which of the printer's own fonts stands for a face name, for the form-overlay program."""

from generator import *
from generator.output.device_fonts import DEVICE_FONT, device_font

SHIFT_JIS = 128

function("printer_font").add(Item(6, "gothic", same("VQ Gothic")))
# Each font's description is a resource of the resource module; a font without one is skipped.
for number, (name, charset, device_name, table) in enumerate((
        ("sans", 0, b"VQSans-Regular", None),
        ("serif", 0, b"VQSerif-Regular", (32, 126)),
        ("mono", 0, b"VQMono-Regular", None),
        ("gothic", SHIFT_JIS, b"VQGothic-Medium", (32, 255)),
), 601):
    item(f"printer_font.{name}").set(charset=charset, font_resource=number)
    raw_resource(DEVICE_FONT, number, device_font(device_name, *(table or ())))
item("printer_font.symbol").set(charset=2, font_resource=699)
