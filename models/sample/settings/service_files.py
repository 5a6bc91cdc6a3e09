"""The files of the job-control tool that runs beside the driver: its dialog, its strings and its help."""

from generator import *
from generator.output.chm import compiled_help
from generator.output.xml import document, element, lines

# Below the numbers that stand for the alternate templates of the driver's pages.
JOB_CONTROL = 1500
LANGUAGES = (0x409, 0x407)

# A text that begins with "#" is the driver's string of that number.
STRINGS = {
    7000: ("Job control", "Auftragssteuerung"),
    7001: ("Jobs held in the printer:", "Im Drucker gehaltene Aufträge:"),
    7002: ("#1000", "#1000"),
    7003: ("#29999", "#29999"),
}
DYNAMIC = {7100: ("Release all held jobs", "Alle gehaltenen Aufträge freigeben")}


def _strings():
    def language(index):
        texts = [element("E", {"a": n, "w": text[index]}) for n, text in STRINGS.items()]
        dynamic = [element("h", {"a": n, "w": text[index]}) for n, text in DYNAMIC.items()]
        return element("F", {"a": f"0x{LANGUAGES[index]:X}", "A": "l" if index == 0 else None},
                       lines(texts + dynamic))
    return document(element("y", None, lines(language(i) for i in range(len(LANGUAGES)))))


def _templates():
    # "##" and a number is one of the tool's strings, "#" and a number one of the driver's.
    def place(text, x, y, width, height, **extra):
        return "".join(element("h", {"a": f"0x{language:X}", "T": text, "H": x, "V": y, "U": width, "f": height,
                                     **extra}) for language in LANGUAGES)
    controls = [
        element("E", {"a": 7010, "n": 130, "O": "0x50020000"}, [place("##7001", 7, 7, 200, 8)]),
        element("E", {"a": 7011, "n": 130, "O": "0x50020000"}, [place("#1000", 7, 20, 200, 8)]),
        element("E", {"a": 1, "n": 128, "O": "0x50010001"}, [place("#2002", 150, 40, 50, 14)]),
    ]
    dialog = element("F", {"a": JOB_CONTROL, "O": "0x80C80040"},
                     [place("##7000", 0, 0, 214, 62, ad="MS Shell Dlg", B=8), *controls])
    return document(element("T", None, lines([dialog])))


_page = b"<html><head><title>Job control</title></head><body><p>Releases and deletes held jobs.</p></body></html>"

extra_file("{prefix}0XJ.CFX", _templates())
extra_file("{prefix}0XK.CFX", _strings())
extra_file("{prefix}0HJ.chm", compiled_help({"html/0.htm": _page}, "Job control", "html/0.htm", LANGUAGES[0]))
data_keys(DlgTmplVQMI="{prefix}0XJ.CFX", StringDataVQMI="{prefix}0XK.CFX", PreviewJobEditHelp="{prefix}0HJ.chm")
