"""A large model for the benchmarks: each of its descriptions, the reduced ones too, has over 250 functions."""

from generator import *

printer.number = "423"

for n in range(250):
    Choice(2000 + n, f"extra_{n}", same(f"Extra {n}"),
           [Item(i, f"item_{i}", same(f"Item {i}"), level=i) for i in range(1, 9)], reduced=True)
    if n > 0:
        hide(f"extra_{n}.item_8", when(**{f"extra_{n - 1}": "item_8"}))
