"""The security dialog of a job, the header fields, the confidential job, and what an administrator locks."""

from generator import *
from sample.settings.security import PLACES

SETTINGS = ("Settings...", "Einstellungen...")
NEW = ("New...", "Neu...")
PASSWORD_STYLE = 0x20  # ES_PASSWORD

MARK_TIP = ("Printed on every page of the job.", "Wird auf jede Seite des Auftrags gedruckt.")
NEW_TIP = ("Designs a new one for all users of the printer.", "Entwirft einen neuen Eintrag für alle Benutzer.")
CONFIDENTIAL = ("Confidential job", "Vertraulicher Auftrag")
FIELDS_TIP = ("Chooses what each corner and edge shows.", "Legt fest, was jede Ecke und Kante zeigt.")
CONFIDENTIAL_TIP = ("The printer holds the job until its password is typed in.",
                    "Der Drucker hält den Auftrag bis zur Eingabe des Kennworts zurück.")


def header_fields(dialog, title, first_label, first_combo, prefix, default, help):
    rows = [Labelled(Combo(first_combo + n, f"{prefix}{place}"), id=first_label + n)
            for n, place in enumerate(PLACES)]
    Dialog(dialog, title,
           Group(("Fields", "Felder"), *rows, help=11905,
                 tip=("What the header and footer show at this place.", "Was Kopf- und Fußzeile hier zeigen.")),
           Buttons(default=default), help=help)


Dialog(
    1236, ("Security", "Sicherheit"),
    Group(("Marks", "Markierungen"),
          Labelled(Combo(15802, "tint_block"), Button(15822, SETTINGS, help=13423),
                   Button(15825, NEW, help=13422, tip=NEW_TIP), id=15801, help=13420,
                   tip=("A pattern that shows a word when the page is copied.",
                        "Ein Muster, das beim Kopieren der Seite ein Wort zeigt.")),
          Labelled(Combo(10608, "stamp"), Button(10601, SETTINGS, help=10305),
                   Button(15824, NEW, help=13421, tip=NEW_TIP), id=15805, help=10303, tip=MARK_TIP),
          # The fields can be looked at while a lock holds them.
          Row(Check(10602, "header", tip=MARK_TIP), Space(),
              Button(10603, ("Fields...", "Felder..."), tip=FIELDS_TIP), help=10315),
          id=15800, help=13410),
    Group(CONFIDENTIAL,
          Check(15807, "confidential", text=("Hold the job until the password is typed in",
                                               "Auftrag bis zur Eingabe des Kennworts zurückhalten")),
          Indent(Labelled(Edit(17410, "user_name"), id=15808),
                 Labelled(Edit(17412, "job_name"), id=15810),
                 Labelled(Edit(17407, "password", style=PASSWORD_STYLE, width=40), Space(), id=15812)),
          id=15806, help=13430, tip=CONFIDENTIAL_TIP),
    Buttons(ok=15823, default=True), help=13400)

Dialog(
    1237, ("Forced security settings", "Erzwungene Sicherheitseinstellungen"),
    Group(("Marks", "Markierungen"),
          Labelled(Combo(16902, "admin_tint_block"), id=16901, depends=None, help=13320),
          Labelled(Combo(16904, "admin_stamp"), id=16903, depends=None, help=10303),
          Row(Check(16905, "admin_header"), Space(),
              Button(16906, ("Fields...", "Felder..."), depends=while_on(16905), tip=FIELDS_TIP), help=10315),
          id=16900, help=13310,
          tip=("Printed on every job while the lock is set.", "Wird bei gesetzter Sperre auf jeden Auftrag gedruckt.")),
    Group(CONFIDENTIAL,
          Check(16908, "admin_confidential", text=("Print every job as a confidential job",
                                                   "Jeden Auftrag als vertraulichen Auftrag drucken")),
          id=16907, help=13330, tip=CONFIDENTIAL_TIP),
    Buttons(ok=16909, default=16910), help=13300)

header_fields(1220, ("Header and footer", "Kopf- und Fußzeile"), 17200, 17206, "header_", 17230, 11900)
header_fields(1239, ("Forced header and footer", "Erzwungene Kopf- und Fußzeile"), 17218, 17224, "admin_header_",
              True, 11900)

LIMIT_TIP = ("Every job gets the forced setting, which users cannot change.",
             "Jeder Auftrag erhält die erzwungene Einstellung.")

Dialog(
    1217, ("Administration", "Verwaltung"),
    Group(("Locks", "Sperren"),
          Label(("These settings hold for all users of the printer.",
                 "Diese Einstellungen gelten für alle Benutzer des Druckers."), 16607),
          Check(16615, "tint_block_locked"), Check(16616, "stamp_locked"), Check(16608, "header_locked"),
          Check(16617, "confidential_locked"),
          Row(Space(), Button(16618, ("Forced settings...", "Erzwungene Einstellungen..."),
                              tip=("Chooses what the locks force.", "Legt fest, was die Sperren erzwingen."))),
          help=12410, tip=LIMIT_TIP),
    Check(16612, "system_forms", help=12425,
          tip=("Lists the forms of the print server among the papers.",
               "Führt die Formulare des Druckservers unter den Papieren auf.")),
    Buttons(), help=12400)

Dialog(
    1238, ("Confidential job", "Vertraulicher Auftrag"),
    Label(("The printer holds the job until you type the password in at the printer.",
           "Der Drucker hält den Auftrag zurück, bis Sie am Drucker das Kennwort eingeben."), 17001),
    Labelled(Edit(17005, "user_name"), Label(("Up to 15 characters", "Bis zu 15 Zeichen"), 17007), id=17006),
    Labelled(Edit(17008, "job_name"), Label(("Up to 15 characters", "Bis zu 15 Zeichen"), 17010), id=17009),
    Labelled(Edit(17002, "password", style=PASSWORD_STYLE), Label(("Four digits", "Vier Ziffern"), 17004), id=17003),
    Buttons(ok=17011, help=False), help=13400)
