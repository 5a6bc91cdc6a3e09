"""A printer's settings (functions) and their choices (items)."""

import enum

from . import attributes
from .printer import Mistake, checked_text, declare, place, printer

ON = ("On", "Ein")
OFF = ("Off", "Aus")


class Role(enum.IntFlag):
    """How the driver treats a function. Roles combine with `|`."""

    NONE = 0
    JOB = 1  # Reset by a page's Default button and before a favourite is applied; editable offline.
    UNLISTED = 2  # Left out of the setting information and of what is recorded with a mark or a colour mode.
    TRIAL = 4  # Tried against the prohibit rules before any warning is shown.
    DEVICE = 8  # Editable offline, but never reset.


class Item:
    """One choice of a function. The keywords are those of attributes.ITEM."""

    def __init__(self, number, name, text=None, **words):
        self.id = number
        self.name = name
        self.text = checked_text(text)
        self.attributes = {}
        self.set(**words)

    def set(self, **words):
        """A value is a number, a plain string, a text, a picture or an id_of()."""
        for word, value in words.items():
            if word not in attributes.ITEM:
                raise Mistake(f"unknown item attribute '{word}'")
            self.attributes[attributes.ITEM[word]] = checked_text(value) if isinstance(value, tuple) else value
        return self


class Function:
    """`reduced` also puts the function into the small description that serves the calls without windows."""

    type = 0

    def __init__(self, number, name, text, items, default, role=Role.NONE, reduced=False):
        self.id = number
        self.name = name
        self.text = checked_text(text)
        self.items = {}
        self.default = default
        self.role = role
        self.reduced = reduced
        self.where = place()
        for other in printer.functions.values():
            if other.id == number:
                raise Mistake(f"function {number} is declared twice; it is '{other.name}' at {other.where}")
        declare(printer.functions, name, self, f"function '{name}'")
        self.add(*items)

    def add(self, *items):
        for new in items:
            if any(other.id == new.id for other in self.items.values()):
                raise Mistake(f"item {new.id} of '{self.name}' is declared twice")
            declare(self.items, new.name, new, f"item '{self.name}.{new.name}'")

    def item(self, name, where=None):
        if name not in self.items:
            raise Mistake(f"'{self.name}' has no item {name!r}, only {', '.join(self.items)}", where)
        return self.items[name]


class Choice(Function):
    """One item of a list. The first is the default unless another is named."""

    def __init__(self, number, name, text, items, default=None, **options):
        super().__init__(number, name, text, items, default or items[0].name, **options)


class Switch(Choice):
    """A setting with the items "on" and "off"."""

    def __init__(self, number, name, text=None, default="off", **options):
        super().__init__(number, name, text, [Item(1, "on", ON), Item(2, "off", OFF)], default, **options)


class Entry(Item):
    """A line of a Checklist. It declares the Switch `switch`, of the same name, which holds its state."""

    def __init__(self, number, name, text, switch, default="off", **words):
        super().__init__(number, name, text, switch=switch, **words)
        for state in Switch(switch, name, text, default).items.values():
            state.set(entry=number).text = text


class Checklist(Choice):
    """A list in which several entries can be on at once."""

    type = 1

    def __init__(self, number, name, text, entries, **options):
        super().__init__(number, name, text, entries, **options)
        for entry in entries:
            function(entry.name).role = self.role
            function(entry.name).reduced = self.reduced


class Value(Function):
    """A function whose one item, "value", holds a number or a text. Further keywords are that item's attributes."""

    def __init__(self, number, name, text, value, role=Role.NONE, reduced=False, **words):
        super().__init__(number, name, text, [Item(0, "value", **words)], "value", role, reduced)
        self.value = self.checked(value)


class Number(Value):
    """A whole number from limits[0] to limits[1]."""

    type = 2

    def __init__(self, number, name, text, value, limits, **options):
        self.limits = limits
        super().__init__(number, name, text, value, **options)

    def checked(self, value, where=None):
        low, high = self.limits
        if not (isinstance(value, int) and low <= value <= high):
            raise Mistake(f"'{self.name}' takes a number from {low} to {high}, not {value!r}", where)
        return value


class String(Value):
    """Free text."""

    type = 4

    def __init__(self, number, name, text=None, value="", **options):
        super().__init__(number, name, text, value, **options)

    def checked(self, value, where=None):
        if not isinstance(value, (str, tuple)):
            raise Mistake(f"'{self.name}' takes a text, not {value!r}", where)
        return value


def find(reference, where=None):
    """The function and the item (or None) that "function" or "function.item" names."""
    name, _, item_name = reference.partition(".")
    if name not in printer.functions:
        raise Mistake(f"unknown function '{name}'", where)
    found = printer.functions[name]
    return found, found.item(item_name, where) if item_name else None


def function(name):
    """A function that was declared before, to change it."""
    return find(name)[0]


def item(reference):
    """The item "function.item" that was declared before, to change it."""
    return function(reference.partition(".")[0]).item(reference.partition(".")[2])


class id_of:
    """The number of "function" or "function.item" as an attribute's value. Either may be declared later."""

    def __init__(self, reference):
        self.reference = reference
        self.where = place()

    @property
    def id(self):
        owner, member = find(self.reference, self.where)
        return (member or owner).id
