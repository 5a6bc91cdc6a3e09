"""Turns the readable description of a printer into the driver's model files.

A description starts with `from generator import *`, which gives it the words below.
docs/describing-a-printer.md explains them.
"""

from .describe.printer import data_keys, dynamic_data, extra_file, fixed_strings, printer, raw_resource, same
from .describe.rules import Not, disable, hide, priority, prohibit, recommend, warn, when
from .describe.settings import (Checklist, Choice, Entry, Item, Number, Role, String, Switch, function, id_of, item)
from .dialogs.containers import (Buttons, Column, DefaultButton, Group, Indent, Labelled, Note, Overlay, Row, Space,
                                 Spin, Titled)
from .dialogs.controls import (Button, Check, Combo, Edit, IconImage, Image, Label, List, Radio, Slider, follows,
                               greyed_with, shown_while_chosen, unless_chosen, while_all_on, while_any_on, while_chosen,
                               while_on)
from .dialogs.dialog import Dialog, Page, dialog
from .dialogs.node import pixels
from .drawing.canvas import BLACK, WHITE, Canvas, arc, mix
from .drawing.pictures import Bitmap, Icon
