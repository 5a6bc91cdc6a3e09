"""The controls. Each takes its id, by which the driver chooses its class, and what it is bound to.

A bound control whose id is None gets a number from the generator and the driver's plain class of its kind.
"""

from dataclasses import dataclass

from ..describe.printer import Mistake, checked_text
from ..describe.settings import Value, find
from .node import LINE, Node, Window, pixels, text_width

WS_BORDER, WS_VSCROLL, WS_HSCROLL, WS_GROUP, WS_TABSTOP = 0x800000, 0x200000, 0x100000, 0x20000, 0x10000
_WS_EX_CLIENTEDGE = 0x200
_BUTTON, _EDIT, _STATIC, _LIST_BOX, _COMBO_BOX, UP_DOWN, TRACK_BAR = 0x80, 0x81, 0x82, 0x83, 0x85, 134, 141


@dataclass(frozen=True)
class Dependency:
    """How an unbound control follows the bound controls `sources` of its dialog."""

    kind: int
    sources: tuple


def _dependency(kind):
    return lambda *sources: Dependency(kind, sources)


while_any_on = _dependency(0)  # Check boxes: usable while one of them is ticked.
while_chosen = _dependency(1)  # Radio buttons: usable while one of them is chosen.
while_all_on = _dependency(2)  # Check boxes: usable while all are ticked.
follows = _dependency(3)  # Hidden and greyed together with its sources.
greyed_with = _dependency(4)  # Greyed, not hidden, when its source is hidden.
while_on = _dependency(5)  # Check boxes: usable while they are ticked and usable themselves.
shown_while_chosen = _dependency(6)  # Radio buttons: hidden unless one of them is chosen.
unless_chosen = _dependency(7)  # Radio buttons: greyed while one of them is chosen.


def _flags(**chosen):
    """The wanted ones of some window styles, each given as NAME=(bits, wanted)."""
    return sum(bits for bits, wanted in chosen.values() if wanted)


class Control(Node):
    """`style` adds window styles. A `width` that is given also keeps the control from growing."""

    window_class = _STATIC
    style = 0
    extended_style = 0
    plain_class = 0  # The driver's control variant for a control without an id of its own.
    width = 0
    height = LINE
    text_padding = 0  # The width that the control needs beside its text.
    wants_accelerator = False
    creates_object = True
    alias = None

    def __init__(self, id=None, bind=None, text=None, *, width=None, height=None, style=0, depends=None, **options):
        if width is not None:
            options.setdefault("grow", False)
            self.width = width
        super().__init__(**options)
        self.id = id
        self.bind = bind
        self.function, self.item = find(bind) if bind else (None, None)
        self.text = checked_text(text)
        self.height = height or self.height
        self.style |= style
        self.depends = depends
        self.variant = 0
        if id is None:
            self.variant = self.plain_class if bind else 0
            self.xml_only |= bool(bind)
            self.creates_object = bool(bind)
        if bind and depends:
            raise Mistake("a control with a dependency no longer shows its value; use hide() or disable()")

    def bound_item(self):
        return self.item.id if self.item else 0 if isinstance(self.function, Value) else None

    def least_width(self):
        return text_width(self.text) + self.text_padding if self.text else 0

    def size(self):
        return self.width or self.least_width(), self.height

    def arrange(self, x, y, width, height):
        return [Window(self, x, y, width if self.grow else self.size()[0], height if self.grow_down else self.height)]


class Label(Control):
    """One line of text. One that the driver fills in has an id and a `width` in place of a text."""

    plain_class = 8

    def __init__(self, text=None, id=None, *, bind=None, right=False, centre=False, framed=False, style=0, **options):
        style |= _flags(SS_CENTER=(0x1, centre), SS_RIGHT=(0x2, right), WS_BORDER=(WS_BORDER, framed),
                        SS_NOPREFIX=(0x80, text is None))
        super().__init__(id, bind, text, style=style, **options)


class Frame(Control):
    """The box of a Group."""

    window_class = _BUTTON
    style = 0x7  # BS_GROUPBOX
    text_padding = 12
    grow = grow_down = True


class Button(Control):
    """With `alias`, the window keeps its id while the driver's class is chosen by the alias."""

    window_class = _BUTTON
    style = WS_TABSTOP
    height = 14
    text_padding = 12

    def __init__(self, id, text=None, *, bind=None, alias=None, default=False, icon=False, style=0, **options):
        style |= _flags(BS_DEFPUSHBUTTON=(0x1, default), BS_ICON=(0x40, icon))
        super().__init__(id, bind, text, style=style, **options)
        self.alias = alias
        self.wants_accelerator = id not in (1, 2) and not icon
        if icon:
            self.text_padding = -text_width(text)  # The text is only there for screen readers.

    def size(self):
        return self.width or max(self.least_width(), 50), self.height


class Check(Control):
    """A check box. Its text is the function's unless another is given."""

    window_class = _BUTTON
    style = WS_TABSTOP | 0x3  # BS_AUTOCHECKBOX
    plain_class = 4
    height = 10
    text_padding = 13
    wants_accelerator = True

    def __init__(self, id, bind=None, text=None, **options):
        super().__init__(id, bind, text, **options)
        self.text = self.text or (bind and (self.item or self.function).text)
        if not self.text:
            raise Mistake("the control has no text")


class Radio(Check):
    """A radio button for "function.item". Its text is the item's unless another is given."""

    style = 0x9  # BS_AUTORADIOBUTTON
    plain_class = 6

    def __init__(self, id, bind, text=None, **options):
        super().__init__(id, bind, text, **options)
        if not self.item:
            raise Mistake(f"'{bind}' names no item")


class Combo(Control):
    window_class = _COMBO_BOX
    style = WS_TABSTOP | WS_VSCROLL | 0x3  # CBS_DROPDOWNLIST
    plain_class = 1
    height = 13
    grow = True
    DROPPED_HEIGHT = 160

    def __init__(self, id, bind=None, *, sort=False, owner_drawn=False, style=0, **options):
        style |= _flags(CBS_SORT=(0x100, sort), CBS_OWNERDRAWFIXED_HASSTRINGS=(0x210, owner_drawn))
        super().__init__(id, bind, style=style, **options)

    def size(self):
        texts = [item.text for item in self.function.items.values() if item.text] if self.function else []
        return self.width or max([44, *map(text_width, texts)]) + 16, self.height


class List(Control):
    """A list box. `inert` is for lists that only show something."""

    window_class = _LIST_BOX
    style = 0x100  # LBS_NOINTEGRALHEIGHT
    extended_style = _WS_EX_CLIENTEDGE
    plain_class = 7
    width, height = 100, 60
    grow = True

    def __init__(self, id, bind=None, *, inert=False, owner_drawn=False, tabs=False, columns=False, scroll=True,
                 border=True, style=0, **options):
        super().__init__(id, bind, style=style, **options)
        self.extended_style *= border
        self.style |= _flags(
            WS_TABSTOP=(WS_TABSTOP, scroll), WS_SCROLL=(WS_HSCROLL if columns else WS_VSCROLL, scroll),
            LBS_NOTIFY=(0x1, not inert), LBS_NOSEL=(0x4000, inert and not owner_drawn),
            LBS_MULTIPLESEL=(0x8, bind and self.function.type == 1), LBS_USETABSTOPS=(0x80, tabs),
            LBS_MULTICOLUMN=(0x200, columns), LBS_OWNERDRAW_HASSTRINGS=(0x50 if columns else 0x60, owner_drawn))


class Edit(Control):
    window_class = _EDIT
    style = WS_TABSTOP
    extended_style = _WS_EX_CLIENTEDGE
    plain_class = 5
    width, height = 80, 13
    grow = True

    def __init__(self, id, bind=None, *, lines=1, read_only=False, style=0, **options):
        style |= _flags(ES_AUTOHSCROLL=(0x80, lines == 1), ES_READONLY=(0x800, read_only),
                        ES_MULTILINE_AUTOVSCROLL=(0x44 | WS_VSCROLL, lines > 1),
                        ES_WANTRETURN=(0x1000, lines > 1 and not read_only))
        options.setdefault("height", lines * LINE + 5)
        super().__init__(id, bind, style=style, **options)


class UpDown(Control):
    """The arrows of a Spin."""

    window_class = UP_DOWN
    style = 0xA2  # UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS
    width, height = 11, 13


class Slider(Control):
    window_class = TRACK_BAR
    style = WS_TABSTOP
    plain_class = 3
    width, height = 80, 16
    grow = True

    def __init__(self, id, bind, *, ticks=True, vertical=False, style=0, **options):
        style |= _flags(TBS_AUTOTICKS=(0x1, ticks), TBS_VERT=(0x2, vertical), TBS_NOTICKS=(0x10, not ticks))
        if vertical:
            options = {"width": 18, "height": 80} | options
        super().__init__(id, bind, style=style, **options)


class Image(Control):
    """A picture of so many pixels that the driver draws. Without an id it `shows` a bitmap of the model."""

    style = 0xD  # SS_OWNERDRAW
    plain_class = 10

    def __init__(self, id, width, height, *, bind=None, shows=None, framed=False, style=0, **options):
        width, height = pixels(width + 4 * framed, height + 4 * framed)
        style |= _flags(WS_BORDER=(WS_BORDER, framed))
        super().__init__(id, bind, width=width, height=height, style=style, **options)
        self.shows = shows
        if shows:
            self.variant, self.creates_object, self.xml_only = self.plain_class, True, True


class IconImage(Image):
    """An icon that the driver sets. Without an id it `shows` an icon of the model."""

    style = 0x803  # SS_ICON | SS_REALSIZEIMAGE
    plain_class = 9

    def __init__(self, id, width=32, height=32, **options):
        super().__init__(id, width, height, **options)


def suffixed(text, suffix):
    return tuple(wording + suffix for wording in text)


def wrapped(text, width):
    """`text` as texts of one line each. A language that needs fewer lines ends in empty ones."""
    languages = []
    for wording in checked_text(text):
        lines = [""]
        for word in wording.split():
            if lines[-1] and text_width((f"{lines[-1]} {word}",)) > width:
                lines.append("")
            lines[-1] = f"{lines[-1]} {word}".strip()
        languages.append(lines)
    count = max(map(len, languages))
    return [tuple(lines[n] if n < len(lines) else " " for lines in languages) for n in range(count)]
