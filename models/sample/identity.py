"""The VORLAQ VQ-C420: an A3 colour page printer with a duplex unit and up to five paper sources."""

from generator import *

BASE_RESOLUTION = 1200

DUPLEX, PATTERN_PLUG_IN = 0x01, 0x40
COLOUR = 0x20
JOB_TIMES, WIDE_PRINTABLE_AREA = 0x01, 0x10000
LONG_STATUS_SHEET_JOB, PAGE_ORDER_BY_ORIENTATION, STATUS_SHEET = 0x01, 0x02, 0x08

printer.number = "420"
printer.driver_name = "VORLAQ VQ-C{number}"
printer.facts.update(
    primary_language=0x09,
    sublanguage=0x01,
    base_resolution=BASE_RESOLUTION,
    pages_per_minute=35,
    bits_per_pixel=24,
    memory_to_collate=512 << 20,
    capabilities_1=DUPLEX | PATTERN_PLUG_IN,
    capabilities_2=COLOUR,
    capabilities_3=0,
    capabilities_4=JOB_TIMES | WIDE_PRINTABLE_AREA,
    capabilities_5=0,
    cache_calculation=1,
    panel=1,
    slots=1,
    form_support=1,
    version="1.0.0 (64-bit)",
    version_32_bit="1.0.0 (32-bit)",
    copyright="Copyright © 2026 VORLAQ",
    ui_capabilities_1=LONG_STATUS_SHEET_JOB | PAGE_ORDER_BY_ORIENTATION | STATUS_SHEET,
    ui_capabilities_2=0,
    print_dialog_time_out=0,
)

data_keys(
    ModelName="VQ-C420",
    ModelID=420,
    UserIFModule="vqui.dll",
    QMON3Module="vqstatus.dll",
    # The maker's programs beside the data file.
    PreviewJobEditExe="vqpreview.exe",
    UpdateEXE="vqupdate.exe",
    # How the printer is asked for its status over SNMP.
    SNMPReadCommunity="tovask",
    SNMPEnterprise=32473,
    # The user's own items, stamps and tint blocks. The driver keeps them in the printer's data under these names.
    UCFX="{prefix}0XU.CFX",
    WAT="{prefix}0WM.WAT",
    TINT="{prefix}0TB.WAT",
)
