"""Makes the help from the dialogs: a topic for each dialog, and one for each control that has a tooltip."""

import html
from collections import defaultdict

from ..describe.printer import printer
from ..dialogs.accelerators import unmarked
from .chm import compiled_help

_AUTOMATIC = 30000
_SECOND_SET = 80000  # The built-in tables ask for a topic at its number or at this much more, by the model's language.
_PAGE = """<!DOCTYPE html>
<html><head><title>{title}</title><style>body {{ font: 9pt sans-serif }} h1 {{ font-size: 12pt }}</style></head>
<body>{body}</body></html>
"""


def topic_of(control):
    return control.help or (control.tip and _AUTOMATIC + control.id)


def help_file(layouts, language, both_sets=False):
    """The compiled help in the language of that index."""
    sections = defaultdict(dict)  # For each topic, the headings of each explanation.
    titles = {}
    for layout in layouts:
        titles[layout.dialog.help] = layout.dialog.title[language]
        for control in (window.control for window in layout.windows if window.control.tip):
            name = (control.function and control.function.text) or control.text
            for topic in (layout.dialog.help, topic_of(control)):
                headings = sections[topic].setdefault(control.tip[language], [])
                headings += [unmarked(name[language])[0].rstrip(".:")] if name else []

    files = {}
    for topic in sorted(sections.keys() | titles.keys()):
        body = f"<h1>{html.escape(titles[topic])}</h1>" if topic in titles else ""
        for tip, headings in sections[topic].items():
            body += f"<p><b>{html.escape(''.join(headings[:1]))}</b><br>{html.escape(tip)}</p>"
        page = _PAGE.format(title=html.escape(titles.get(topic, "")), body=body).encode("ascii", "xmlcharrefreplace")
        for number in (topic, topic + _SECOND_SET) if both_sets and topic < _AUTOMATIC else (topic,):
            files[f"html/{number:05}.htm"] = page
    title = printer.keys.get("ModelName", "")
    return compiled_help(files, title, f"html/{min(titles):05}.htm", printer.languages[language])


def help_cabinet(layouts, tools):
    """The help of all languages, with the maker's tag in place of the start of the cabinet's signature."""
    files = {f"{printer.prefix}.0x{language:x}.chm": help_file(layouts, index)
             for index, language in enumerate(printer.languages)}
    return b"VOR" + tools.cabinet(files)[3:]
