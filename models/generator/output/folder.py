"""Puts a model's files together, and writes those that changed."""

import shutil

from ..describe.printer import printer
from ..dialogs.layout import lay_out
from .description import Description
from .help import help_cabinet, help_file
from .resources import Resources
from .strings import Strings
from .templates import add_dialog_resources, dependencies_xml, templates_xml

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
    xml_layouts, resource_layouts = lay_out(xml=True), lay_out(xml=False)

    # Offline editing saves the first key of each of these four files, so the other keys must share them.
    whole = Description(printer.functions.values(), strings).xml()
    reduced = Description([function for function in printer.functions.values() if function.reduced], strings).xml()
    folder.add("0XC.CFX", whole, "CFGX", "CFGX_UPD")
    folder.add("0XP.CFX", whole, "CFGX_DCPRE", "CFGX_CVT", "CFGX_CVTD")
    folder.add("0XD.CFX", reduced, "CFGX_DC", "CFGX_SDP")
    folder.add("0XG.CFX", reduced, "CFGX_GD")

    # Written in any case, so that both kinds of model have the same strings and share one resource module.
    templates = templates_xml(xml_layouts, strings)
    folder.add("0X9.CFX", dependencies_xml(xml_layouts if printer.xml_ui else resource_layouts), "UIDepend")
    if printer.xml_ui:
        folder.add("0X4.E.CFX", templates, "DlgTmpl", "DlgTmplVQMI")
        folder.add("0XS.CFX", strings.xml(), "StringData", "StringDataVQMI")
        folder.add("0HC.CAB", help_cabinet(xml_layouts, tools), "HelpCab", "HelpCabVQMI")
    else:
        folder.add("0HF.chm", help_file(resource_layouts, 0, both_sets=True), "HelpFile", "HelpFileS")

    module = tools.resource_module(_resources(strings, resource_layouts))
    folder.add("0bc.dll", module, "UIResourceModule", "ResourceModule")
    folder.add("0CC.DAT", folder.data_file())
    return folder.files


def _resources(strings, layouts):
    resources = Resources()
    resources.add_strings(strings.texts)
    add_dialog_resources(resources, layouts)
    for contents in (printer.resources, *(picture.resources for picture in printer.pictures.values())):
        for (kind, number), content in contents.items():
            resources.add(kind, number, content)
    return resources.content()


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
