"""Strings and dialogs come from the resource module, and the controls from the driver's built-in tables."""

from generator import *

printer.number = "421"
printer.xml_ui = False
