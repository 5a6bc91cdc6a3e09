"""The dialogs of the paper-size list: the output paper for a size that the printer cannot take, and the sizes that
the user enters and names."""

from generator import *

fixed_strings({
    # Both the paper sizes and the colour settings of the user ask this before a deletion.
    5000: ("Do you want to delete the selected entry?", "Möchten Sie den ausgewählten Eintrag löschen?"),
    5002: ("This paper size is the output paper. Do you want to delete it?",
           "Dieses Papierformat ist das Ausgabepapier. Möchten Sie es löschen?"),
    5003: ("Do you want to change this paper size?", "Möchten Sie dieses Papierformat ändern?"),
    7001: ("No more paper sizes can be saved. Delete one first.",
           "Es können keine weiteren Papierformate gespeichert werden. Löschen Sie zuerst eines."),
    7002: ("Enter a name for the paper size.", "Geben Sie einen Namen für das Papierformat ein."),
    # Also when a colour setting of the user takes the name of one of the printer's.
    7003: ("This name is taken already. Choose another.", "Dieser Name ist bereits vergeben. Wählen Sie einen anderen."),
    7015: ("The paper sizes could not be saved.", "Die Papierformate ließen sich nicht speichern."),
    60085: ("Scale:", "Skalierung:"),  # before the zoom rate in the summary picture
})

Dialog(
    1206, ("Output paper", "Ausgabepapier"),
    Note(("The printer cannot take this size. Choose the paper onto which it is reduced.",
          "Der Drucker kann dieses Format nicht verarbeiten. Wählen Sie das Papier, auf das es verkleinert wird."), 180),
    # The list is chosen from while the zoom is still off, which greys the output paper elsewhere: its label stays.
    Labelled(Combo(15602, "output_paper"), id=15601, help=11205, depends=None,
             tip=("The paper on which the pages are printed.", "Das Papier, auf das die Seiten gedruckt werden.")),
    Buttons(ok=15603, cancel=15604), help=11200)

UNIT_TIP = ("The unit of the width and the height.", "Die Einheit von Breite und Höhe.")


def length(label, edit, arrows, name, unit, caption, help, tip):
    return Labelled(Row(Spin(edit, arrows, name, width=30), Label(("in 0.1 mm or 0.01 inch", "in 0,1 mm bzw. 0,01 Zoll"),
                                                                  unit, depends=follows(edit, arrows)),
                        Label(None, caption, width=56, depends=follows(edit, arrows)), gap=3),
                    id=label, help=help, tip=tip)


Dialog(
    1207, ("User-defined size", "Benutzerdefiniertes Format"),
    Row(
        Column(
            Titled(List(15714, width=90, height=72), id=15713, help=11105,
                   text=("Saved sizes", "Gespeicherte Formate"),
                   tip=("The user-defined size and the sizes that were saved under a name.",
                        "Das benutzerdefinierte Format und die unter einem Namen gespeicherten Formate.")),
            Titled(Edit(15718, width=90), id=15717, help=11110, text=("Name", "Name"),
                   tip=("The name under which the size is saved.", "Der Name, unter dem das Format gespeichert wird.")),
            Row(Button(15715, ("Save", "Speichern"), help=11140, grow=True,
                       tip=("Saves the size under its name.", "Speichert das Format unter seinem Namen.")),
                Button(15716, ("Delete", "Löschen"), help=11145, grow=True,
                       tip=("Deletes the saved size.", "Löscht das gespeicherte Format.")), equal=True)),
        Column(
            Labelled(Row(Radio(15701, "custom_unit.millimetres"), Radio(15702, "custom_unit.inches"), equal=True,
                         grow=True), id=15700, help=11135, tip=UNIT_TIP),
            length(15707, 15708, 15709, "custom_width", 15703, 15704, 11125,
                   ("The width of the paper, and the range that the printer takes.",
                    "Die Breite des Papiers und der Bereich, den der Drucker verarbeitet.")),
            length(15710, 15711, 15712, "custom_height", 15705, 15706, 11130,
                   ("The height of the paper, and the range that the printer takes.",
                    "Die Höhe des Papiers und der Bereich, den der Drucker verarbeitet.")),
            Space(down=True)), top=True),
    Buttons(ok=15719, cancel=15720), help=11100)
