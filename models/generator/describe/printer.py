"""The printer under description, which every declaration adds itself to."""

import sys
from dataclasses import dataclass, field
from pathlib import Path

_GENERATOR = str(Path(__file__).parent.parent)


def place():
    """The line of the description that is being run."""
    frame = sys._getframe(1)
    while frame.f_back and frame.f_code.co_filename.startswith((_GENERATOR, "<string>")):
        frame = frame.f_back
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"


class Mistake(Exception):
    """A description that would give a broken model."""

    def __init__(self, message, where=None):
        super().__init__(f"{where or place()}: error: {message}")


@dataclass(slots=True)
class Printer:
    number: str = ""  # Three characters, which tell this model's files from those of the others.
    driver_name: str = ""  # "{number}" stands for the number.
    languages: tuple = (0x409, 0x407)  # A text has one wording for each. The first is the fallback.
    xml_ui: bool = True  # False takes strings and dialogs from the resource module.
    facts: dict = field(default_factory=dict)  # The model information; see attributes.FACTS.

    keys: dict = field(default_factory=dict)
    files: dict = field(default_factory=dict)
    strings: dict = field(default_factory=dict)
    dynamic_data: dict = field(default_factory=dict)
    functions: dict = field(default_factory=dict)
    rules: list = field(default_factory=list)
    priority: list = field(default_factory=list)
    dialogs: dict = field(default_factory=dict)
    pictures: dict = field(default_factory=dict)
    resources: dict = field(default_factory=dict)

    @property
    def prefix(self):
        return "VQ" + self.number

    def become(self, other):
        """Takes on all of `other`, in place, since every module holds this one object."""
        for name in self.__slots__:
            setattr(self, name, getattr(other, name))


printer = Printer()


def declare(table, key, value, what):
    """Enters `value` into one of the printer's tables, in which no key may occur twice."""
    if key in table:
        raise Mistake(f"{what} is declared twice")
    table[key] = value


def same(words):
    """A text that reads alike in every language."""
    return (words,) * len(printer.languages)


def checked_text(text):
    """`text`, which must be None or hold one wording for each language."""
    if text is None:
        return None
    if not (isinstance(text, tuple) and len(text) == len(printer.languages)
            and all(isinstance(wording, str) for wording in text) and (all(text) or not any(text))):
        raise Mistake(f"{text!r} lacks a translation: give one wording for each language, or use same()")
    return text


def fixed_strings(texts):
    """The strings that the driver asks for by number. All others get their numbers from the generator."""
    for number, text in texts.items():
        declare(printer.strings, number, checked_text(text), f"string {number}")


def dynamic_data(texts):
    """The numbered texts that the resource service hands to the maker's programs."""
    for number, text in texts.items():
        declare(printer.dynamic_data, number, checked_text(text), f"dynamic data {number}")


def data_keys(**values):
    """Keys of the driver data file. "{prefix}" in a value stands for the start of the model's file names."""
    for key, value in values.items():
        declare(printer.keys, key, str(value), f"key {key}")


def extra_file(name, content):
    """A further file of the model's folder. "{prefix}" may occur in its name."""
    declare(printer.files, name, content, f"file {name}")


def raw_resource(kind, number, content):
    """A resource of the resource module that is given as bytes."""
    declare(printer.resources, (kind, number), content, f"resource {number} of type {kind}")
