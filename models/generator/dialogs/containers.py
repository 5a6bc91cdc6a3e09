"""The containers, which give the controls their places. The tab order is the order of the description."""

import copy

from ..describe.printer import Mistake
from .controls import Button, Control, Edit, Frame, Label, Radio, UpDown, follows, suffixed, wrapped
from .node import GAP, LINE, MARGIN, Node

_FOLLOW_CONTROL = "follow"


def _shares(sizes, grows, room, gaps):
    """The sizes, with the room that is left over spread among those that grow."""
    spare = max(room - sum(sizes) - sum(gaps), 0)
    result = []
    for index, size in enumerate(sizes):
        share = spare // sum(grows[index:]) if grows[index] else 0
        spare -= share
        result.append(size + share)
    return result


class Container(Node):
    def __init__(self, *children, **options):
        self.children = list(children)
        self.grow = any(child.grow for child in children)
        self.grow_down = any(child.grow_down for child in children)
        super().__init__(**options)


class Space(Node):
    """Takes up spare width, or with `down` spare height."""

    def __init__(self, down=False):
        super().__init__(grow=not down, grow_down=down)

    def size(self):
        return 0, 0

    def arrange(self, x, y, width, height):
        return []


class Column(Container):
    """Its children one below the other. The labels of all its Labelled rows, in groups too, end at one edge."""

    def __init__(self, *children, gap=GAP, indent=0, **options):
        super().__init__(*children, **options)
        self.gap = gap
        self.insets = (indent, 0, 0, 0)  # Left, top, right, bottom.

    def _gaps(self):
        return [0 if isinstance(child, Space) else self.gap for child in self.children[1:]]

    def _rows(self, left=0):
        for child in self.children:
            if type(child) is Row:
                child = child.children[0]
            if isinstance(child, Labelled):
                yield child, left + self.insets[0]
            elif isinstance(child, Column):
                yield from child._rows(left + self.insets[0])

    def align_labels(self):
        rows = list(self._rows())
        edge = max((left + row.label_width() for row, left in rows), default=0)
        for row, left in rows:
            row.shared_label_width = edge - left

    def size(self):
        sizes = [child.size() for child in self.children]
        left, top, right, bottom = self.insets
        return (left + max(width for width, _ in sizes) + right,
                top + sum(height for _, height in sizes) + sum(self._gaps()) + bottom)

    def arrange(self, x, y, width, height):
        left, top, right, bottom = self.insets
        heights = _shares([child.size()[1] for child in self.children], [child.grow_down for child in self.children],
                          height - top - bottom, self._gaps())
        windows = []
        for child, share, gap in zip(self.children, heights, [top, *self._gaps()]):
            windows += child.windows(x + left, y + gap, width - left - right, share)
            y += gap + share
        return windows


class Indent(Column):
    """What belongs to the check box or radio button above it."""

    def __init__(self, *children, **options):
        super().__init__(*children, indent=11, **options)


class Group(Column):
    """A column in a titled box."""

    def __init__(self, text, *children, id=None, depends=None, **options):
        super().__init__(*children, **options)
        self.frame = Frame(id, None, text, depends=depends)
        self.insets = (MARGIN - 1, LINE + 3, MARGIN - 1, MARGIN - 1)

    def own_controls(self):
        return [self.frame]

    def size(self):
        width, height = super().size()
        return max(width, self.frame.least_width()), height

    def arrange(self, x, y, width, height):
        return self.frame.arrange(x, y, width, height) + super().arrange(x, y, width, height)


class Note(Column):
    """A few sentences, broken into lines of at most `width`."""

    def __init__(self, text, width, **options):
        super().__init__(*map(Label, wrapped(text, width)), gap=1, **options)


class Row(Container):
    """Its children side by side. Columns fill its height, and the rest stand in its middle, or at its `top`."""

    def __init__(self, *children, gap=None, top=False, equal=False, backwards=False, **options):
        super().__init__(*children, **options)
        self.gap = gap if gap is not None else MARGIN if any(isinstance(child, Column) for child in children) else GAP
        self.top = top
        self.equal = equal  # Gives all children the width of the widest.
        self.backwards = backwards  # The Tab key goes from right to left.

    def _gaps(self):
        return [0 if isinstance(child, Space) else self.gap for child in self.children[1:]]

    def _widths(self):
        widths = [child.size()[0] for child in self.children]
        return [max(widths)] * len(widths) if self.equal else widths

    def size(self):
        return sum(self._widths()) + sum(self._gaps()), max(child.size()[1] for child in self.children)

    def arrange(self, x, y, width, height):
        grows = [self.equal or child.grow for child in self.children]
        windows = []
        for child, share, gap in zip(self.children, _shares(self._widths(), grows, width, self._gaps()),
                                     [0, *self._gaps()]):
            own = height if child.grow_down or isinstance(child, Column) else child.size()[1]
            placed = child.windows(x + gap, y if self.top else y + (height - own) // 2, share, own)
            windows = placed + windows if self.backwards else windows + placed
            x += gap + share
        return windows


class Spin(Row):
    """An edit box with arrows. The arrows carry the binding."""

    def __init__(self, edit_id, arrows_id, bind, width=26, **options):
        edit = Edit(edit_id, width=width)
        edit.creates_object = False
        super().__init__(edit, UpDown(arrows_id, bind), gap=0, **options)


class Labelled(Row):
    """A row that starts with a label, which takes its text from the first bound control and is greyed with it."""

    def __init__(self, *children, text=None, id=None, depends=_FOLLOW_CONTROL, **options):
        options.setdefault("gap", GAP)
        super().__init__(*children, **options)
        self.shared_label_width = 0
        controls = self._controls()
        text = text or next((control.function.text for control in controls if control.bind), None)
        if not text:
            raise Mistake("the row has no text for its label")
        self.label = Label(suffixed(text, ":"), id, depends=depends, grow=True)
        self.label.wants_accelerator = not isinstance(controls[0], (Radio, Label, Button))

    def _controls(self):
        return [node for node in self.walk() if isinstance(node, Control)]

    def instance(self, *arguments):
        result = super().instance(*arguments)
        if result and self.label.depends == _FOLLOW_CONTROL:
            controls = result._controls()
            bound = [control for control in controls if control.bind]
            sources = [control for control in bound if control.function is bound[0].function]
            # A spin is refreshed under the id of its edit box.
            sources += [controls[controls.index(source) - 1] for source in sources if isinstance(source, UpDown)]
            result.label = copy.copy(self.label)
            result.label.depends = follows(*(source.id for source in sources)) if sources else None
        return result

    def own_controls(self):
        return [self.label]

    def label_width(self):
        return max(self.label.least_width(), self.shared_label_width)

    def size(self):
        width, height = super().size()
        return self.label_width() + GAP + width, height

    def arrange(self, x, y, width, height):
        offset = self.label_width() + GAP
        windows = super().arrange(x + offset, y, width - offset, height)
        first = windows[0]
        return self.label.arrange(x, first.y + min((first.height - LINE) // 2, 3), self.label_width(), LINE) + windows


class Titled(Labelled):
    """Like Labelled, with the label above."""

    ABOVE = LINE + 2

    def label_width(self):
        return 0

    def size(self):
        width, height = Row.size(self)
        return max(width, self.label.least_width()), self.ABOVE + height

    def arrange(self, x, y, width, height):
        return (self.label.arrange(x, y, width, LINE)
                + Row.arrange(self, x, y + self.ABOVE, width, height - self.ABOVE))


class Overlay(Container):
    """Children that share one place, because only one shows at a time or because one is drawn within another."""

    def size(self):
        return tuple(map(max, zip(*(child.size() for child in self.children))))

    def arrange(self, x, y, width, height):
        windows = []
        for index, child in enumerate(self.children):
            for window in child.windows(x, y, width, height if child.grow_down else child.size()[1]):
                window.layers += ((self, index),)
                windows.append(window)
        return windows


def _alias(choice):
    return None if choice is True else choice


def DefaultButton(alias=None, **options):
    return Button(10004, ("Defaults", "Standard"), alias=alias, help=10020,
                  tip=("Returns the settings to their defaults.", "Setzt die Einstellungen auf den Standard zurück."),
                  **options)


def Buttons(*others, ok=True, cancel=True, default=False, help=True, close=False):
    """A dialog's last row, with `others` at its left. `ok`, `cancel` and `default` may be the id of a special class.

    `close` makes Cancel the Close button of a dialog that has no OK.
    """
    right = []
    if ok and not close:
        right.append(Button(1, ("OK", "OK"), alias=_alias(ok), default=True, help=10005, tip=(
            "Keeps the changes and closes the window.", "Übernimmt die Änderungen und schließt das Fenster.")))
    if close:
        right.append(Button(2, ("Close", "Schließen"), alias=_alias(cancel), default=True))
    elif cancel:
        right.append(Button(2, ("Cancel", "Abbrechen"), alias=_alias(cancel), help=10010, tip=(
            "Closes the window without keeping the changes.",
            "Schließt das Fenster, ohne die Änderungen zu übernehmen.")))
    if help:
        right.append(Button(9, ("Help", "Hilfe")))
    left = [DefaultButton(_alias(default))] if default else []
    row = Column(Row(*left, *others, Space(), *right))
    row.insets = (0, MARGIN - GAP, 0, 0)
    return row
