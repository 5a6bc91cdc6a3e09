"""The dialog for several pages on one sheet: how many, and in which order."""

from generator import *

ORDER_TIP = ("The order in which the pages are placed on the sheet.", "Die Reihenfolge der Seiten auf dem Blatt.")


def order(radio, name, picture):
    return Row(Image(picture, 40, 40, depends=follows(radio)), Radio(radio, name), gap=3)


Dialog(
    1201, ("Pages per sheet", "Seiten pro Blatt"),
    Labelled(Row(Radio(15101, "pages_per_sheet.two"), Radio(15102, "pages_per_sheet.four"), equal=True, grow=True),
             id=15100, help=11405, tip=("How many pages are printed on each sheet.",
                                        "Wie viele Seiten auf jedes Blatt gedruckt werden.")),
    Group(("Page order", "Seitenfolge"),
          Overlay(
              Column(Row(order(15104, "order_of_two.rightwards", 15112), order(15105, "order_of_two.leftwards", 15113),
                         equal=True),
                     Row(order(15106, "order_of_two.downwards", 15114), Space(), equal=True)),
              Column(Row(order(15107, "order_of_four.right_down", 15115),
                         order(15108, "order_of_four.down_right", 15116), equal=True),
                     Row(order(15109, "order_of_four.left_down", 15117),
                         order(15110, "order_of_four.down_left", 15118), equal=True))),
          id=15103, help=11410, tip=ORDER_TIP),
    Check(15111, "page_borders", help=11415,
          tip=("Draws a line around each page.", "Zeichnet eine Linie um jede Seite.")),
    Buttons(), help=11400)
