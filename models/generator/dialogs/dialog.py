"""Pages and dialogs."""

from ..describe.printer import Mistake, checked_text, declare, place, printer
from .containers import Column

_DS_SETFONT, _DS_MODALFRAME, _DS_CENTER = 0x40, 0x80, 0x800
_WS_POPUP, _WS_CHILD, _WS_CAPTION, _WS_SYSMENU = 0x80000000, 0x40000000, 0xC00000, 0x80000


class Dialog:
    """A column of nodes in a window that is as large as they need, unless a `size` is given.

    help: the number of the dialog's help topic, where the driver's built-in tables fix one.
    xml_only: leaves the dialog out of the resource module, because the built-in tables lack it.
    The title also becomes the string that has the dialog's number.
    """

    style = _WS_POPUP | _WS_CAPTION | _WS_SYSMENU | _DS_SETFONT | _DS_MODALFRAME | _DS_CENTER
    sheet = None

    def __init__(self, id, title, *children, help=None, xml_only=False, size=None):
        self.id = id
        self.title = checked_text(title)
        self.body = Column(*children)
        self.help = help or 20000 + id
        self.xml_only = xml_only
        self.size = size
        self.where = place()
        declare(printer.dialogs, id, self, f"dialog {id}")

    def replace(self, control_id, *nodes):
        """Puts `nodes`, or nothing, in the place of a control."""
        for parent in self.body.walk():
            for index, child in enumerate(parent.children):
                if getattr(child, "id", None) == control_id:
                    parent.children[index:index + 1] = nodes
                    return
        raise Mistake(f"dialog {self.id} has no control {control_id}")

    def insert(self, node):
        """Adds `node` above the last row."""
        self.body.children.insert(-1, node)


class Page(Dialog):
    """A page of a property sheet. All pages of one sheet get the size of the largest."""

    style = _WS_CHILD | _WS_CAPTION | _DS_SETFONT

    def __init__(self, id, title, *children, **options):
        super().__init__(id, title, *children, **options)
        self.sheet = "device" if id > 1100 else "document"


def dialog(id):
    """A page or dialog that was declared before, to change it."""
    if id not in printer.dialogs:
        raise Mistake(f"unknown dialog {id}")
    return printer.dialogs[id]
