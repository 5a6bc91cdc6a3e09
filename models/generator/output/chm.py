"""Writes a compiled HTML Help file, uncompressed and with the one window type "main"."""

import struct
import uuid

_CHUNK = 4096
_DENSITY = 2
_QUICK_STEP = 1 + (1 << _DENSITY)  # A chunk ends with the offset of every so many of its entries.
_LISTING_HEADER = 20
_FILE_HEADER, _SIZE_BLOCK, _DIRECTORY_HEADER = 0x60, 0x18, 0x54
_FILE_IDS = b"".join(uuid.UUID(f"7C01FD1{n}-7BAA-11D0-9E0C-00A0C922E6EC").bytes_le for n in (0, 1))
_DIRECTORY_ID = uuid.UUID("5D02926A-212E-11D0-9DF9-00A0C922E6EC").bytes_le
_WINDOW_SIZE = 196


def compiled_help(files, title, home, language):
    """`files` maps paths such as "html/1.htm" to their bytes; `home` is the one that is shown first."""
    entries = {f"/{path}": content for path, content in files.items()} | _system_files(title, home, language)
    listing, content = [], b""
    for name in sorted(entries, key=str.lower):
        listing.append((name, _name(name) + _number(0) + _number(len(content)) + _number(len(entries[name]))))
        content += entries[name]
    directory = _directory(listing, language)

    start = _FILE_HEADER + _SIZE_BLOCK
    return (struct.pack("<4s5I32s5Q", b"ITSF", 3, _FILE_HEADER, 1, 0, language, _FILE_IDS,
                        _FILE_HEADER, _SIZE_BLOCK, start, len(directory), start + len(directory))
            + struct.pack("<IIQII", 0x1FE, 0, start + len(directory) + len(content), 0, 0) + directory + content)


def _system_files(title, home, language):
    strings = [text.encode("cp1252") + b"\0" for text in ("", "main", title, home)]
    _, name_at, title_at, home_at = (sum(map(len, strings[:n])) for n in range(len(strings)))
    window = bytearray(_WINDOW_SIZE)
    struct.pack_into("<6I", window, 0, _WINDOW_SIZE, 0, name_at, 0, 0, title_at)
    struct.pack_into("<2I", window, 0x68, home_at, home_at)
    facts = {4: struct.pack("<I32x", language), 2: strings[3], 3: strings[2], 5: strings[1]}
    section = "Uncompressed".encode("utf-16-le")
    return {
        "/": b"",
        "/#STRINGS": b"".join(strings),
        "/#SYSTEM": struct.pack("<I", 3) + b"".join(struct.pack("<HH", code, len(data)) + data
                                                    for code, data in facts.items()),
        "/#WINDOWS": struct.pack("<II", 1, _WINDOW_SIZE) + window,
        "::DataSpace/NameList": struct.pack("<3H", len(section) // 2 + 4, 1, len(section) // 2) + section + bytes(2),
    }


def _directory(listing, language):
    """The listing in chunks, followed by an index of the chunks when there are several."""
    groups = [[]]
    for entry in listing:
        entries = [data for _, data in (*groups[-1], entry)]
        if _LISTING_HEADER + sum(map(len, entries)) + 2 * (len(entries) // _QUICK_STEP + 1) > _CHUNK:
            groups.append([])
        groups[-1].append(entry)
    last = len(groups) - 1
    chunks = [_chunk(b"PMGL", struct.pack("<3i", 0, n - 1, n + 1 if n < last else -1), [data for _, data in group])
              for n, group in enumerate(groups)]
    if last:
        chunks.append(_chunk(b"PMGI", b"", [_name(group[0][0]) + _number(n) for n, group in enumerate(groups)]))
    return struct.pack("<4s12i16s4i", b"ITSP", 1, _DIRECTORY_HEADER, 10, _CHUNK, _DENSITY, 2 if last else 1,
                       last + 1 if last else -1, 0, last, -1, len(chunks), language, _DIRECTORY_ID,
                       _DIRECTORY_HEADER, -1, -1, -1) + b"".join(chunks)


def _chunk(signature, links, entries):
    body = links + b"".join(entries)
    offsets = [sum(map(len, entries[:n])) for n in range(_QUICK_STEP, len(entries), _QUICK_STEP)]
    tail = struct.pack(f"<{len(offsets) + 1}H", *reversed(offsets), len(entries))
    free = _CHUNK - 8 - len(body)
    return signature + struct.pack("<I", free) + body + bytes(free - len(tail)) + tail


def _name(name):
    return _number(len(name)) + name.encode("ascii")


def _number(value):
    """Seven bits to a byte, the highest first; the top bit says that more follow."""
    result = [value & 0x7F]
    while value := value >> 7:
        result.insert(0, value & 0x7F | 0x80)
    return bytes(result)
