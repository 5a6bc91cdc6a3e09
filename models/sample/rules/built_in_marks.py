"""The stamps and tint blocks that come with the printer."""

from generator import *

TEMPLATE = 768  # The last number below those of the marks that users register.
RECORDED, IN_COLOUR, IN_MONOCHROME = 1, 2, 3  # The groups that the driver rewrites when it registers a mark.

STAMP = dict(stamp_kind="text", stamp_font="Arial", stamp_position="centre", stamp_x=0, stamp_y=0, stamp_density=30,
             stamp_scale=80, stamp_angle=45, stamp_spacing=30, stamp_layer="front", stamp_first_page="off",
             stamp_first_line="off", stamp_bold="on", stamp_italic="off", stamp_underline="off", stamp_circle="off",
             stamp_box="off", stamp_colour="black")
TINT = dict(tint_font="Arial", tint_layout="rows", tint_tile="medium", tint_pattern="none", tint_effect="text",
            tint_spacing=30, tint_scale=50, tint_angle=45, tint_density=30, tint_first_line="off", tint_bold="on",
            tint_italic="off", tint_underline="off", tint_colour="black", tint_toner="as_document")


def stamp(name, text, words, **changes):
    return name, text, STAMP | dict(stamp_text=words, stamp_lines=words, **changes)


def tint(name, text, words, **changes):
    return name, text, TINT | dict(tint_text=words, **changes)


STAMPS = [
    stamp("confidential", ("Confidential", "Vertraulich"), ("CONFIDENTIAL", "VERTRAULICH"), stamp_colour="red",
          stamp_box="on"),
    stamp("draft", ("Draft", "Entwurf"), ("DRAFT", "ENTWURF"), stamp_colour="blue"),
    stamp("copy", ("Copy", "Kopie"), ("COPY", "KOPIE"), stamp_circle="on", stamp_angle=0, stamp_scale=50),
    stamp("internal", ("Internal use", "Nur intern"), ("Internal use only", "Nur für den internen Gebrauch"),
          stamp_position="rows", stamp_scale=20, stamp_density=15),
]
TINTS = [
    tint("copy", ("Copy", "Kopie"), ("COPY", "KOPIE")),
    tint("void", ("Void", "Ungültig"), ("VOID", "UNGÜLTIG"), tint_layout="tiles", tint_pattern="waves"),
]


def record(settings, style):
    """A mark's settings as the attributes from which the driver builds its stamp record."""
    styles = function(style).items
    result = {f"_{function(style).id}": sum(1 << entry.id for name, entry in styles.items() if settings[name] == "on")}
    for name, value in settings.items():
        setting = function(name)
        if isinstance(setting, Choice):
            value = setting.item(value).id
        elif name.endswith("_angle"):
            value *= 10
        if name not in styles:
            result[f"_{setting.id}"] = value
    return result


def apply(target, settings, selector):
    """Choosing a mark makes its settings. The colours have groups of their own, as they are not recorded with it."""
    colours = {name: value for name, value in settings.items() if name.endswith(("_colour", "_toner"))}
    recommend(target, {name: value for name, value in settings.items() if name not in colours}, group=RECORDED)
    recommend(target, colours, when(colour="colour"), group=IN_COLOUR)
    black = {name: "black" for name in colours if name.endswith("_colour")}
    recommend(target, colours | black, when(colour="monochrome"), group=IN_MONOCHROME)
    # The administrator's list has the same items, and choosing one there must not turn the job's mark on.
    recommend(target, {f"{selector}_on": "on"}, when(**{selector: Not("none")}))


def marks(selector, text, numbers, built_in, template, style):
    """One kind of mark: the job's list, the administrator's, the designer's, and the default mark's number."""
    own, admin, designer, default = numbers
    for number, name, options in ((own, selector, dict(role=Role.JOB)), (admin, f"admin_{selector}", {})):
        marks_list = Choice(number, name, text, [Item(0, "none", ("None", "Keiner"))], **options)
        recommend(f"{name}.none", {f"{selector}_on": "off"}, when(**{selector: "none"}))
        for n, (mark, title, settings) in enumerate(built_in, 1):
            marks_list.add(Item(n, mark, title))
            marks_list.item(mark).attributes |= record(settings, style)
            apply(f"{name}.{mark}", settings, selector)
    disable(selector, when(**{f"{selector}_locked": "on"}))

    # A new mark starts from the template's settings, and is registered as a copy of the blank item.
    Choice(designer, f"new_{selector}", None, [Item(0, "blank", designing=0), Item(TEMPLATE, "template")],
           role=Role.UNLISTED)
    apply(f"new_{selector}.blank", template, selector)
    recommend(f"new_{selector}.template", template | {f"{selector}_on": "on"})
    Choice(default, f"default_{selector}", None, [Item(0, "none")])


marks("stamp", ("Stamp", "Stempel"), (210, 238, 249, 2), STAMPS, STAMP, "stamp_style")
marks("tint_block", ("Copy protection", "Kopierschutz"), (211, 239, 250, 3), TINTS, TINT, "tint_style")
function("admin_tint_block").reduced = True
