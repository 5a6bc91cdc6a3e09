"""Collects the resource module's contents in the Windows .res format."""

import struct
from collections import defaultdict

from ..describe.printer import Mistake, printer

RT_BITMAP, RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON = 2, 3, 5, 6, 14
_NEUTRAL = 0
_SECOND_SET = 10000  # The driver reads its strings at id or at id + 10000, by the model's language.
_BLOCK = 16


def padded(data):
    return data + bytes(-len(data) % 4)


def wide(text):
    return text.replace("\n", "\r\n").encode("utf-16-le")


class Resources:
    def __init__(self):
        self._entries = {}

    def add(self, kind, number, content, language=_NEUTRAL):
        self._entries[kind, number, language] = content

    def add_strings(self, texts):
        slots = {}
        for number, text in texts.items():
            # Windows keeps 16 bits of a string's number.
            for slot in (number, (number + _SECOND_SET) & 0xFFFF):
                if slots.setdefault(slot, text) != text:
                    raise Mistake(f"two different strings meet at {slot} in the resource module", "fixed_strings")
        for index, language in enumerate(printer.languages):
            blocks = defaultdict(lambda: [bytes(2)] * _BLOCK)
            for slot, text in slots.items():
                characters = wide(text[index])
                blocks[slot // _BLOCK + 1][slot % _BLOCK] = struct.pack("<H", len(characters) // 2) + characters
            for number, block in blocks.items():
                self.add(RT_STRING, number, b"".join(block), language)

    def content(self):
        entries = [((0, 0, 0), b""), *sorted(self._entries.items())]  # The format starts with an empty entry.
        return b"".join(struct.pack("<II4HIHHII", len(data), 32, 0xFFFF, kind, 0xFFFF, number, 0, 0, language, 0, 0)
                        + padded(data) for (kind, number, language), data in entries)
