"""Resolution, colour and the photo enhancement."""

from generator import *

Choice(801, "colour", ("Colour", "Farbe"), [
    Item(2, "colour", ("Colour", "Farbe")),
    Item(1, "monochrome", ("Black and white", "Schwarzweiß")),
], role=Role.JOB)

Choice(804, "quality_mode", ("Print quality", "Druckqualität"), [
    Item(0, "automatic", ("Automatic", "Automatisch")),
    Item(1, "advanced", ("Advanced", "Erweitert")),
], role=Role.JOB)
for number, name in ((400, "resolution"), (419, "advanced_resolution")):
    Choice(number, name, ("Resolution", "Auflösung"),
           [Item(n, f"dpi_{dpi}", same(f"{dpi} dpi"), dpi_x=dpi, dpi_y=dpi)
            for n, dpi in enumerate((300, 600, 1200), 1)],
           "dpi_600", role=Role.JOB)


def screen(number, name, text, photo, graphics, letters):
    return Item(number, name, text, photo_screen=photo, graphics_screen=graphics, text_screen=letters)


Choice(214, "screen", ("Screen", "Raster"), [
    screen(0, "automatic", ("Automatic", "Automatisch"), 1, 1, 2),
    screen(1, "gradation", ("Smooth gradation", "Weiche Verläufe"), 1, 1, 1),
    screen(2, "definition", ("Fine detail", "Feine Details"), 2, 2, 2),
], role=Role.JOB)

Choice(816, "colour_method", ("Colour management", "Farbmanagement"), [
    Item(1, "adjust", ("Colour controls", "Farbregler")),
    Item(2, "photo", ("Photo enhancement", "Fotooptimierung")),
    Item(3, "none", ("No adjustment", "Keine Anpassung")),
    Item(4, "system", ("System (ICM)", "System (ICM)")),
], role=Role.JOB)
Switch(554, "system_icm", role=Role.JOB | Role.UNLISTED)

Choice(215, "gamma", same("Gamma"), [
    Item(15, "low", ("1.5", "1,5")),
    Item(18, "medium", ("1.8", "1,8")),
    Item(22, "high", ("2.2", "2,2")),
], "medium", role=Role.JOB)


def matching(number, name, text, photo, graphics, letters):
    return Item(number, name, text, photo_matching=photo, graphics_matching=graphics, text_matching=letters)


Choice(216, "colour_matching", ("Colour matching", "Farbabstimmung"), [
    matching(0, "automatic", ("Automatic", "Automatisch"), 1, 2, 2),
    matching(1, "natural", ("Natural", "Natürlich"), 1, 1, 1),
    matching(2, "vivid", ("Vivid", "Leuchtend"), 2, 2, 2),
], role=Role.JOB)

# Each has a slider, and a box in which its number is typed.
SLIDERS = {"brightness": ("Brightness", "Helligkeit"), "contrast": ("Contrast", "Kontrast"),
           "saturation": ("Saturation", "Sättigung"), "cyan": same("Cyan"), "magenta": same("Magenta"),
           "yellow": ("Yellow", "Gelb")}
for n, (name, text) in enumerate(SLIDERS.items()):
    Number(409 + n, name, text, 0, (-25, 25), tick=5, role=Role.JOB)
    String(608 + n, f"{name}_typed", role=Role.UNLISTED)

Choice(217, "photo_tone", ("Tone", "Farbton"), [
    Item(0, "normal", ("Normal", "Normal")),
    Item(1, "hard", ("Hard", "Hart")),
    Item(2, "sepia", same("Sepia")),
    Item(3, "vivid", ("Vivid", "Leuchtend")),
    Item(4, "grey", ("Grey", "Grau")),
    Item(5, "unchanged", ("Unchanged", "Unverändert")),
], role=Role.JOB)
Choice(218, "photo_effect", ("Effect", "Effekt"), [
    Item(4, "none", ("None", "Keiner")),
    Item(0, "sharp", ("Sharpen", "Schärfen")),
    Item(1, "soft", ("Soft focus", "Weichzeichnen")),
    Item(2, "canvas", ("Canvas", "Leinwand")),
    Item(3, "parchment", ("Parchment", "Pergament")),
], role=Role.JOB)
Number(408, "photo_strength", ("Strength", "Stärke"), 2, (1, 3), role=Role.JOB, comment=("Strong", "Stark"))
item("photo_strength.value").text = ("Weak", "Schwach")
Switch(513, "camera_correction", ("Digital camera correction", "Digitalkamera-Korrektur"), role=Role.JOB)

Choice(815, "halftone", ("Halftones", "Halbtöne"), [
    Item(1, "automatic", ("Automatic", "Automatisch")),
    Item(2, "photo", ("Photo", "Foto")),
    Item(3, "pattern", ("Pattern", "Muster")),
], role=Role.JOB)
Number(406, "halftone_grain", ("Grain", "Körnung"), 2, (1, 4), role=Role.JOB)
Number(407, "halftone_lightness", ("Lightness", "Aufhellung"), 3, (1, 5), role=Role.JOB)

Switch(512, "toner_save", ("Save toner", "Toner sparen"), role=Role.JOB)
Switch(549, "edge_smoothing", ("Smooth edges", "Kanten glätten"), "on", role=Role.JOB)

STANDARD = dict(screen="automatic", toner_save="off", edge_smoothing="on", colour_method="adjust", gamma="medium",
                colour_matching="automatic", system_icm="off", **dict.fromkeys(SLIDERS, 0))
MODES = {
    "standard": STANDARD,
    "presentation": STANDARD | dict(colour_matching="vivid", saturation=5),
    "drawing": STANDARD | dict(screen="definition", contrast=5),
    "photo": STANDARD | dict(screen="gradation", colour_method="photo"),
    "draft": STANDARD | dict(toner_save="on", edge_smoothing="off"),
}
Choice(1000, "colour_mode", ("Mode", "Modus"), [
    Item(0, "custom", ("Custom settings", "Eigene Einstellungen")),
    Item(1, "standard", ("Office document", "Bürodokument")),
    Item(2, "presentation", ("Presentation", "Präsentation")),
    Item(3, "drawing", ("Technical drawing", "Technische Zeichnung")),
    Item(4, "photo", ("Photo", "Foto")),
    Item(5, "draft", ("Draft", "Entwurf")),
], "standard", role=Role.JOB)
for name, settings in MODES.items():
    recommend(f"colour_mode.{name}", settings)

disable("resolution", when(quality_mode="advanced"))
disable("colour_mode", when(quality_mode="automatic"))
hide("colour_mode.presentation", when(colour="monochrome"))
recommend("colour.monochrome", dict(colour_mode="custom"), when(colour_mode="presentation"))
for name in function("colour_method").items:
    recommend(f"colour_method.{name}", dict(system_icm="on" if name == "system" else "off"))
