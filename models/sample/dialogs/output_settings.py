"""How the copies are kept apart in the output tray."""

from generator import *

Dialog(
    1246, ("Separation", "Trennung"),
    Group(("Separating copies", "Exemplare trennen"),
          *(Row(IconImage(icon), Radio(radio, f"output_order.{way}"), grow=True)
            for icon, radio, way in ((20191, 20183, "stacked"), (20192, 20184, "rotated"), (20193, 20185, "offset"))),
          help=13505, tip=("How one copy is told from the next in the tray.",
                           "Woran im Fach ein Exemplar vom nächsten zu unterscheiden ist.")),
    Buttons(), help=13500)
