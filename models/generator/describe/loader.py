"""Finds and runs the modules of a description, so that no list of them has to be kept."""

import copy
import importlib
import runpy
import sys

from .printer import Mistake, printer

# These run first, in this order, so that all other modules can look up what they declare.
_FIRST = ("identity.py", "settings", "rules", "pictures")


def load_variants(folder):
    """Makes `printer` the plain model, then each variant of it in turn, and yields the name of each."""
    sys.path.insert(0, str(folder.resolve().parent))
    modules = [path.relative_to(folder) for path in sorted(folder.rglob("*.py"))]
    modules.sort(key=lambda path: _FIRST.index(path.parts[0]) if path.parts[0] in _FIRST else len(_FIRST))
    for path in modules:
        if path.parts[0] != "variants":
            importlib.import_module(".".join((folder.name, *path.with_suffix("").parts)))
    plain = copy.deepcopy(printer)
    numbers = {printer.number: folder.name}
    yield folder.name

    for path in sorted(folder.resolve().glob("variants/*.py")):
        printer.become(copy.deepcopy(plain))
        runpy.run_path(str(path))
        # Windows keeps the files of all drivers in one folder.
        if numbers.setdefault(printer.number, path.stem) != path.stem:
            raise Mistake(f"printer.number {printer.number} is taken by {numbers[printer.number]}", path)
        yield path.stem
