"""What several pages have in common."""

from generator import *


def summary():
    """Three lines of text above the picture of the sheet and the picture of the copies."""
    width, height = pixels(165, 166)
    return List(10000, owner_drawn=True, inert=True, scroll=False, width=width, height=height, grow=True, help=10030,
                tip=("Shows how the pages will be printed.", "Zeigt, wie die Seiten gedruckt werden."))


def printer_picture(id):
    return Image(id, 96, 96, framed=True, xml_only=True)


def details(id, text, check_box, tip, help):
    """A check box's dialog."""
    return Button(id, text, depends=while_on(check_box), tip=tip, help=help, width=70)


def page_buttons(*others):
    return Row(*others, Space(),
               Button(10005, ("Current settings...", "Aktuelle Einstellungen..."), help=10040,
                      tip=("Lists all settings of this job.", "Listet alle Einstellungen dieses Auftrags auf.")),
               DefaultButton())
