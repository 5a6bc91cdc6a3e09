"""A picture to draw on. Colours are 0xRRGGBB. Whole coordinates lie between pixels, and slanted edges are smoothed."""

import math
from collections import defaultdict

from . import font

BLACK, WHITE = 0x000000, 0xFFFFFF
_SCANS = 4  # For each row of pixels.


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    return int.from_bytes(bytes(round(a + (b - a) * share) for a, b in zip(first.to_bytes(3), second.to_bytes(3))))


class Canvas:
    """Transparent at first."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.rows = [[None] * width for _ in range(height)]  # A pixel is None or (colour, opacity from 0 to 1).

    def rect(self, x, y, width, height, fill=None, outline=None):
        """On whole coordinates. The outline is the outermost pixel."""
        if fill is not None:
            left, right = max(x, 0), min(x + width, self.width)
            for row in self.rows[max(y, 0):max(y + height, 0)] if left < right else ():
                row[left:right] = [(fill, 1)] * (right - left)
        if outline is not None:
            for edge in ((x, y, width, 1), (x, y + height - 1, width, 1), (x, y, 1, height),
                         (x + width - 1, y, 1, height)):
                self.rect(*edge, outline)

    def polygon(self, points, fill=None, outline=None):
        if fill is not None:
            self._fill([points], fill)
        if outline is not None:
            self.line([*points, points[0]], outline)

    def ellipse(self, x, y, width, height, fill=None, outline=None):
        self.polygon(arc(x + width / 2, y + height / 2, width / 2, height / 2), fill, outline)

    def line(self, points, colour, thickness=1):
        """Through all the points."""
        half = thickness / 2
        shapes = []
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if length := math.hypot(x1 - x0, y1 - y0):
                dx, dy = (x1 - x0) * half / length, (y1 - y0) * half / length
                shapes.append([(x0 - dx + dy, y0 - dy - dx), (x1 + dx + dy, y1 + dy - dx),
                               (x1 + dx - dy, y1 + dy + dx), (x0 - dx - dy, y0 - dy + dx)])
        self._fill(shapes, colour)

    def arrow(self, points, colour, thickness=1, head=4):
        """A line with a head at its last point."""
        (x0, y0), (x1, y1) = points[-2:]
        length = math.hypot(x1 - x0, y1 - y0)
        dx, dy = (x1 - x0) * head / length, (y1 - y0) * head / length
        x, y = x1 - dx, y1 - dy
        self.line([*points[:-1], (x, y)], colour, thickness)
        self.polygon([(x1, y1), (x + dy * 0.7, y - dx * 0.7), (x - dy * 0.7, y + dx * 0.7)], colour)

    def text(self, x, y, words, colour=BLACK, scale=1):
        """Centred on (x, y)."""
        advance = (font.WIDTH + 1) * scale
        left, top = round(x - (len(words) * advance - scale) / 2), round(y - font.HEIGHT * scale / 2)
        for index, character in enumerate(words.upper()):
            for column, row in font.GLYPHS[character]:
                self.rect(left + index * advance + column * scale, top + row * scale, scale, scale, colour)

    def shade(self, colour_at):
        """Gives each pixel the colour `colour_at(x, y)`, unless that is None."""
        for y, row in enumerate(self.rows):
            for x in range(self.width):
                if (colour := colour_at(x, y)) is not None:
                    row[x] = (colour, 1)

    def paste(self, other, x=0, y=0):
        for row, pixels in enumerate(other.rows, y):
            for column, pixel in enumerate(pixels, x):
                if pixel:
                    self._blend(column, row, *pixel)

    def turn(self, quarters=1):
        """Clockwise."""
        for _ in range(quarters % 4):
            self.rows = [list(row) for row in zip(*reversed(self.rows))]
            self.width, self.height = self.height, self.width

    def mirror(self):
        self.rows = [row[::-1] for row in self.rows]

    def make_grey(self):
        def grey(colour):
            red, green, blue = colour.to_bytes(3)
            return (red * 30 + green * 59 + blue * 11) // 100 * 0x010101

        self.rows = [[pixel and (grey(pixel[0]), pixel[1]) for pixel in row] for row in self.rows]

    def _blend(self, x, y, colour, opacity):
        if 0 <= x < self.width and 0 <= y < self.height:
            below = self.rows[y][x]
            if below and opacity < 1:
                total = opacity + below[1] * (1 - opacity)
                colour, opacity = mix(below[0], colour, opacity / total), total
            self.rows[y][x] = (colour, opacity)

    def _fill(self, shapes, colour):
        """Fills what any of the polygons encloses."""
        crossings = defaultdict(list)
        for points in shapes:
            for (x0, y0), (x1, y1) in zip(points, [*points[1:], points[0]]):
                first, last = (math.ceil(y * _SCANS - 0.5) for y in sorted((y0, y1)))
                for scan in range(first, last):
                    x = x0 + ((scan + 0.5) / _SCANS - y0) * (x1 - x0) / (y1 - y0)
                    crossings[scan].append((x, 1 if y1 > y0 else -1))
        covered = defaultdict(float)
        for scan, edges in crossings.items():
            edges.sort()
            winding = 0
            for (left, direction), (right, _) in zip(edges, edges[1:]):
                winding += direction
                for x in range(math.floor(left), math.ceil(right)) if winding else ():
                    covered[x, scan // _SCANS] += min(right, x + 1) - max(left, x)
        for (x, y), area in covered.items():
            if opacity := round(area / _SCANS, 2):
                self._blend(x, y, colour, opacity)


def arc(x, y, radius_x, radius_y, start=0, end=360):
    """Points around (x, y), clockwise from three o'clock, for a line or a polygon."""
    steps = max(4, round(abs(end - start) / 10))
    angles = (math.radians(start + (end - start) * n / steps) for n in range(steps + 1))
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]
