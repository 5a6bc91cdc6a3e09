"""The dialog for binding margins and booklets."""

from generator import *
from sample.pictures.booklet import BOOKLET, HINT


def margin(name, icon, label, edit, arrows, unit):
    return Row(IconImage(icon),
               Titled(Row(Spin(edit, arrows, name), Label(same("mm"), unit, depends=follows(edit, arrows))), id=label),
               grow=True)


Dialog(
    1203, ("Two-sided printing", "Beidseitiger Druck"),
    Group(("Binding margin", "Bundsteg"),
          Row(margin("front_margin", 15301, 15302, 15303, 15304, 15305),
              margin("back_margin", 15306, 15307, 15308, 15309, 15310), equal=True),
          id=15300, help=11505,
          tip=("Leaves room at the edge at which the sheets are bound.", "Lässt Platz an der Kante, an der gebunden wird.")),
    Labelled(Row(Radio(15312, "first_side.front"), Radio(15313, "first_side.back"), equal=True, grow=True),
             id=15325, help=11510,
             tip=("The side of the sheet on which the first page is printed.",
                  "Die Blattseite, auf die die erste Seite gedruckt wird.")),
    Group(("Booklet", "Broschüre"),
          Check(15314, "booklet", text=("Print as a booklet", "Als Broschüre drucken"),
                tip=("Orders the pages so that the folded sheets make a booklet.",
                     "Ordnet die Seiten so an, dass die gefalzten Blätter eine Broschüre ergeben.")),
          Indent(
              Labelled(Row(Radio(15316, "booklet_binding.left"), Radio(15317, "booklet_binding.right"),
                           Radio(15318, "booklet_binding.top", xml_only=True), Radio(15319, "booklet_binding.bottom"),
                           equal=True, grow=True),
                       id=15315, depends=follows(15316), tip=("The edge of the fold.", "Die Kante, an der gefalzt wird.")),
              Row(Column(Radio(15320, "booklet_folding.whole",
                               text=("Fold all sheets together", "Alle Blätter zusammen falzen")),
                         Row(Radio(15321, "booklet_folding.sections", text=("Fold in sections of", "In Lagen falzen zu je")),
                             Spin(15322, 15323, "section_sheets"),
                             Label(("sheets", "Blättern"), 15324, depends=follows(15322, 15323))),
                         tip=("Thin sections fold better than one thick stack.",
                              "Dünne Lagen lassen sich besser falzen als ein dicker Stapel.")),
                  Space(), Image(None, 32, 32, shows=BOOKLET))),
          Row(IconImage(None, shows=HINT),
              Label(("A booklet takes no binding margin.", "Eine Broschüre hat keinen Bundsteg.")), xml_only=True),
          id=15326, help=11515),
    Buttons(default=True), help=11500)
