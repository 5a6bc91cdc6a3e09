// What a page or dialog knows of its controls beyond their template: help topics, tooltips, and which get an object.
#pragma once

#include <windows.h>

#include <span>

// The alternate columns count while CLogPrinter::ModelLangFlag is false.
struct IDDataRow {
  UINT nID = 0;
  UINT nAltID = 0;
  UINT nHelpID = 0;
  UINT nAltHelpID = 0;
  UINT nToolTipID = 0;
  bool bCreate = false;  // False for a control that exists in the template only.
  UINT nVariant = 0;
};

// The dialog's own row, then those of its controls. Empty for an unknown dialog.
using IDDataTable = std::span<const IDDataRow>;
