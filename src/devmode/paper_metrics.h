// The measures of papers: their sizes and what can be printed on.
#pragma once

#include <windows.h>

#include "core/ui_core.h"

// Gives the item its size, in tenths of a millimetre.
void SetPaperSize(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size);
// Gives the item what is left of that size in dots, within `margin` dots on each side.
void SetPrintableSize(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size, int dpi, int margin);

// The edges of the printable area of an item of that size, in tenths of a millimetre.
RECTL GetPaperMargins(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size);
