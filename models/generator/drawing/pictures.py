"""The bitmaps and icons of the resource module. `paint(canvas, *arguments)` draws each, once for all variants."""

import functools
import struct

from ..describe.printer import declare, printer
from ..output.resources import RT_BITMAP, RT_GROUP_ICON, RT_ICON, padded
from .canvas import WHITE, Canvas, mix


def _header(width, height, bits, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, colours, 0)


def _outside(canvas, least_opacity):
    """One bit for each pixel, set where the picture is more transparent than that."""
    rows = ("".join("0" if pixel and pixel[1] >= least_opacity else "1" for pixel in row) for row in canvas.rows[::-1])
    length = (canvas.width + 31) // 32 * 4
    return b"".join(int(bits.ljust(length * 8, "0"), 2).to_bytes(length) for bits in rows)


class _Picture:
    mask = None

    def __init__(self, id, width, height, paint, *arguments):
        self.id = id
        self._size = width, height
        self._paint = paint
        self._arguments = arguments

    def __deepcopy__(self, memo):
        return self

    def canvas(self):
        canvas = Canvas(*self._size)
        self._paint(canvas, *self._arguments)
        return canvas


class Bitmap(_Picture):
    """24 bits on `background`. `mask` is the number of a second bitmap, black where something was drawn."""

    def __init__(self, id, width, height, paint, *arguments, mask=None, background=WHITE):
        super().__init__(id, width, height, paint, *arguments)
        self.mask = mask
        self._background = background
        for number in filter(None, (id, mask)):
            declare(printer.pictures, (RT_BITMAP, number), self, f"bitmap {number}")

    @functools.cached_property
    def resources(self):
        @functools.cache
        def stored(pixel):
            colour, opacity = pixel or (self._background, 1)
            return (colour if self.mask else mix(self._background, colour, opacity)).to_bytes(3, "little")

        canvas = self.canvas()
        rows = b"".join(padded(b"".join(map(stored, row))) for row in canvas.rows[::-1])
        result = {(RT_BITMAP, self.id): _header(canvas.width, canvas.height, 24) + rows}
        if self.mask:
            result[RT_BITMAP, self.mask] = (_header(canvas.width, canvas.height, 1, 2) + struct.pack("<II", 0, WHITE)
                                            + _outside(canvas, 0.5))
        return result


class Icon(_Picture):
    """32 bits with transparency, at most 256 pixels each way."""

    def __init__(self, id, width, height, paint, *arguments):
        super().__init__(id, width, height, paint, *arguments)
        declare(printer.pictures, (RT_GROUP_ICON, id), self, f"icon {id}")

    @functools.cached_property
    def resources(self):
        canvas = self.canvas()
        pixels = b"".join((pixel[0] | round(pixel[1] * 255) << 24 if pixel else 0).to_bytes(4, "little")
                          for row in canvas.rows[::-1] for pixel in row)
        image = _header(canvas.width, canvas.height * 2, 32) + pixels + _outside(canvas, 0)
        group = struct.pack("<3H4BHHIH", 0, 1, 1, canvas.width % 256, canvas.height % 256, 0, 0, 1, 32, len(image),
                            self.id)
        return {(RT_ICON, self.id): image, (RT_GROUP_ICON, self.id): group}
