"""The dialogs in which stamps and tint blocks are designed, and the list of fields for their texts."""

from generator import *

CONTENT, LOOK, PLACEMENT = ("Content", "Inhalt"), ("Appearance", "Aussehen"), ("Placement", "Platzierung")
NAME = ("Name", "Name")

FONT_TIP = ("The font of the text.", "Die Schriftart des Textes.")
STYLE_TIP = ("Click a style to turn it on or off.", "Klicken Sie auf einen Stil, um ihn ein- oder auszuschalten.")
COLOUR_TIP = ("The colour of the text in a colour job.", "Die Farbe des Textes in einem Farbauftrag.")
DENSITY_TIP = ("From pale at the left to strong at the right.", "Von blass (links) bis kräftig (rechts).")
SIZE_TIP = ("From small at the left to large at the right.", "Von klein (links) bis groß (rechts).")
SPACING_TIP = ("The distance between the rows of text.", "Der Abstand zwischen den Textzeilen.")
STAGGER_TIP = ("Begins each row with the next line of the text.", "Beginnt jede Reihe mit der nächsten Zeile des Textes.")
TEXT_TIP = ("The words that are printed.", "Die Wörter, die gedruckt werden.")


def preview(id, help):
    return Image(id, 200, 200, help=help, tip=("Shows how it will look on the sheet.", "Zeigt das Aussehen auf dem Blatt."))


def name_row(label, names, selector, box, name, delete, help):
    """A list while a mark is edited, and a box while one is designed."""
    return Labelled(
        Overlay(Combo(names, selector), Edit(box, name)),
        Button(delete, ("Delete", "Löschen"), help=help + 1,
               tip=("Deletes it for all users of the printer.", "Löscht den Eintrag für alle Benutzer des Druckers.")),
        text=NAME, id=label, depends=None, help=help,
        tip=("The name under which it is listed.", "Der Name, unter dem der Eintrag aufgeführt wird."))


def field_button(id, help):
    return Button(id, ("Add field...", "Feld einfügen..."), help=help, tip=(
        "Adds a line that is filled in when the job is printed.", "Fügt eine Zeile ein, die beim Drucken ausgefüllt wird."))


def slider(label, id, name, help, tip):
    return Labelled(Slider(id, name), id=label, help=help, tip=tip)


def angle_row(label, box, unit, id, name, help):
    return Labelled(Slider(id, name, help=help + 1), Edit(box, f"{name}_typed", width=24),
                    Label(same("°"), unit, depends=follows(id)), id=label, help=help,
                    tip=("Turns the text clockwise, in degrees.", "Dreht den Text im Uhrzeigersinn, in Grad."))


def radios(label, name, ids, help, tip, stacked=False):
    buttons = [Radio(id, f"{name}.{choice}") for choice, id in ids.items()]
    return Labelled(*([Column(*buttons, gap=2)] if stacked else buttons), id=label, help=help, tip=tip)


Dialog(
    1218, ("Stamp", "Stempel"),
    Row(
        Column(
            name_row(16704, 16705, "stamp", 16706, "stamp_name", 16708, 14002),
            Group(CONTENT,
                  radios(16714, "stamp_kind", dict(text=16715, picture=16716), 14004,
                         ("Stamps a text or a picture file.", "Stempelt einen Text oder eine Bilddatei.")),
                  Overlay(
                      Titled(Overlay(Edit(16710, "stamp_text"), Edit(16711, "stamp_lines", lines=3)),
                             field_button(16713, 14007), top=True, id=16734, depends=follows(16710, 16711), help=14006,
                             tip=TEXT_TIP),
                      Titled(Edit(16760, "stamp_file"),
                             Button(16712, ("Browse...", "Durchsuchen..."), help=14009), id=16709, help=14008,
                             tip=("The BMP file that is printed.", "Die BMP-Datei, die gedruckt wird.")))),
            Group(LOOK,
                  Labelled(Combo(16747, "stamp_font", sort=True), id=16746, help=14014, tip=FONT_TIP),
                  Labelled(List(16749, "stamp_style", height=44), id=16748, help=14015, tip=STYLE_TIP),
                  Labelled(Combo(16736, "stamp_colour", owner_drawn=True), id=16735, help=14010, tip=COLOUR_TIP),
                  slider(16737, 16740, "stamp_density", 14011, DENSITY_TIP),
                  slider(16741, 16744, "stamp_scale", 14012, SIZE_TIP),
                  angle_row(16751, 16752, 16753, 16756, "stamp_angle", 14016), grow_down=True)),
        Column(
            Row(Space(), preview(16703, 14001), Space()),
            Group(PLACEMENT,
                  Labelled(Combo(16720, "stamp_position"), id=16719),
                  Labelled(Slider(16722, "stamp_x"), id=16721),
                  Labelled(Slider(16724, "stamp_y"), id=16723),
                  slider(16729, 16730, "stamp_spacing", None, SPACING_TIP),
                  radios(16757, "stamp_layer", dict(front=16758, behind=16759), 14013,
                         ("Prints the stamp over or under the page.", "Druckt den Stempel über oder unter die Seite."),
                         stacked=True),
                  Check(16733, "stamp_first_line", help=14019, tip=STAGGER_TIP),
                  Check(16717, "stamp_first_page", help=14005,
                        tip=("Leaves the other pages without a stamp.", "Lässt die übrigen Seiten ohne Stempel.")),
                  id=16718, help=14018, tip=("Where the stamp is printed.", "Wo der Stempel gedruckt wird."),
                  grow_down=True))),
    Buttons(ok=16761, cancel=16762, default=16763), help=14000)

Dialog(
    1219, ("Copy protection", "Kopierschutz"),
    Row(
        Column(
            name_row(16781, 16782, "tint_block", 16783, "tint_name", 16785, 15002),
            Group(CONTENT,
                  Titled(Edit(16787, "tint_text", lines=3), field_button(16788, 15005), top=True, id=16786, help=15004,
                         tip=TEXT_TIP),
                  Labelled(Combo(16817, "tint_pattern"), IconImage(16784),
                           Button(16818, ("Edit...", "Bearbeiten..."), help=15019,
                                  tip=("Adds or deletes patterns of your own.", "Erstellt oder löscht eigene Muster.")),
                           id=16816, help=15018,
                           tip=("A pattern that disguises the text.", "Ein Muster, das den Text tarnt."))),
            Group(LOOK,
                  Labelled(Combo(16807, "tint_font", sort=True), id=16806, help=15009, tip=FONT_TIP),
                  Labelled(List(16809, "tint_style", height=28), id=16808, help=15010, tip=STYLE_TIP),
                  radios(16796, "tint_colour", dict(black=15820, red=15803, blue=15804), 15006, COLOUR_TIP),
                  Labelled(Combo(15821, "tint_toner"), id=16797, help=15013,
                           tip=("The toner with which it is printed.", "Der Toner, mit dem gedruckt wird.")),
                  slider(16820, 16823, "tint_density", 15015, DENSITY_TIP),
                  slider(16802, 16805, "tint_scale", 15008, SIZE_TIP),
                  angle_row(16810, 16811, 16812, 16815, "tint_angle", 15011), grow_down=True)),
        Column(
            Row(Space(), preview(16780, 15001), Space()),
            Group(PLACEMENT,
                  Labelled(Combo(16791, "tint_layout"), id=16790),
                  radios(16798, "tint_tile", dict(small=16799, medium=16800, large=16801), 15007,
                         ("The size of the square that is repeated.", "Die Größe des wiederholten Quadrats.")),
                  slider(16792, 16793, "tint_spacing", None, SPACING_TIP),
                  radios(16824, "tint_effect", dict(text=16826, background=16825), 15014,
                         ("What a photocopy brings out.", "Was eine Fotokopie sichtbar macht."), stacked=True),
                  Check(16819, "tint_first_line", help=15017, tip=STAGGER_TIP),
                  id=16789, help=15016,
                  tip=("How the text is spread over the sheet.", "Wie der Text auf dem Blatt verteilt wird."),
                  grow_down=True))),
    Buttons(ok=16827, cancel=16828, default=16829), help=15000)


def field(id, text):
    return Button(id, text, width=76)


# The last row is for stamps alone.
Dialog(
    1242, ("Add field", "Feld einfügen"),
    Column(Label(("Choose what the new line shows:", "Wählen Sie, was die neue Zeile zeigt:"), 16840),
           Row(field(16841, ("User name", "Benutzername")), field(16842, ("Computer name", "Computername")),
               field(16843, ("IP address", "IP-Adresse"))),
           Row(field(16845, ("Date", "Datum")), field(16846, ("Time", "Uhrzeit"))),
           Row(field(16844, ("Document name", "Dokumentname")), field(16847, ("Copy number", "Exemplarnummer"))),
           help=14101, tip=("Is filled in when the job is printed.", "Wird beim Drucken ausgefüllt.")),
    Buttons(ok=False, help=False), help=14100)
