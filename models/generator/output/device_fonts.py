"""Writes the description of one of the printer's own fonts, as the resource module holds it (type 517)."""

import struct

DEVICE_FONT = 517
_HEADER = 58
_HAS_TABLE = 0x01


def device_font(name, first=None, last=None):
    """`name` is the font's name in the printer's language, as bytes. `first` and `last` give a character table."""
    header = bytearray(_HEADER)
    table = b""
    if first is not None:
        header[26] = _HAS_TABLE
        header[32], header[33] = first, last
        table = bytes(2 * ((last - first + 2) % 256))
    part_at = _HEADER + len(table)
    part_size, block_size = 28, 24
    block_at = part_at + part_size
    record_at = block_at + block_size
    part = bytearray(part_size)
    struct.pack_into("<I", part, 24, block_at)
    block = bytearray(block_size)
    struct.pack_into("<I", block, 20, record_at)
    record = struct.pack("<HHH", 0, 0, len(name)) + name
    return bytes(header) + table + bytes(part) + bytes(block) + record
