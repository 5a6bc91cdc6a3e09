"""Printing over a stored form."""

from generator import *

data_keys(Ovly3Module="vqforms.dll")

Switch(511, "form_overlay", ("Form overlay", "Formularüberlagerung"), role=Role.JOB)
Choice(822, "form_mode", ("Form", "Formular"), [
    Item(1, "print", ("Print with a form", "Mit einem Formular drucken")),
    Item(2, "create", ("Create form data", "Formulardaten erstellen")),
], role=Role.JOB)
# The form library supplies the other items.
Choice(230, "form", ("Form name", "Formularname"), [Item(0, "unset", ("None", "Keines"))])
Choice(231, "form_level", None, [Item(1, "basic", form_level=1), Item(2, "colour", form_level=2)])
Choice(832, "form_storage", None, [Item(0, "computer"), Item(1, "printer")])

# The rest describe the overlay to the rendering module.
Choice(242, "form_location", None, [Item(1, "file"), Item(2, "printer")])
Choice(244, "form_copy", None, [Item(0, "all"), Item(1, "first")])
Choice(827, "form_pages", None,
       [Item(1, "every_page"), Item(2, "first_and_others"), Item(3, "front_and_back"), Item(4, "odd_and_even")])
for number, name in ((828, "first_form_layer"), (829, "second_form_layer"), (825, "new_form_layer")):
    Choice(number, name, None, [Item(1, "behind"), Item(2, "in_front")])
Switch(547, "new_form_in_printer")
for number, name, length in (
        (622, "form_path", 259), (632, "first_form_name", 25), (698, "first_form_comment", 29),
        (633, "second_form_name", 25), (699, "second_form_comment", 29), (621, "new_form_folder", 251),
        (634, "new_form_description", 41), (619, "new_form_name", 25), (697, "new_form_comment", 29)):
    String(number, name, max_length=length)
