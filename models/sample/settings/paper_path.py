"""Where the paper comes from, what it is, and where it goes."""

from generator import *


# The layers of the printer's picture, and the highlight of each source 20 numbers on.
PICTURES = {"automatic": 2700, "multipurpose": 2701, "tray_1": 2702, "tray_2": 2703, "tray_3": 2704, "tray_4": 2705,
            "face_down": 2710, "face_up": 2711, "mailbox": 2712, "stacker": 2713}


def source(number, name, text, unit=None):
    # The driver fills in what a tray holds when the printer has told it.
    result = Item(number, name, text, loaded_size=0, loaded_feed=0, loaded_media=0, icon=PICTURES[name],
                  highlight=PICTURES[name] + 20)
    return result.set(needs_unit=id_of(f"tray_units.{unit}")) if unit else result


Choice(201, "paper_source", ("Paper source", "Papierquelle"), [
    source(263, "automatic", ("Automatic selection", "Automatische Auswahl")),
    source(261, "multipurpose", ("Multipurpose tray", "Mehrzweckfach"), "no_tray_unit"),
    source(258, "tray_1", ("Tray 1", "Kassette 1"), "no_tray_unit"),
    source(259, "tray_2", ("Tray 2", "Kassette 2"), "tray_2_unit"),
    source(260, "tray_3", ("Tray 3", "Kassette 3"), "tray_3_unit"),
    source(268, "tray_4", ("Tray 4", "Kassette 4"), "tray_4_unit"),
], role=Role.JOB | Role.TRIAL)
for n in (2, 3, 4):
    hide(f"paper_source.tray_{n}", when(**{f"tray_{n}_unit": "off"}, options_apply="on"))

# Windows' own bin numbers, as applications pass them.
WINDOWS_BINS = {"upper": (1, "tray_1"), "lower": (2, "tray_2"), "manual": (4, "multipurpose"),
                "auto": (7, "automatic"), "form_source": (15, "automatic")}
Choice(989, "source_codes", None, [Item(code, name, public_code=code, source=id_of(f"paper_source.{target}"))
                                   for name, (code, target) in WINDOWS_BINS.items()], reduced=True)

Choice(248, "feed_direction", ("Feed direction", "Einzugsrichtung"), [
    Item(0, "automatic", ("Automatic", "Automatisch")),
    Item(1, "short_edge", ("Short edge first", "Kurze Kante zuerst")),
    Item(2, "long_edge", ("Long edge first", "Lange Kante zuerst")),
], role=Role.JOB)


def media(number, name, text, code, kind):
    return Item(number, name, text, short_name=text, media_code=code, media_kind=kind, device_code=number)


Choice(202, "media_type", ("Paper type", "Papiertyp"), [
    media(1, "plain", ("Plain", "Normalpapier"), 0, 0),
    media(2, "recycled", ("Recycled", "Recyclingpapier"), 0, 4),
    media(3, "letterhead", ("Letterhead", "Briefpapier"), 0, 3),
    media(4, "thick", ("Thick", "Dickes Papier"), 1, 1),
    media(5, "coated", ("Coated", "Beschichtetes Papier"), 7, 10),
    media(6, "labels", ("Labels", "Etiketten"), 8, 7),
    media(7, "transparency", ("Transparency", "Folie"), 4, 6),
], role=Role.JOB)

Choice(226, "output_tray", ("Output tray", "Ausgabefach"), [
    Item(300, "face_down", ("Top (face down)", "Oben (Druckseite unten)"), icon=PICTURES["face_down"]),
    Item(301, "face_up", ("Side (face up)", "Seitlich (Druckseite oben)"), icon=PICTURES["face_up"]),
    Item(302, "mailbox", ("Mailbox", "Mailbox"), needs_unit=id_of("output_units.mailbox_unit"),
         icon=PICTURES["mailbox"]),
    Item(307, "stacker", ("Stacker", "Stapelablage"), needs_unit=id_of("output_units.stacker_unit"),
         icon=PICTURES["stacker"]),
], role=Role.JOB)
hide("output_tray.mailbox", when(mailbox_unit="off", options_apply="on"))
hide("output_tray.stacker", when(stacker_unit="off", options_apply="on"))

Choice(834, "output_order", ("Separating copies", "Exemplare trennen"), [
    Item(0, "stacked", ("One stack", "Ein Stapel")),
    Item(1, "rotated", ("Turn every other copy", "Jedes zweite Exemplar drehen")),
    Item(2, "offset", ("Shift every other copy", "Jedes zweite Exemplar versetzen")),
], role=Role.JOB)
