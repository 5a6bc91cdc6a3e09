"""Writes laid-out dialogs as XML templates, as control dependencies and as dialog resources."""

import struct

from ..describe.printer import printer
from ..dialogs.accelerators import marked, unmarked
from ..dialogs.controls import TRACK_BAR, UP_DOWN, Combo
from ..dialogs.layout import sources
from .help import topic_of
from .resources import RT_DIALOG, padded, wide
from .xml import document, element, lines

_FONT, _POINTS = "MS Shell Dlg", 8
_CLASS_NAMES = {UP_DOWN: "msctls_updown32", TRACK_BAR: "msctls_trackbar32"}
_SECOND_SET = 1000  # The driver asks for a dialog at its id or at id + 1000, by the model's language.


def _box(window):
    height = Combo.DROPPED_HEIGHT if isinstance(window.control, Combo) else window.height
    return window.x, window.y, window.width, height


def _plain_text(control):
    return control.text and tuple(unmarked(wording)[0] for wording in control.text)


def templates_xml(layouts, strings):
    return document(element("T", None, lines(_template(layout, strings) for layout in layouts)))


def _template(layout, strings):
    dialog = layout.dialog
    headings = [element("h", {"a": f"0x{language:x}", "T": f"#{dialog.id}", "ad": _FONT, "B": _POINTS, "H": 0, "V": 0,
                              "U": layout.width, "f": layout.height, "bi": dialog.help})
                for language in printer.languages]
    controls = [_control(window, strings) for window in layout.windows]
    return element("F", {"a": dialog.id, "O": f"0x{dialog.style:X}"}, lines(headings + controls))


def _control(window, strings):
    control = window.control
    text = control.text and f"#{strings.id(_plain_text(control))}"
    places = []
    for index, language in enumerate(printer.languages):
        key = window.accelerators[index] if text else None
        places.append(element("h", {"a": f"0x{language:x}", "T": text, **dict(zip("HVUf", _box(window))),
                                    "bj": None if key is None else f"#{key}"}))
    return element("E", {
        "a": control.id, "n": control.window_class, "O": f"0x{window.style:X}", "cv": control.extended_style or None,
        "bi": topic_of(control), "bh": control.tip and strings.id(control.tip), "bp": control.alias,
        "bk": "l" if control.creates_object else None, "cc": control.variant or None,
        "b": control.function and control.function.id, "bo": control.bound_item()}, places)


def dependencies_xml(layouts):
    groups = []
    for layout in layouts:
        dependents = [element("F", {"a": window.control.id, "n": window.control.depends.kind},
                              [element("E", {"a": source, "n": 0}) for source in sources(window.control)])
                      for window in layout.windows if window.control.depends]
        if dependents:
            groups.append(element("f", {"a": layout.dialog.id}, lines(dependents)))
    return document(element("Z", None, lines(groups)))


def add_dialog_resources(resources, layouts):
    for layout in layouts:
        for index, language in enumerate(printer.languages):
            template = _resource(layout, index)
            resources.add(RT_DIALOG, layout.dialog.id, template, language)
            resources.add(RT_DIALOG, layout.dialog.id + _SECOND_SET, template, language)


def _resource(layout, language):
    """A DLGTEMPLATE with its items."""
    dialog = layout.dialog
    result = struct.pack("<IIH4hHH", dialog.style, 0, len(layout.windows), 0, 0, layout.width, layout.height, 0, 0)
    result += wide(dialog.title[language] + "\0") + struct.pack("<H", _POINTS) + wide(_FONT + "\0")
    for window in layout.windows:
        control = window.control
        name = _CLASS_NAMES.get(control.window_class)
        text = marked(_plain_text(control)[language], window.accelerators[language]) if control.text else ""
        result = padded(result) + struct.pack("<II4hH", window.style, control.extended_style, *_box(window), control.id)
        result += wide(name + "\0") if name else struct.pack("<HH", 0xFFFF, control.window_class)
        result += wide(text + "\0") + bytes(2)
    return result
