"""Gives each control an Alt key of its own in each language. An "&" in a text chooses the key by hand."""

import re

from ..describe.printer import Mistake, printer

_MARK = re.compile(r"((?:[^&]|&&)*)&(?=[^&])")
_SHEET_BUTTONS = "ah"  # Apply and Help.
_HARD_TO_SEE = "gijlpqy"  # Underlined badly.


def unmarked(wording):
    """The wording without its accelerator mark, and the position of the marked character or None."""
    found = _MARK.match(wording)
    return (found[1] + wording[found.end():], len(found[1])) if found else (wording, None)


def marked(wording, position):
    return wording if position is None else f"{wording[:position]}&{wording[position:]}"


def assign_accelerators(layout):
    windows = [window for window in layout.windows if window.control.text]
    languages = [_positions(layout.dialog, [window.control for window in windows], language)
                 for language in range(len(printer.languages))]
    for window, positions in zip(windows, zip(*languages)):
        window.accelerators = positions


def _positions(dialog, controls, language):
    wordings, positions = zip(*(unmarked(control.text[language]) for control in controls)) if controls else ((), ())
    positions = list(positions)
    fixed = set()
    for control, wording, position in zip(controls, wordings, positions):
        if position is not None:
            if wording[position].lower() in fixed:
                raise Mistake(f"the accelerator of '{control.text[language]}' is used twice in dialog {dialog.id}",
                              control.where)
            fixed.add(wording[position].lower())
    fixed |= set(_SHEET_BUTTONS if dialog.sheet else "")
    owners = {}

    def give_key(index, tried):
        """Takes a free key if there is one, else one whose owner can move on to another."""
        candidates = [(position, wordings[index][position].lower()) for position in _candidates(wordings[index])]
        for position, key in sorted(candidates, key=lambda candidate: candidate[1] in owners):
            if key not in tried:
                tried.add(key)
                if key not in owners or give_key(owners[key], tried):
                    owners[key], positions[index] = index, position
                    return True
        return False

    for index, control in enumerate(controls):
        if control.wants_accelerator and positions[index] is None:
            give_key(index, set(fixed))
    return positions


def _candidates(wording):
    """The positions of the letters and digits, those that start a word first. A mark just after "(" would read as the
    bracketed accelerator of East Asian texts, so none goes there."""
    letters = (found.start() for found in re.finditer("[A-Za-z0-9]", wording))
    return sorted((position for position in letters if wording[position - 1:position] != "("),
                  key=lambda position: (wording[position] in _HARD_TO_SEE, wording[position - 1:position].isalnum()))
