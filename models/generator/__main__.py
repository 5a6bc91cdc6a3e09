"""The command line: python3 -m generator DESCRIPTION OUTPUT."""

import argparse
import sys
from pathlib import Path

from .describe.loader import load_variants
from .describe.printer import Mistake
from .output.folder import model_files, write_folders
from .output.tools import Tools


def main():
    parser = argparse.ArgumentParser(prog="generator", description="Generates a printer's model files.")
    parser.add_argument("description", type=Path, help="the folder that describes the printer")
    parser.add_argument("output", type=Path, help="receives one folder for each variant")
    parser.add_argument("--cache", type=Path, required=True, help="keeps what the tools made, for the next run")
    parser.add_argument("--windres", default="x86_64-w64-mingw32-windres")
    parser.add_argument("--linker", default="x86_64-w64-mingw32-ld")
    parser.add_argument("--gcab", default="gcab")
    arguments = parser.parse_args()

    tools = Tools(arguments.cache, arguments.windres, arguments.linker, arguments.gcab)
    try:
        folders = {variant: model_files(tools) for variant in load_variants(arguments.description)}
    except Mistake as mistake:
        sys.exit(str(mistake))
    write_folders(arguments.output, folders)
    tools.forget_unused()


main()
