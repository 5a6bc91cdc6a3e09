// What the maker's form-overlay program asks of a printer to lay a form out for it: the models and levels, papers and
// resolutions, the zoom that fits one size onto another, and the printer's font that stands for a face name.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/handles.h"
#include "base/module.h"
#include "base/text.h"
#include "maker/device_font.h"
#include "printer/capabilities.h"
#include "printer/core_creator.h"
#include "printer/core_manager.h"
#include "printer/dll_module.h"
#include "storage/locator.h"
#include "storage/trace.h"
#include "vqui.h"

namespace UIProc {

// The driver's resource module, whose raw resources describe the printer's fonts.
class CResourceDll : public CDllModule {};

namespace {

constexpr ItemID kUserPaper = 256;
constexpr FunctionID kFormFunctions[] = {FID_PAPER_SIZE, FID_OUTPUT_PAPER_SIZE, FID_RESOLUTION, FID_FUNC_LEVEL,
                                         FID_FONT_LIST};
constexpr size_t kMaxPaperName = 255;
constexpr size_t kDriverNameRoom = 33;  // with its terminator
constexpr wchar_t kDeviceFontType = 517;
constexpr uint32_t kShiftJis = 128;

struct Paper {
  FormPaperEntry entry;
  std::string name;
};

}  // namespace

// Lives for one call.
class CFormExportFunc {
 public:
  // Without a name there is no printer, which only the fit of one size onto another does without.
  explicit CFormExportFunc(const char* printerName) {
    if (!printerName) return;
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<char*>(printerName), &handle, nullptr)) return;
    printer_.reset(handle);
    if (!creator_.Create(printer_.get(), kCfgxFull, UserIF::kWithoutUserFiles) || !creator_.Load(kFormFunctions) ||
        !model_.Init(*creator_.Core(), creator_.Locator())) {
      printer_.reset();
      return;
    }
    resources_ = std::make_unique<CResourceDll>();
    const auto path = creator_.Locator().GetFilePath(ModelFileKind::kResourceModule);
    if (!path || !resources_->Load(*path, LoadAs::kExecutable)) resources_.reset();
  }
  virtual ~CFormExportFunc() = default;

  bool IsReady() const { return printer_ && creator_.Core(); }
  UICore::IUICore& Core() const { return *creator_.Core(); }
  const CLogPrinter& LogPrinter() const { return model_.LogPrinter(); }

  std::vector<WORD> GetModelID() const {
    const auto model = ReadModelID(CNamePageAnswer{creator_.Locator()});
    return model ? std::vector<WORD>{*model} : std::vector<WORD>{};
  }

  std::vector<WORD> GetFuncLevels() const {
    std::vector<WORD> levels;
    for (const ItemID item : Visible(FID_FUNC_LEVEL))
      levels.push_back(static_cast<WORD>(Core().GetItemAttribute(FID_FUNC_LEVEL, item, attr::kLevel).value_or(0)));
    return levels;
  }

  // Also the largest horizontal and vertical resolution.
  std::vector<WORD> GetResolutions(Resolution& largest) const {
    std::vector<WORD> resolutions;
    largest = {};
    for (const ItemID item : Visible(FID_RESOLUTION)) {
      const auto x = static_cast<WORD>(Core().GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionX).value_or(0));
      const auto y = static_cast<WORD>(Core().GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionY).value_or(0));
      resolutions.push_back(x);
      largest = {std::max(largest.horizontal, x), std::max(largest.vertical, y)};
    }
    return resolutions;
  }

  // Nothing where the largest resolutions would divide by zero.
  std::optional<std::vector<Paper>> GetPaperList(FunctionID function, Resolution largest) {
    std::vector<Paper> papers;
    for (const ItemID item : Visible(function)) {
      const auto name = GetItemDisplayName(Core(), function, item, &model_.Strings());
      if (!name) break;
      Paper paper{{}, WideToAnsiString(std::wstring_view{*name}.substr(0, kMaxPaperName))};
      if (paper.name.empty() && !name->empty()) break;
      paper.entry.code = static_cast<WORD>(item);
      if (item != kUserPaper) {
        if (largest.horizontal == 0 || largest.vertical == 0) return std::nullopt;
        const auto value = [&](std::wstring_view attribute) {
          return int64_t{Core().GetItemAttribute(function, item, attribute).value_or(0)};
        };
        paper.entry.width = static_cast<WORD>(value(attr::kPaperWidth));
        paper.entry.height = static_cast<WORD>(value(attr::kPaperHeight));
        paper.entry.printableWidth = static_cast<WORD>(DotsToTenths(value(attr::kPrintableWidth), largest.horizontal));
        paper.entry.printableHeight = static_cast<WORD>(DotsToTenths(value(attr::kPrintableHeight), largest.vertical));
      }
      papers.push_back(std::move(paper));
    }
    return papers;
  }

  std::optional<std::string> GetDriverName() const {
    const auto name =
        CNamePageAnswer{creator_.Locator()}.GetName(DriverInfoIndex::kDriverNameForInstall, kDriverNameRoom);
    if (!name) return std::nullopt;
    std::string ansi = WideToAnsiString(*name);
    ansi.resize(std::min(ansi.size(), kDriverNameRoom - 1));
    return ansi;
  }

  // The printer's font that stands for a face name, "@" in front for vertical writing.
  std::optional<std::string> MapFontName(std::string_view face) {
    if (!resources_) return std::nullopt;
    const bool vertical = face.starts_with('@');
    for (const ItemID item : Core().GetItemIDList(FID_FONT_LIST)) {
      const auto display = GetItemDisplayName(Core(), FID_FONT_LIST, item, &model_.Strings());
      if (!display) continue;
      const std::string name = WideToAnsiString(*display);
      const bool matches = name == face || (vertical && name == face.substr(1) &&
                                            Core().GetItemAttribute(FID_FONT_LIST, item, attr::kCharset) == kShiftJis);
      if (!matches) continue;
      const auto resourceId = Core().GetItemAttribute(FID_FONT_LIST, item, attr::kFontResource);
      if (!resourceId || *resourceId > MAXWORD) continue;
      const ByteView resource =
          ResourceBytes(resources_->Module(), MAKEINTRESOURCEW(*resourceId), MAKEINTRESOURCEW(kDeviceFontType));
      auto deviceName = DeviceFontName(resource);
      if (!deviceName) continue;
      if (face.starts_with('@')) {
        // The printer's naming of the vertical variant. Only the bytes that the name has are replaced.
        constexpr char kVertical[] = {0x1D, 0x3B, 0x73, 0x46};
        for (size_t i = 0; i < std::size(kVertical) && 2 * i < deviceName->size(); ++i)
          (*deviceName)[2 * i] = kVertical[i];
      }
      return deviceName;
    }
    return std::nullopt;
  }

 private:
  std::vector<ItemID> Visible(FunctionID function) const {
    std::vector<ItemID> items;
    for (const ItemID item : Core().GetItemIDList(function))
      if (Core().IsItemVisible(function, item, kMissingHolds, kMarkAndRules)) items.push_back(item);
    return items;
  }

  UniquePrinter printer_;
  std::unique_ptr<CResourceDll> resources_;
  UserIF::CCreateUICoreMgr creator_;
  UserIF::CNeedUICoreMgr model_;
};

}  // namespace UIProc

namespace {

using UIProc::CFormExportFunc;
using UIProc::kDriverNameRoom;
using UIProc::Paper;

// The zoom of a form, in percent.
constexpr WORD kSmallestZoom = 50;
constexpr WORD kLargestZoom = 200;

void WriteWords(WORD* target, std::initializer_list<WORD> words) {
  if (!target) return;
  for (const WORD word : words) StoreUnaligned(target++, word);
}

void WriteWords(WORD* target, const std::vector<WORD>& words) {
  if (!target) return;
  for (size_t i = 0; i < words.size(); ++i) StoreUnaligned(target + i, words[i]);
}

void WritePapers(FormPaperEntry* target, const std::vector<Paper>& papers) {
  if (!target) return;
  for (size_t i = 0; i < papers.size(); ++i) {
    auto* bytes = reinterpret_cast<BYTE*>(target + i);
    FormPaperEntry entry = LoadUnaligned<FormPaperEntry>(bytes);
    std::memcpy(&entry, &papers[i].entry, offsetof(FormPaperEntry, callers));
    if (entry.name) std::memcpy(entry.name, papers[i].name.c_str(), papers[i].name.size() + 1);
    StoreUnaligned(bytes, entry);
  }
}

WORD LongestName(const std::vector<Paper>& papers) {
  size_t longest = 0;
  for (const Paper& paper : papers) longest = std::max(longest, paper.name.size());
  return static_cast<WORD>(longest + 1);
}

int PrinterSpec(CFormExportFunc& form, WORD kind, void* record) {
  const bool color = (form.LogPrinter().wCapabilities2 & UIProc::kCaps2Color) != 0;
  Resolution largest;
  const std::vector<WORD> resolutions = form.GetResolutions(largest);
  const auto papers = form.GetPaperList(FID_PAPER_SIZE, largest);
  const auto outputPapers = form.GetPaperList(FID_OUTPUT_PAPER_SIZE, largest);
  if (!papers || !outputPapers) return 0;
  const auto driverName = form.GetDriverName();
  const std::vector<WORD> levels = form.GetFuncLevels();

  if (kind == VQFORM_COUNTS) {
    const FormPrinterSpecCounts counts{2,
                                       static_cast<WORD>(papers->size()),
                                       LongestName(*papers),
                                       static_cast<WORD>(outputPapers->size()),
                                       LongestName(*outputPapers),
                                       3,
                                       static_cast<WORD>(resolutions.size()),
                                       static_cast<WORD>(color ? 2 : 1),
                                       static_cast<WORD>(driverName ? kDriverNameRoom - 1 : 0),
                                       static_cast<WORD>(levels.size())};
    StoreUnaligned(record, counts);
    return 1;
  }
  if (kind != VQFORM_LISTS) return 1;
  const auto lists = LoadUnaligned<FormPrinterSpecLists>(record);
  if (!lists.unit) return 0;
  WriteWords(lists.resolutions, resolutions);
  WriteWords(lists.versions, {1, 2});
  WritePapers(lists.papers, *papers);
  WriteWords(lists.unit, {2});
  WriteWords(lists.units, {2, 4, 0});
  WriteWords(lists.largestZoom, {kLargestZoom});
  WriteWords(lists.smallestZoom, {kSmallestZoom});
  WritePapers(lists.outputPapers, *outputPapers);
  if (color) {
    WriteWords(lists.colorModes, {1, 2});
  } else {
    WriteWords(lists.colorModes, {2});
  }
  if (lists.driverName) {
    const std::string name = driverName.value_or(std::string{});
    std::memcpy(lists.driverName, name.c_str(), name.size() + 1);
  }
  WriteWords(lists.formLevels, levels);
  return 1;
}

}  // namespace

int WINAPI VQFormDrvSupportCapabilities(const char* printerName, WORD kind, WORD* models, WORD* levels) {
  WriteTrace("VQFormDrvSupportCapabilities");
  return Guarded(0, [&] {
    CFormExportFunc form{printerName};
    if (!form.IsReady()) return 0;
    const std::vector<WORD> modelIds = form.GetModelID();
    const std::vector<WORD> levelList = form.GetFuncLevels();
    if (kind == VQFORM_COUNTS) {
      WriteWords(models, {static_cast<WORD>(modelIds.size())});
      WriteWords(levels, {static_cast<WORD>(levelList.size())});
    } else if (kind == VQFORM_LISTS) {
      WriteWords(models, modelIds);
      WriteWords(levels, levelList);
    }
    return 1;
  });
}

int WINAPI VQFormPrinterSpec(const char* printerName, WORD kind, void*, void* record) {
  WriteTrace("VQFormPrinterSpec");
  return Guarded(0, [&] {
    if (!record) return 0;
    CFormExportFunc form{printerName};
    return form.IsReady() ? PrinterSpec(form, kind, record) : 0;
  });
}

short WINAPI VQFormFitMagnification(short* source, short* target, short mode) {
  constexpr short kFailed = -1;
  switch (mode) {
    case VQFORM_FIT_SIZE: {
      if (!source || !target) return kFailed;
      const int w = LoadUnaligned<short>(source), h = LoadUnaligned<short>(source + 1);
      const int width = LoadUnaligned<short>(target), height = LoadUnaligned<short>(target + 1);
      const int rx = w != 0 ? width * 100 / w : 0;
      const int ry = h != 0 ? height * 100 / h : 0;
      return static_cast<short>(std::clamp<int>(std::min(rx, ry), kSmallestZoom, kLargestZoom));
    }
    case VQFORM_FIT_TWO_UP:
    case VQFORM_FIT_FOUR_UP: {
      if (!source) return kFailed;
      const int paperWidth = LoadUnaligned<short>(source), paperHeight = LoadUnaligned<short>(source + 1);
      const int mx = (paperWidth - LoadUnaligned<short>(source + 2)) / 2;
      const int my = (paperHeight - LoadUnaligned<short>(source + 3)) / 2;
      const int p = paperWidth - 2 * mx;
      const int q = paperHeight - 2 * my;
      if (p == 0 || q == 0) return kFailed;
      if (mode == VQFORM_FIT_TWO_UP) return static_cast<short>(std::min((q - 2 * my) * 50 / p, p * 100 / q));
      return static_cast<short>(std::min((p - 2 * mx) * 50 / p, (q - 2 * my) * 50 / q));
    }
    default:
      return 100;
  }
}

short WINAPI VQFormService(short kind, const char* printerName, char* buffer) {
  WriteTrace("VQFormService");
  return Guarded(short{0}, [&]() -> short {
    if (kind != VQFORM_SLOT_STATUS && kind != VQFORM_DEVICE_FONT) return 0;
    CFormExportFunc form{printerName};
    if (!form.IsReady()) return 0;
    if (kind == VQFORM_SLOT_STATUS) return static_cast<short>(form.LogPrinter().wSlotStatus);
    if (!buffer) return 0;
    const auto name = form.MapFontName(buffer);
    if (!name) return 0;
    std::memcpy(buffer, name->c_str(), name->size() + 1);
    return static_cast<short>(name->size());
  });
}
