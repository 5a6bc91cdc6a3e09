"""Turns the readable description of a printer into the driver's model files.

A description starts with `from generator import *`, which gives it the words below.
docs/describing-a-printer.md explains them.
"""

from .describe.printer import data_keys, dynamic_data, extra_file, fixed_strings, printer, raw_resource, same
from .describe.rules import Not, disable, hide, priority, prohibit, recommend, warn, when
from .describe.settings import (Checklist, Choice, Entry, Item, Number, Role, String, Switch, function, id_of, item)
