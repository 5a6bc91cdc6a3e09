"""Numbers the texts, and writes the string data."""

import zlib

from ..describe.printer import Mistake, printer
from .xml import document, element, lines

# Clear of the numbers that the driver fixes, also when the resource module adds 10000 to either.
_AUTOMATIC = range(30000, 40000)


class Strings:
    def __init__(self):
        self.texts = {number: dialog.title for number, dialog in printer.dialogs.items()} | printer.strings
        self._ids = {}
        for number in self.texts:
            if number in _AUTOMATIC:
                raise Mistake(f"string {number} lies among the automatic numbers", "fixed_strings")

    def id(self, text):
        """Favourites and stamps store these numbers, so a text's number comes from its words and not its position."""
        if text not in self._ids:
            index = zlib.crc32(text[0].encode())
            while _AUTOMATIC[index % len(_AUTOMATIC)] in self.texts:
                index += 1
            self._ids[text] = _AUTOMATIC[index % len(_AUTOMATIC)]
            self.texts[self._ids[text]] = text
        return self._ids[text]

    def xml(self):
        return document(element("y", None, lines(map(self._language, range(len(printer.languages))))))

    def _language(self, index):
        strings = [element("E", {"a": number, "w": text[index].replace("\n", r"\r\n")})
                   for number, text in sorted(self.texts.items())]
        dynamic = [element("h", {"a": number, "w": text[index]})
                   for number, text in sorted(printer.dynamic_data.items())]
        attributes = {"a": f"0x{printer.languages[index]:X}", "A": "l" if index == 0 else None}
        return element("F", attributes, lines(strings + dynamic))
