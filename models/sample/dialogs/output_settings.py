"""How the copies are kept apart in the output tray."""

from generator import *

Dialog(
    1246, ("Separation", "Trennung"),
    Group(("Separating copies", "Exemplare trennen"),
          Radio(20183, "output_order.stacked"), Radio(20184, "output_order.rotated"),
          Radio(20185, "output_order.offset"),
          help=13505, tip=("How one copy is told from the next in the tray.",
                           "Woran im Fach ein Exemplar vom nächsten zu unterscheiden ist.")),
    Buttons(), help=13500)
