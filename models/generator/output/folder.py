"""Puts a model's files together, and writes those that changed."""

import shutil

from ..describe.printer import printer
from .description import Description
from .resources import Resources
from .strings import Strings

_SECTION = "[User Mode Printer Driver Information]"


class _Folder:
    """A model's files, and the keys that name them in the driver data file."""

    def __init__(self):
        self.files = {name.format(prefix=printer.prefix): content for name, content in printer.files.items()}
        self._keys = {"DriverNameForInstall": printer.driver_name.format(number=printer.number)}

    def add(self, ending, content, *keys):
        self.files[printer.prefix + ending] = content
        self._keys |= dict.fromkeys(keys, printer.prefix + ending)

    def data_file(self):
        keys = self._keys | {key: value.format(prefix=printer.prefix) for key, value in printer.keys.items()}
        return "\r\n".join([_SECTION, *(f"{key}={value}" for key, value in keys.items()), ""]).encode("ascii")


def model_files(tools):
    """The files of the printer as it is described now: {name: content}."""
    folder = _Folder()
    strings = Strings()
    resources = Resources()

    # Offline editing saves the first key of each of these four files, so the other keys must share them.
    whole = Description(printer.functions.values(), strings).xml()
    reduced = Description([function for function in printer.functions.values() if function.reduced], strings).xml()
    folder.add("0XC.CFX", whole, "CFGX", "CFGX_UPD")
    folder.add("0XP.CFX", whole, "CFGX_DCPRE", "CFGX_CVT", "CFGX_CVTD")
    folder.add("0XD.CFX", reduced, "CFGX_DC", "CFGX_SDP")
    folder.add("0XG.CFX", reduced, "CFGX_GD")

    if printer.xml_ui:
        folder.add("0XS.CFX", strings.xml(), "StringData", "StringDataVQMI")

    resources.add_strings(strings.texts)
    for (kind, number), content in printer.resources.items():
        resources.add(kind, number, content)
    folder.add("0bc.dll", tools.resource_module(resources.content()), "UIResourceModule", "ResourceModule")
    folder.add("0CC.DAT", folder.data_file())
    return folder.files


def write_folders(root, folders):
    """Makes `root` hold exactly `folders`. Unchanged files keep their time."""
    root.mkdir(parents=True, exist_ok=True)
    for path in root.iterdir():
        if path.name not in folders:
            shutil.rmtree(path)
    for variant, files in folders.items():
        (root / variant).mkdir(exist_ok=True)
        for path in (root / variant).iterdir():
            if path.name not in files:
                path.unlink()
        for name, content in files.items():
            path = root / variant / name
            if not path.exists() or path.read_bytes() != content:
                path.write_bytes(content)
