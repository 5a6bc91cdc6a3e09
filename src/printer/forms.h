// The spooler's forms, which a printer may offer as papers beside its model's own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/core_types.h"
#include "printer/capabilities.h"

// Forms are measured in thousandths of a millimetre, papers in tenths.
inline constexpr LONG kFormUnitsPerTenth = 100;

// The items of FID_PAPER_SIZE from here on are the user's sizes and forms, not the model's papers.
inline constexpr ItemID kFirstAddedPaper = 1000;

struct PrinterForm {
  ItemID number;  // Its paper number, which comes from its place in the spooler's list.
  std::wstring name;
  SIZEL size;
  RECTL imageableArea;
};

// Nothing when the spooler fails.
std::optional<std::vector<PrinterForm>> EnumPrinterForms(HANDLE printer);

// Whether the printer cannot take this paper, so that its pages are zoomed onto another.
bool NeedsOutputPaper(UICore::IUICore& core, FunctionID function, ItemID item);

// The edges of what can be printed on a paper of that size, in tenths of a millimetre.
RECTL InsideMargins(SIZEL size) noexcept;
// The same for a form. Its own imageable area counts only where the printer can reach all of it.
RECTL PrintableAreaOfForm(SIZEL size, const RECTL& imageableArea, PaperExtent largest) noexcept;

// How a form compares with the limits of the user-defined size.
enum class FormFit { kTooSmall, kFits, kOversize };

// Judges forms against one model, whose papers it reads once.
class FormFilter {
 public:
  // Without strings, only the papers with a literal name have one.
  FormFilter(UICore::IUICore& core, IUIResource* strings);

  // The first of the model's papers, even a hidden one, that has the form's number, its name or its size.
  std::optional<ItemID> FindFormItem(const PrinterForm& form) const;
  bool IsFormListedAsPaper(const PrinterForm& form) const { return FindFormItem(form).has_value(); }
  FormFit ClassifyFormSize(const PrinterForm& form) const noexcept;
  PaperExtent Largest() const noexcept { return largest_; }

 private:
  struct Paper {
    ItemID item;
    std::optional<std::wstring> name;
    std::optional<uint32_t> width;
    std::optional<uint32_t> height;
  };

  std::vector<Paper> papers_;
  PaperExtent smallest_;
  PaperExtent largest_;
};
