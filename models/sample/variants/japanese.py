"""A model for the Japanese market, whose form overlay is stored and confirmed differently."""

from generator import *

printer.number = "422"
printer.facts.update(primary_language=0x11, sublanguage=0x01)
