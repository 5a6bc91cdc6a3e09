"""What controls and containers have in common. All lengths are in dialog units."""

import copy
import functools
import math
from dataclasses import dataclass

from ..describe.printer import checked_text, place

MARGIN = 7  # Around a dialog, and between things that are not related.
GAP = 4  # Between related controls.
LINE = 8  # The height of a line of text.

# The dialog font at 96 dpi: the pixels of a dialog unit, and the pixels that each character advances.
_UNIT_X, _UNIT_Y = 6 / 4, 13 / 8
_ADVANCES = {character: pixels for pixels, characters in {
    3: " !',.:ijl", 4: "()-/;I[]frt", 5: '"?Jsvxyz°„“', 6: "$0123456789EFLPSXbceopß", 8: "#&<=>HNOQwÖ",
    9: "+Mm", 10: "@W", 12: "%"}.items() for character in characters}
_SLACK = 1.06  # Other systems and resolutions draw the font a little wider.


@functools.cache
def text_width(text):
    """The width that the longest wording of `text` needs."""
    pixels = max(sum(_ADVANCES.get(character, 7) for character in wording.replace("&", "")) for wording in text)
    return math.ceil(pixels * _SLACK / _UNIT_X) + 1


def pixels(width, height):
    """The smallest size that holds so many pixels."""
    return math.ceil((width - 0.5) / _UNIT_X), math.ceil((height - 0.5) / _UNIT_Y)


@dataclass
class Window:
    """A control in its place."""

    control: "Node"
    x: int
    y: int
    width: int
    height: int
    layers: tuple = ()  # For each Overlay around it, the overlay and the index of the layer.
    style: int = 0
    accelerators: tuple = ()  # For each language, a position in the text or None.


class Node:
    """`tip`, `help` and `xml_only` given to a container hold for all within it.

    tip: the tooltip, which is also the text of the control's help topic.
    help: the number of that topic, where the driver's built-in tables fix one.
    xml_only: leaves the node out of the resource module's dialog, because the built-in tables lack it.
    grow, grow_down: takes a share of the spare width or height.
    nudge: moves the node by (x, y) from where the layout puts it.
    """

    children = ()
    grow = False
    grow_down = False

    def __init__(self, *, tip=None, help=None, xml_only=False, grow=None, grow_down=None, nudge=(0, 0)):
        self.tip = checked_text(tip)
        self.help = help
        self.xml_only = xml_only
        self.nudge = nudge
        self.where = place()
        if grow is not None:
            self.grow = grow
        if grow_down is not None:
            self.grow_down = grow_down

    def size(self):
        """The least (width, height) that the node needs."""
        raise NotImplementedError

    def arrange(self, x, y, width, height):
        """The windows of the node, in tab order, when it is given this room."""
        raise NotImplementedError

    def windows(self, x, y, width, height):
        return self.arrange(x + self.nudge[0], y + self.nudge[1], width, height)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def instance(self, xml, tip=None, help=None):
        """A copy to lay out for an XML template or for a resource; None when nothing of it belongs there."""
        if self.xml_only and not xml:
            return None
        result = copy.copy(self)
        result.tip, result.help = self.tip or tip, self.help or help
        result.children = list(filter(None, (child.instance(xml, result.tip, result.help) for child in self.children)))
        return None if self.children and not result.children else result
