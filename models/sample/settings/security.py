"""Headers and footers, confidential jobs, and what an administrator can lock."""

from generator import *

Switch(515, "tint_block_locked", ("Lock the copy protection", "Kopierschutz sperren"), role=Role.DEVICE, reduced=True)
Switch(516, "stamp_locked", ("Lock the stamp", "Stempel sperren"), role=Role.DEVICE)
Switch(517, "header_locked", ("Lock the header and footer", "Kopf- und Fußzeile sperren"), role=Role.DEVICE)
Switch(518, "confidential_locked", ("Lock confidential printing", "Vertraulichen Druck sperren"), role=Role.DEVICE)

HEADER = ("Header and footer", "Kopf- und Fußzeile")
Switch(508, "header", HEADER, role=Role.JOB)
Switch(532, "admin_header", HEADER, role=Role.DEVICE)

PLACES = {"top_left": ("Top left", "Oben links"), "top_centre": ("Top centre", "Oben Mitte"),
          "top_right": ("Top right", "Oben rechts"), "bottom_left": ("Bottom left", "Unten links"),
          "bottom_centre": ("Bottom centre", "Unten Mitte"), "bottom_right": ("Bottom right", "Unten rechts")}
FIELDS = {"none": ("Nothing", "Nichts"), "user": ("User name", "Benutzername"),
          "computer": ("Computer name", "Computername"), "date": ("Date", "Datum"),
          "date_and_time": ("Date and time", "Datum und Uhrzeit"), "copy_number": ("Copy number", "Exemplarnummer")}


def fields():
    return [Item(number, name, text) for number, (name, text) in enumerate(FIELDS.items(), 1)]


for n, (place, text) in enumerate(PLACES.items()):
    own, forced = f"header_{place}", f"admin_header_{place}"
    Choice(204 + n, own, text, fields(), role=Role.JOB)
    Choice(232 + n, forced, text, fields(), role=Role.DEVICE)
    disable(own, when(header_locked="on"))
    for name in FIELDS:
        recommend(f"{forced}.{name}", {own: name}, when(header_locked="on"))

    # Copies can only be numbered when they are collated.
    disable("collate", when(header="on", **{own: "copy_number"}))
    recommend(f"{own}.copy_number", dict(collate="on"), when(header="on"))
    recommend("header.on", dict(collate="on"), when(**{own: "copy_number"}))
    recommend("admin_header.on", dict(collate="on"), when(header_locked="on", **{forced: "copy_number"}))

disable("header", when(header_locked="on"))
for state in ("on", "off"):
    recommend(f"admin_header.{state}", dict(header=state), when(header_locked="on"))
    recommend("header_locked.on", dict(header=state), when(admin_header=state))

CONFIDENTIAL = ("Confidential job", "Vertraulicher Auftrag")
# What a confidential job of a program that cannot ask gets as its password.
data_keys(DefaultJobPassword="0000")
Switch(509, "confidential", CONFIDENTIAL, role=Role.JOB)
Switch(533, "admin_confidential", CONFIDENTIAL, role=Role.DEVICE)
# Shares its bit of the DEVMODE with "confidential" and is written after it, so the rules keep the two equal.
Switch(564, "ask_password", role=Role.UNLISTED)
PRINTABLE_ASCII, DIGITS = 1, 0
String(600, "user_name", ("User name", "Benutzername"), max_length=15, characters=PRINTABLE_ASCII, role=Role.JOB)
String(601, "job_name", ("Job name", "Auftragsname"), max_length=15, characters=PRINTABLE_ASCII, role=Role.JOB)
String(602, "password", ("Password", "Kennwort"), max_length=4, characters=DIGITS, role=Role.JOB)
Choice(826, "password_rule", None, [Item(3, "four_digits"), Item(0, "optional")])

NO_STORAGE = when(hard_disk="off", memory_card="off", options_apply="on")
disable("confidential", when(confidential_locked="on") + NO_STORAGE)
disable("confidential_locked", NO_STORAGE)
recommend("ask_password.on", dict(ask_password="off"), when(confidential="off"))
recommend("ask_password.off", dict(ask_password="on"), when(confidential="on"))
for state in ("on", "off"):
    both = dict(confidential=state, ask_password=state)
    recommend(f"confidential.{state}", both)
    recommend(f"admin_confidential.{state}", both, when(confidential_locked="on"))
    recommend("confidential_locked.on", both, when(admin_confidential=state))
for name in ("user_name", "job_name", "password"):
    disable(name, when(confidential="off"))

# A collected job is printed by another program, which would get around the locks.
disable("job_corral", when(tint_block_locked="on") + when(stamp_locked="on") + when(header_locked="on")
        + when(confidential_locked="on"))
