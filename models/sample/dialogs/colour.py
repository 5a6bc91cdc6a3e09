"""The colour settings of the advanced print quality, with the preview of the photo enhancement."""

from generator import *

ADJUSTING = ("Moves the colours of the whole page.", "Verschiebt die Farben der ganzen Seite.")


def adjuster(name, label, edit, slider, picture=None):
    # A row without a picture gives its room to the label, so that all sliders line up.
    return Row(Label(function(name).text, label, depends=follows(slider), width=44 if picture else 58),
               *([Image(picture, 16, 20)] if picture else []),
               Slider(slider, name, grow=True), Edit(edit, f"{name}_typed", width=22), gap=3)


def extremes(low, high, slider, low_text, high_text):
    return Row(Label(low_text, low, depends=follows(slider)), Space(),
               Label(high_text, high, depends=follows(slider), right=True))


colour = Group(
    ("Print in", "Drucken in"),
    Row(Image(17113, 32, 32), Radio(17111, "colour.colour"), Image(17133, 32, 32), Radio(17134, "colour.monochrome"),
        gap=4),
    id=17147, help=11345, tip=("Prints in colour, or with black toner only.", "Druckt farbig oder nur mit Schwarz."))

quality = Group(
    ("Print quality", "Druckqualität"),
    Labelled(Slider(17137, "advanced_resolution"), id=17138, help=11350,
             tip=("A higher resolution is finer but slower.", "Eine höhere Auflösung ist feiner, aber langsamer.")),
    Indent(extremes(17135, 17136, 17137, same("300 dpi"), same("1200 dpi"))),
    Labelled(Combo(17145, "screen"), id=17146, help=11355,
             tip=("How tones are built from dots.", "Wie Töne aus Punkten aufgebaut werden.")),
    Row(Check(17148, "toner_save", help=11335, tip=("Prints paler to save toner.", "Druckt heller, um Toner zu sparen.")),
        Check(17139, "edge_smoothing", help=11330,
              tip=("Smooths the edges of letters and lines.", "Glättet die Kanten von Buchstaben und Linien.")),
        equal=True))

halftones = Group(
    ("Halftones", "Halbtöne"),
    Row(Radio(17177, "halftone.automatic", help=11305), Radio(17178, "halftone.photo", help=11310),
        Radio(17179, "halftone.pattern", help=11315), equal=True),
    Row(Image(15019, 24, 24, xml_only=True), Slider(17180, "halftone_grain", help=11320, grow=True),
        Image(15018, 24, 24, xml_only=True), gap=3),
    Row(Image(15020, 24, 24, xml_only=True), Slider(17183, "halftone_lightness", help=11325, grow=True),
        Image(15021, 24, 24, xml_only=True), gap=3),
    tip=("How photos and tints are screened.", "Wie Fotos und Flächen gerastert werden."))

method = Group(
    ("Colour management", "Farbmanagement"),
    Row(Radio(17112, "colour_method.adjust", help=11365), Radio(17149, "colour_method.photo", help=11375),
        equal=True),
    Row(Radio(17105, "colour_method.none", help=11380), Radio(17156, "colour_method.system", help=11385),
        equal=True),
    Labelled(Combo(17171, "gamma"), id=17172, help=11387,
             tip=("The brightness curve of the page.", "Die Helligkeitskurve der Seite.")),
    id=17173, tip=("How the colours of the document are printed.", "Wie die Farben des Dokuments gedruckt werden."))

adjustment = Group(
    ("Colour controls", "Farbregler"),
    Labelled(Row(Combo(17122, "colour_matching"), Image(17114, 36, 20), gap=3), id=17123, help=11366,
             tip=("Matches the printed colours to the screen.", "Gleicht die Druckfarben dem Bildschirm an.")),
    adjuster("brightness", 17102, 17100, 17101),
    adjuster("contrast", 17108, 17106, 17107),
    adjuster("saturation", 17142, 17140, 17141),
    adjuster("cyan", 17118, 17116, 17117, 17119),
    adjuster("magenta", 17126, 17124, 17125, 17127),
    adjuster("yellow", 17152, 17150, 17151, 17153),
    id=17157, help=11367, tip=ADJUSTING)

photo = Group(
    ("Photo enhancement", "Fotooptimierung"),
    Row(Space(), Image(17162, 100, 76, framed=True), Space()),
    Labelled(Combo(17165, "photo_tone"), id=17158, help=11376,
             tip=("The tone into which photos are brought.", "Der Ton, in den Fotos gebracht werden.")),
    Labelled(Combo(17167, "photo_effect"), id=17166, help=11377,
             tip=("A texture or focus laid over the photos.", "Eine Struktur oder Unschärfe über den Fotos.")),
    Slider(17168, "photo_strength", help=11377),
    extremes(17169, 17170, 17168, ("Weak", "Schwach"), ("Strong", "Stark")),
    Check(17163, "camera_correction", help=11379,
          tip=("Corrects the colour cast of digital cameras.", "Korrigiert den Farbstich von Digitalkameras.")),
    grow_down=True)

Dialog(
    1208, ("Colour settings", "Farbeinstellungen"),
    Row(Column(colour, quality, halftones), Column(method, adjustment), Column(photo), top=True),
    Buttons(ok=17189), help=11300)
