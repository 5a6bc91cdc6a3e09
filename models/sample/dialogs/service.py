"""The driver's version, with its trace log, and the dialog of the consumables display."""

from generator import *

Dialog(
    1229, ("About the driver", "Über den Treiber"),
    Group(("Driver", "Treiber"),
          Label(("VORLAQ printer driver", "VORLAQ-Druckertreiber"), 16401),
          Label(None, 16402, width=220),
          Label(None, 16403, width=220),
          Row(Label(("The status tool has a version of its own.", "Das Statusprogramm hat eine eigene Version."),
                    16404),
              Space(), Button(16406, ("Status tool...", "Statusprogramm..."), width=80))),
    Group(("Trace log", "Ablaufprotokoll"),
          Check(10900, "trace"),
          Indent(Labelled(Row(Radio(10901, "trace_level.service"), Radio(10902, "trace_level.settings"),
                              Radio(10903, "trace_level.calls"), equal=True, grow=True),
                          text=("Level of detail", "Umfang"))),
          Row(Button(10906, ("Switch", "Umschalten"), width=70,
                     tip=("Writes the trace setting for every program that uses the driver.",
                          "Schreibt die Einstellung für alle Programme, die den Treiber nutzen.")),
              Space(),
              Button(10904, ("Save as...", "Speichern unter..."), width=80),
              Button(10905, ("Delete", "Löschen"), width=70))),
    Row(Space(), Button(1, same("OK"), alias=16407, default=True, width=50)),
    xml_only=True)

Dialog(
    1234, ("Consumables", "Verbrauchsmaterial"),
    Group(("Levels on the main page", "Füllstände auf der Hauptseite"),
          Radio(17802, "consumables_display.shown"),
          Radio(17803, "consumables_display.hidden"),
          Labelled(Combo(17805, "consumables_interval"), text=("Ask the printer", "Drucker abfragen"))),
    Row(Button(17807, ("Ask now", "Jetzt abfragen"), bind="status_query_due", width=70,
               tip=("Asks the printer for its levels at once.", "Fragt den Drucker sofort nach den Füllständen.")),
        Space()),
    Buttons(help=False),
    xml_only=True)
