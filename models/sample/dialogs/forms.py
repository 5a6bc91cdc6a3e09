"""The dialogs that print a job over a form of the form-overlay library."""

from generator import *

Dialog(
    1228, ("Form overlay", "Formularüberlagerung"),
    Row(Check(10604, "form_overlay", text=("Print over a form", "Über ein Formular drucken")), Space(),
        Button(10605, ("Forms...", "Formulare..."), depends=while_on(10604)),
        help=10310, tip=("Prints the pages over a form that the form library keeps.",
                         "Druckt die Seiten über ein Formular, das die Formularbibliothek verwaltet.")),
    Buttons(ok=10618), help=10300)

Dialog(
    1221, ("Forms", "Formulare"),
    Labelled(Combo(17301, "form"), id=17300, help=11805,
             tip=("The form that the pages are printed over.", "Das Formular, über das die Seiten gedruckt werden.")),
    Group(("Use", "Verwendung"),
          Row(Radio(17302, "form_mode.print", help=11810), Space(),
              Button(17303, ("Details...", "Details..."), help=11820,
                     tip=("Shows the form, and lets you choose another.",
                          "Zeigt das Formular und lässt Sie ein anderes wählen."))),
          Row(Radio(17304, "form_mode.create", help=11815), Space(),
              Button(17305, ("Create...", "Erstellen..."), help=11825,
                     tip=("Makes a new form from the pages of this job.",
                          "Erstellt aus den Seiten dieses Auftrags ein neues Formular."))),
          Row(Space(), Button(17306, ("Edit forms...", "Formulare bearbeiten..."), help=11830,
                              tip=("Renames or deletes the stored forms.",
                                   "Benennt gespeicherte Formulare um oder löscht sie.")))),
    Buttons(), help=11800)

Dialog(
    1254, ("Form overlay", "Formularüberlagerung"),
    Note(("The pages are printed over the chosen form. Do you want to check its settings before the job is printed?",
          "Die Seiten werden über das gewählte Formular gedruckt. Möchten Sie dessen Einstellungen vor dem Drucken "
          "prüfen?"), 200),
    Row(Space(), Button(1, ("Check them", "Prüfen"), default=True), Button(2, ("Print", "Drucken"))))

# The setting information lists the overlay under this label.
fixed_strings({10604: ("Print over a form", "Über ein Formular drucken")})
