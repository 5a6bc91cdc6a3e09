"""Turns the described dialogs into placed windows, and refuses those that would not look or work right."""

import itertools
from dataclasses import dataclass

from ..describe.printer import Mistake, printer
from ..describe.settings import Choice, Item
from .accelerators import assign_accelerators
from .containers import Column
from .controls import WS_GROUP, WS_TABSTOP, Control, Frame, Image, Radio, UpDown
from .dialog import Dialog
from .node import MARGIN

_WS_CHILD_VISIBLE = 0x50000000
_LONGEST_TIP = 79
_PICTURES = 998  # The function whose items tell the driver what its plain picture controls show.


@dataclass
class Layout:
    dialog: Dialog
    width: int
    height: int
    windows: list


def lay_out(xml):
    """Every dialog, as its XML template or as its resource has it."""
    dialogs = [dialog for _, dialog in sorted(printer.dialogs.items()) if xml or not dialog.xml_only]
    bodies = {}
    for dialog in dialogs:
        _number_controls(dialog)
        if body := dialog.body.instance(xml):
            bodies[dialog] = body
            # From the inside out, so that the outermost column decides.
            for node in reversed(list(body.walk())):
                if isinstance(node, Column):
                    node.align_labels()
    needs = {dialog: body.size() for dialog, body in bodies.items()}

    layouts = []
    for dialog, body in bodies.items():
        siblings = [need for other, need in needs.items() if (other.sheet or other) == (dialog.sheet or dialog)]
        width, height = dialog.size or (max(lengths) + 2 * MARGIN for lengths in zip(*siblings))
        layout = Layout(dialog, width, height, body.windows(MARGIN, MARGIN, width - 2 * MARGIN, height - 2 * MARGIN))
        _set_styles(layout.windows)
        _check(layout)
        assign_accelerators(layout)
        layouts.append(layout)
    _check_shared_ids(layouts)
    return layouts


def sources(control):
    """The ids of the controls that `control` depends on."""
    return control.depends.sources if control.depends else ()


def _number_controls(dialog):
    """Bindings and dependencies go by control id alone, so each dialog has numbers of its own to give out."""
    controls = [control for node in dialog.body.walk()
                for control in ([node] if isinstance(node, Control) else getattr(node, "own_controls", list)())]
    first = 30000 + (dialog.id - 1000) * 100
    for number, control in zip(itertools.count(first), (control for control in controls if control.id is None)):
        if not 30000 <= number < min(first + 100, 0xFFFF):
            raise Mistake(f"dialog {dialog.id} has no number left for a control without an id", control.where)
        control.id = number
        if getattr(control, "shows", None):
            _register_picture(control)


def _register_picture(control):
    shown = Item(control.id, f"control_{control.id}", picture=control.shows, mask=control.shows.mask)
    if "control_pictures" in printer.functions:
        printer.functions["control_pictures"].add(shown)
    else:
        Choice(_PICTURES, "control_pictures", None, [shown])


def _set_styles(windows):
    """The arrow keys move among the radio buttons of one function, and nowhere else."""
    radios = None
    for window in windows:
        control = window.control
        window.style = _WS_CHILD_VISIBLE | control.style
        if isinstance(control, Radio):
            window.style |= 0 if control.function is radios else WS_GROUP | WS_TABSTOP
            radios = control.function
        elif not isinstance(control, (Image, UpDown)):
            window.style |= WS_GROUP
            radios = None


def _check(layout):
    controls = {}
    for window in layout.windows:
        control = window.control

        def refuse(problem):
            raise Mistake(f"control {control.id} of dialog {layout.dialog.id} {problem}", control.where)

        if controls.setdefault(control.id, control) is not control:
            refuse("is declared twice")
        if not (0 <= window.x <= layout.width - window.width and 0 <= window.y <= layout.height - window.height):
            refuse("lies outside it")
        if window.width < control.least_width():
            refuse("is too narrow for its text")
        if control.tip and max(map(len, control.tip)) > _LONGEST_TIP:
            refuse(f"has a tooltip of more than {_LONGEST_TIP} characters")
    for window in layout.windows:
        for source in sources(window.control):
            if source not in controls:
                raise Mistake(f"dialog {layout.dialog.id} has no control {source} to depend on", window.control.where)
    for first, second in itertools.combinations(layout.windows, 2):
        if _collide(first, second):
            raise Mistake(f"control {second.control.id} of dialog {layout.dialog.id} lies on top of control "
                          f"{first.control.id}", second.control.where)


def _collide(first, second):
    width = min(first.x + first.width, second.x + second.width) - max(first.x, second.x)
    height = min(first.y + first.height, second.y + second.height) - max(first.y, second.y)
    if width <= 0 or height <= 0:
        return False
    if isinstance(first.control, Frame) and (width, height) == (second.width, second.height):
        return False
    return all(layer == dict(second.layers).get(overlay, layer) for overlay, layer in first.layers)


def _check_shared_ids(layouts):
    """The driver keeps the first binding and the first dependency of an id, whichever dialog it is in."""
    meanings = {}
    for control in (window.control for layout in layouts for window in layout.windows):
        facts = {"binding": control.bind}
        if control.depends:
            facts["dependency"] = control.depends.kind, sources(control)
        for what, value in facts.items():
            if meanings.setdefault((control.id, what), value) != value:
                raise Mistake(f"control {control.id} has another {what} in another dialog", control.where)
