/*
 * Builds the lists of papers behind the capability queries and writes them into the caller's
 * buffer. ListPapers gathers the model's visible papers and then, where system forms are on, the
 * printer's forms that pass the filter; GetPaperCapability picks from each Paper the part that the
 * capability wants. GetMediaReadyNames does the same for output papers, with names only. Both
 * check the room for the whole list before they write. The order of the list does not depend on
 * the capability, so with unchanged settings the nth number, size and name belong together.
 */
#include "entry/capabilities/papers.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/text.h"
#include "devmode/stored_device_property.h"
#include "entry/capabilities/answer.h"
#include "entry/dispatch/imps.h"
#include "printer/capabilities.h"
#include "printer/core_manager.h"
#include "printer/forms.h"

using DDI::kCapabilityFailed;
using UserIF::CUICoreManager;

namespace {

// The paper list and all that its hide rules may name.
constexpr FunctionID kPaperFunctions[] = {
    FID_PAPER_SIZE,       FID_RESOLUTION,       FID_PAPER_WIDTH,          FID_PAPER_HEIGHT,
    FID_USE_SYSTEM_FORMS, FID_ADMIN_TINT_BLOCK, FID_NOT_ALLOW_TINT_BLOCK, FID_587};

struct Paper {
  std::wstring name;
  FormBaseEntry entry;  // But for the name.
};

// An item without a name keeps its place, so that names and numbers stay in step.
std::wstring NameOf(CUICoreManager& manager, FunctionID function, ItemID item) {
  return GetItemDisplayName(manager.Core(), function, item, &manager.Strings()).value_or(std::wstring{});
}

constexpr WORD FlagsOf(bool firstClass) { return firstClass ? FORM_BASE_CLASS_1 : FORM_BASE_CLASS_2; }

FormBaseEntry EntryOfItem(UICore::IUICore& core, ItemID item) {
  const auto length = [&](std::wstring_view name) {
    return static_cast<LONG>(core.GetItemAttribute(FID_PAPER_SIZE, item, name).value_or(0));
  };
  const SIZEL size{length(attr::kPaperWidth), length(attr::kPaperHeight)};
  return {.paper = static_cast<WORD>(item),
          .basePaper = static_cast<WORD>(item),
          .size = size,
          .printableArea = InsideMargins(size),
          .flags = FlagsOf(NeedsOutputPaper(core, FID_PAPER_SIZE, item))};
}

FormBaseEntry EntryOfForm(const PrinterForm& form, FormFit fit, PaperExtent largest) {
  // Forms are measured in thousandths of a millimetre and papers in tenths, so a width of 210000
  // becomes 2100. The division drops any remainder.
  const SIZEL size{form.size.cx / kFormUnitsPerTenth, form.size.cy / kFormUnitsPerTenth};
  return {.paper = static_cast<WORD>(form.number),
          .basePaper = DMPAPER_USER,
          .size = size,
          .printableArea = PrintableAreaOfForm(size, form.imageableArea, largest),
          .flags = FlagsOf(fit == FormFit::kFits)};
}

// Names cost a reading of the string data, so the model's papers get theirs only on request.
std::optional<std::vector<Paper>> ListPapers(HANDLE printer, bool withNames) {
  CUICoreManager manager;
  if (!manager.Init(printer, kPaperFunctions, kCfgxDeviceCaps, UserIF::kWithUserFiles) ||
      !ApplyDevicePropertyData(manager.Core(), printer)) {
    return std::nullopt;
  }
  UICore::IUICore& core = manager.Core();
  std::vector<Paper> papers;
  for (const ItemID item : core.GetItemIDList(FID_PAPER_SIZE)) {
    if (!core.IsItemVisible(FID_PAPER_SIZE, item, kMissingFails)) continue;
    papers.push_back({withNames ? NameOf(manager, FID_PAPER_SIZE, item) : std::wstring{}, EntryOfItem(core, item)});
  }

  auto forms = core.IsOn(FID_USE_SYSTEM_FORMS) ? EnumPrinterForms(printer) : std::nullopt;
  // Having no forms is not a failure: the model's papers then stand alone.
  if (!forms) return papers;
  const FormFilter filter{core, &manager.Strings()};
  for (PrinterForm& form : *forms) {
    const FormFit fit = filter.ClassifyFormSize(form);
    // A form that the model's list already holds would show up twice. The test takes the whole
    // form, so it has to come before the move below, which gives the name away.
    if (fit == FormFit::kTooSmall || filter.IsFormListedAsPaper(form)) continue;
    const FormBaseEntry entry = EntryOfForm(form, fit, filter.Largest());
    papers.push_back({std::move(form.name), entry});
  }
  return papers;
}

POINT SizeOf(const FormBaseEntry& entry) {
  // EntryOfItem puts the same number in both fields, while EntryOfForm bases its entry on
  // DMPAPER_USER; that difference is what tells them apart here.
  const bool ofModel = entry.paper == entry.basePaper;
  if (ofModel) return {static_cast<WORD>(entry.size.cx), static_cast<WORD>(entry.size.cy)};
  return {entry.size.cx, entry.size.cy};
}

// The answer to kCapabilityFormBase: a WORD with the count, and then an entry for each paper, from byte 2 on.
class FormBaseList {
 public:
  explicit FormBaseList(BYTE* output) noexcept : output_{output} {}

  void Write(const std::vector<Paper>& papers) const {
    StoreUnaligned(output_, static_cast<WORD>(papers.size()));
    BYTE* next = output_ + sizeof(WORD);
    for (const Paper& paper : papers) {
      FormBaseEntry entry = paper.entry;
      SetFieldText(entry.name, paper.name);
      // The copy stops at `callers`, so what the buffer holds from there on is left alone, yet the
      // step is the full 96 bytes: entries start at bytes 2, 98 and 194. These addresses need not
      // suit the struct's alignment, hence memcpy.
      std::memcpy(next, &entry, offsetof(FormBaseEntry, callers));
      next += sizeof entry;
    }
  }

 private:
  BYTE* output_;
};

bool HasRoomForNames(const void* output, size_t outputLength, size_t count) {
  // Dividing the length cannot overflow, as multiplying the count could. With names of 64
  // characters, for example, a buffer of 200 has room for 3 papers, and a fourth fails. Without a
  // buffer nothing is written, so any count passes.
  if (!output || count <= outputLength / kPaperNameLength) return true;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return false;
}

std::optional<std::vector<std::wstring>> ListReadyMedia(HANDLE printer, bool withNames) {
  CUICoreManager manager;
  if (!manager.Init(printer, std::array{FID_OUTPUT_PAPER_SIZE}, kCfgxDeviceCaps, UserIF::kWithUserFiles)) {
    return std::nullopt;
  }
  UICore::IUICore& core = manager.Core();
  std::vector<std::wstring> names;
  for (const ItemID item : core.GetItemIDList(FID_OUTPUT_PAPER_SIZE)) {
    // A user-defined size names no particular sheet, and a paper that needs an output paper is
    // printed on another one, so neither is listed as ready.
    if (item == DMPAPER_USER || !core.IsItemVisible(FID_OUTPUT_PAPER_SIZE, item, kMissingFails) ||
        NeedsOutputPaper(core, FID_OUTPUT_PAPER_SIZE, item)) {
      continue;
    }
    names.push_back(withNames ? NameOf(manager, FID_OUTPUT_PAPER_SIZE, item) : std::wstring{});
  }
  return names;
}

}  // namespace

DWORD GetPaperCapability(HANDLE printer, WORD capability, void* output, size_t outputLength) noexcept {
  const bool withNames = output && (capability == DC_PAPERNAMES || capability == kCapabilityFormBase);
  // This function is noexcept, so the listing runs under Guarded; a failure there ends as an empty
  // optional, like a failed load.
  const auto papers = Guarded(std::nullopt, [&] { return ListPapers(printer, withNames); });
  if (!papers || !HasRoomForNames(output, outputLength, papers->size())) return kCapabilityFailed;

  if (capability == kCapabilityFormBase && output) FormBaseList{static_cast<BYTE*>(output)}.Write(*papers);
  CapabilityList list{output};
  for (const Paper& paper : *papers) {
    if (capability == DC_PAPERS) list.Add(paper.entry.paper);
    if (capability == DC_PAPERSIZE) list.Add(SizeOf(paper.entry));
    if (capability == DC_PAPERNAMES) list.AddName<kPaperNameLength>(paper.name);
  }
  // Counts the papers and not the list, to which the loop adds nothing for the form base or an
  // unknown capability.
  return static_cast<DWORD>(papers->size());
}

DWORD GetMediaReadyNames(HANDLE printer, void* output, size_t outputLength) {
  const auto names = ListReadyMedia(printer, output != nullptr);
  if (!names || !HasRoomForNames(output, outputLength, names->size())) return kCapabilityFailed;

  CapabilityList list{output};
  for (const std::wstring& name : *names) list.AddName<kPaperNameLength>(name);
  return list.Count();
}
