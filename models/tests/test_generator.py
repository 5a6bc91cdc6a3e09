"""The generator refuses what would give a broken model, and lays dialogs out as Windows dialogs are."""

import os
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from generator.describe.printer import Mistake, Printer, printer
from generator.dialogs.accelerators import marked, unmarked
from generator.dialogs.layout import lay_out
from generator.output.folder import model_files, write_folders

PRELUDE = """
from generator import *
printer.number = "000"
TITLE = ("Title", "Titel")
Switch(501, "duplex", ("Two-sided", "Beidseitig"))
Number(300, "copies", ("Copies", "Exemplare"), 1, (1, 9))
Choice(802, "edge", ("Binding edge", "Bindekante"),
       [Item(0, "left", ("Left", "Links")), Item(1, "top", ("Top", "Oben"))])
Dialog(1299, TITLE, Buttons())
"""


class EchoingTools:
    def resource_module(self, resources):
        return resources

    def cabinet(self, files):
        return b"MSCF"


def describe(source):
    printer.become(Printer())
    exec(PRELUDE + source, {})


def generate(source):
    describe(source)
    return model_files(EchoingTools())


def windows(source, xml=True):
    describe(source)
    return {window.control.id: window for window in lay_out(xml)[0].windows}


class Mistakes(unittest.TestCase):
    CASES = [
        ("function 501 is declared twice", 'Switch(501, "other")'),
        ("item 0 of 'edge' is declared twice", 'function("edge").add(Item(0, "right"))'),
        ("string 1 is declared twice", "fixed_strings({1: TITLE}); fixed_strings({1: TITLE})"),
        ("bitmap 2 is declared twice", "Bitmap(1, 1, 1, id, mask=2); Bitmap(2, 1, 1, id)"),
        ("strings meet at 15000", 'fixed_strings({5000: TITLE, 15000: same("mm")})'),
        ("unknown function 'stapler'", 'hide("duplex", when(stapler="on"))'),
        ("has no item 'right'", 'recommend("duplex.on", dict(edge="right"))'),
        ("takes a number from 1 to 9", 'recommend("duplex.on", dict(copies=10))'),
        ("unknown item attribute", 'item("edge.top").set(colour=1)'),
        ("must come before 'duplex'", 'priority("duplex", "edge"); prohibit("duplex.on", when(edge="top"), TITLE)'),
        ("lacks a translation", 'Switch(502, "collate", "Collate")'),
        ("lacks a translation", 'Switch(502, "collate", ("Collate", ""))'),
        ("control 5 of dialog 1200 is declared twice", "Dialog(1200, TITLE, Button(5, TITLE), Button(5, TITLE))"),
        ("lies outside", "Dialog(1200, TITLE, Button(5, TITLE), size=(50, 50))"),
        ("lies on top of control 5", "Dialog(1200, TITLE, Button(5, TITLE), Button(6, TITLE, nudge=(0, -5)))"),
        ("lies on top of", "Dialog(1200, TITLE, Group(TITLE, Button(5, TITLE, nudge=(0, 8))))"),
        ("too narrow", 'Dialog(1200, TITLE, Button(5, ("Save", "Speichern unter"), width=40))'),
        ("is used twice", 'Dialog(1200, TITLE, Button(5, ("&One", "&Eins")), Button(6, ("&Two", "Zw&ei")))'),
        ("more than 79", 'Dialog(1200, TITLE, Button(5, TITLE, tip=same("x" * 80)))'),
        ("no control 6 to depend on", "Dialog(1200, TITLE, Button(5, TITLE, depends=follows(6)))"),
        ("no longer shows its value", 'Check(5, "duplex", depends=follows(6))'),
        ("another binding", 'Dialog(1200, TITLE, Combo(5, "edge")); Dialog(1201, TITLE, Combo(5, "duplex"))'),
    ]

    def test_are_refused(self):
        generate("")
        for message, source in self.CASES:
            with self.subTest(source), self.assertRaisesRegex(Mistake, message):
                generate(source)


class Layout(unittest.TestCase):
    def test_labelled_rows_line_up_across_groups(self):
        placed = windows('Dialog(1200, TITLE, Group(TITLE, Labelled(Combo(5, "edge"))),'
                         ' Group(TITLE, Indent(Labelled(Spin(6, 7, "copies")))))')
        self.assertEqual(placed[5].x, placed[6].x)

    def test_the_resource_closes_up_where_the_template_has_more(self):
        source = 'Dialog(1200, TITLE, Labelled(Combo(None, "edge")), Check(5, "duplex"))'
        self.assertEqual(len(windows(source)), 3)
        self.assertEqual([(window.x, window.y) for window in windows(source, xml=False).values()], [(7, 7)])

    def test_an_accelerator_makes_way_for_a_control_that_has_no_other(self):
        placed = windows('Dialog(1200, TITLE, Button(5, same("XY")), Button(6, same("X")), Button(7, same("R && &D")))')
        self.assertEqual([marked(unmarked(window.control.text[0])[0], window.accelerators[0])
                          for window in placed.values()],
                         ["X&Y", "&X", "R && &D"])

    def test_no_accelerator_follows_an_opening_bracket(self):
        # "S&ystem" and "Sy&stem" take S and Y, and "(&I" would read as a bracketed accelerator.
        placed = windows('Dialog(1200, TITLE, Button(5, same("&S")), Button(6, same("&Y")), Button(7, same("Sy (IC)")))')
        self.assertEqual(unmarked(placed[7].control.text[0])[0], "Sy (IC)")
        self.assertEqual(placed[7].accelerators[0], 5)


class Files(unittest.TestCase):
    def test_the_reduced_description_has_no_rule_about_a_function_that_it_lacks(self):
        files = generate('function("edge").reduced = True; disable("edge", when(duplex="off"))')
        whole, reduced = (ElementTree.fromstring(files[f"VQ0000X{letter}.CFX"]) for letter in "CD")
        # Radio buttons are greyed by their items' rules.
        self.assertEqual(len(whole.findall("g/F[@a='802']/E/D/C/E[@b='501'][@a='2']")), 2)
        self.assertEqual([function.get("a") for function in reduced.find("g")], ["802"])
        self.assertEqual(reduced.findall(".//D"), [])

    def test_a_picture_without_an_id_is_entered_in_the_model(self):
        files = generate("Dialog(1200, TITLE, Image(None, 8, 8, shows=Bitmap(7, 8, 8, Canvas.mirror, mask=8)))")
        control = ElementTree.fromstring(files["VQ0000X4.E.CFX"]).find("F[@a='1200']/E[@cc='10']")
        entry = ElementTree.fromstring(files["VQ0000XC.CFX"]).find(f"g/F[@a='998']/E[@a='{control.get('a')}']")
        self.assertEqual((entry.get("x"), entry.get("cg")), ("7", "8"))

    def test_only_what_changed_is_written(self):
        with tempfile.TemporaryDirectory() as name:
            root = Path(name)
            write_folders(root, {"kept": {"same": b"1", "changed": b"1", "gone": b"1"}, "dropped": {"file": b"1"}})
            os.utime(root / "kept/same", (1, 1))
            write_folders(root, {"kept": {"same": b"1", "changed": b"2"}})
            self.assertEqual({path.name: path.read_bytes() for path in root.glob("*/*")},
                             {"same": b"1", "changed": b"2"})
            self.assertEqual((root / "kept/same").stat().st_mtime, 1)
