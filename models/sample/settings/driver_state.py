"""What the driver itself records in the model while it runs, so that rules can test it, and its own settings."""

from generator import *

Switch(594, "administrator")
Switch(561, "form_found")
Switch(562, "windows_open")
Switch(565, "colour_dialog_open")
Switch(582, "usb_memory_port")
Switch(583, "status_module_answers")
Switch(584, "bidirectional_library")
Switch(586, "security_print_mode")
Switch(580, "maker_program")  # on while one of the maker's programs holds the settings through its own handle
Switch(593, "status_query_due")

Choice(251, "language", ("Language", "Sprache"), [
    Item(0x409, "english", same("English")),
    Item(0x407, "german", same("Deutsch")),
], role=Role.UNLISTED)

Switch(555, "trace", ("Write a trace log", "Ablaufprotokoll schreiben"))
Choice(838, "trace_level", ("Level of detail", "Umfang"), [
    Item(3, "calls", ("Calls only", "Nur Aufrufe")),
    Item(2, "settings", ("Calls and settings", "Aufrufe und Einstellungen")),
    Item(1, "service", ("For the service technician", "Für den Kundendienst")),
])
disable("trace_level", when(trace="off"))
