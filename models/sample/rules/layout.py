"""How the layout settings depend on each other and on the paper."""

from generator import *
from sample.settings.paper import PRINTABLE

# A recommended setting sets off no rules of its own, so these name all that goes with one change.
ONE_PAGE = dict(page_merge="off", merge_mode="one", sheet_turned="off")
TWO_PAGES = dict(page_merge="on", pages_per_sheet="two", merge_mode="two", sheet_turned="on")
FOUR_PAGES = dict(page_merge="on", pages_per_sheet="four", merge_mode="four", sheet_turned="off")
ONE_SIDED = dict(duplex="off", booklet="off")
BOOKLET = dict(booklet="on", duplex="on", **ONE_PAGE)

# Several pages per sheet.
for name in ("pages_per_sheet", "order_of_two", "order_of_four", "page_borders"):
    disable(name, when(page_merge="off"))
hide("order_of_two", when(pages_per_sheet="four"))
hide("order_of_four", when(pages_per_sheet="two"))
disable("order_of_two.rightwards", when(orientation="landscape"))
disable("order_of_two.leftwards", when(orientation="landscape"))
disable("order_of_two.downwards", when(orientation="portrait"))
recommend("orientation.landscape", dict(order_of_two="downwards"))
recommend("orientation.portrait", dict(order_of_two="rightwards"), when(order_of_two="downwards"))

recommend("page_merge.off", ONE_PAGE)
recommend("merge_mode.one", ONE_PAGE)
for count, settings in (("two", TWO_PAGES), ("four", FOUR_PAGES)):
    recommend("page_merge.on", settings, when(pages_per_sheet=count))
    recommend(f"pages_per_sheet.{count}", settings, when(page_merge="on"))
    recommend(f"merge_mode.{count}", settings | dict(booklet="off"))
    for position, order in zip(function("merge_order").items, function(f"order_of_{count}").items):
        recommend(f"merge_order.{position}", {f"order_of_{count}": order}, when(pages_per_sheet=count))
        recommend(f"order_of_{count}.{order}", dict(merge_order=position), when(pages_per_sheet=count))
        recommend(f"pages_per_sheet.{count}", dict(merge_order=position), when(**{f"order_of_{count}": order}))
recommend("orientation.landscape", dict(merge_order="third"), when(pages_per_sheet="two"))
recommend("orientation.portrait", dict(merge_order="first"), when(pages_per_sheet="two", merge_order="third"))
hide("merge_order.fourth", when(pages_per_sheet="two"))
disable("merge_order", when(page_merge="off"))

# Two-sided printing and booklets.
disable("duplex", when(duplex_unit="off", options_apply="on"))
for name in ("binding_edge", "front_margin", "back_margin", "first_side"):
    disable(name, when(duplex="off") + when(booklet="on"))
disable("booklet", when(duplex="off"))
disable("booklet_binding", when(booklet="off"))
disable("booklet_folding", when(booklet="off"))
disable("section_sheets", when(booklet="off") + when(booklet_folding="whole"))
recommend("duplex.off", ONE_SIDED)
recommend("booklet.on", BOOKLET)
warn("booklet.on", ("Several pages per sheet will be turned off.", "„Mehrere Seiten pro Blatt“ wird ausgeschaltet."),
     when(page_merge="on"))
prohibit("page_merge.on", when(booklet="on"),
         ("A booklet already has two pages on each side of a sheet.",
          "Eine Broschüre hat bereits zwei Seiten auf jeder Blattseite."))

# What cannot pass through the duplex unit.
DUPLEX_GOES_OFF = ("Two-sided printing will be turned off.", "Der beidseitige Druck wird ausgeschaltet.")
ONE_SIDED_MEDIA = ["labels", "transparency"]
ONE_SIDED_PAPERS = [name for _, name, _, _, _, sheet_class, _ in PRINTABLE if sheet_class != "sheet"]
prohibit("duplex.on", when(media_type=ONE_SIDED_MEDIA),
         ("This paper type cannot be printed on both sides.",
          "Dieser Papiertyp kann nicht beidseitig bedruckt werden."))
prohibit("duplex.on", when(output_paper=ONE_SIDED_PAPERS),
         ("This paper size cannot be printed on both sides.",
          "Dieses Papierformat kann nicht beidseitig bedruckt werden."))
for setting, names in (("media_type", ONE_SIDED_MEDIA), ("output_paper", ONE_SIDED_PAPERS)):
    for name in names:
        recommend(f"{setting}.{name}", ONE_SIDED, when(duplex="on"), warning=DUPLEX_GOES_OFF)

# Envelopes jam in the cassettes.
CASSETTES = ["tray_1", "tray_2", "tray_3", "tray_4"]
recommend("sheet_class.envelope", dict(paper_source="multipurpose"), when(paper_source=CASSETTES),
          warning=("Envelopes will be fed from the multipurpose tray.",
                   "Umschläge werden aus dem Mehrzweckfach eingezogen."))
for name in CASSETTES:
    prohibit(f"paper_source.{name}", when(sheet_class="envelope"),
             ("Envelopes can only be fed from the multipurpose tray.",
              "Umschläge können nur aus dem Mehrzweckfach eingezogen werden."))
