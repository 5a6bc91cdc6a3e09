/*
 * Answers the capability questions put to the printer driver, some from constants and the rest
 * from the printer's configuration. A method receives a CapabilityQuery, traces its own name and,
 * where the answer depends on the printer, loads a core manager with the functions it needs; what
 * the core says becomes a number or entries written through CapabilityList. No state is kept
 * between calls, so the methods can run in any order. Paired queries, such as names and numbers,
 * share one body and are told apart by query.capability. The paper questions go on to the
 * functions of papers.h.
 */
#include "entry/capabilities/capabilities_imp.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "devmode/stored_device_property.h"
#include "entry/capabilities/answer.h"
#include "entry/capabilities/papers.h"
#include "printer/capabilities.h"
#include "printer/core_manager.h"
#include "printer/driver_devmode.h"
#include "storage/trace.h"

namespace DDI {
namespace {

using Imp = CVQPageDrvDeviceCapabilitiesImp;
using UserIF::CUICoreManager;

constexpr DWORD kLandscapeDegrees = 90;
constexpr DWORD kPagesPerSheet[] = {1, 2, 4};

// Callers pass __func__, which is the bare name inside a member function, so DCBins is logged as
// DrvDeviceCapabilities::DCBins.
void Trace(std::string_view operation) { WriteTrace(std::string{"DrvDeviceCapabilities::"}.append(operation)); }

DWORD Constant(std::string_view operation, DWORD answer) {
  Trace(operation);
  return answer;
}

// A fact about the DEVMODE, which only a printer has.
DWORD DevmodeConstant(std::string_view operation, const CapabilityQuery& query, DWORD answer) {
  return Constant(operation, query.printer ? answer : kCapabilityFailed);
}

// Without a printer both fail.
bool Load(CUICoreManager& manager, const CapabilityQuery& query, std::span<const FunctionID> functions = {}) {
  return manager.Init(query.printer, functions, kCfgxDeviceCaps);
}

// The stored device properties go onto a core that Init has already filled, so the order of the
// two calls is fixed and a failed Init skips the second. An answer that depends on fitted options,
// such as sources or duplex, needs this and not plain Load.
bool LoadWithOptions(CUICoreManager& manager, const CapabilityQuery& query, std::span<const FunctionID> functions,
                     UserIF::UserFiles userFiles = UserIF::kWithoutUserFiles) {
  return manager.Init(query.printer, functions, kCfgxDeviceCaps, userFiles) &&
         ApplyDevicePropertyData(manager.Core(), query.printer);
}

// The paper sources, and the on/off functions of the options that bring them.
std::vector<FunctionID> SourceFunctions(const CapabilityQuery& query) {
  // This first manager only finds out which functions to ask for. ListSources then loads a second
  // one with the finished list, since Init takes its functions up front.
  CUICoreManager manager;
  ThrowUnless(Load(manager, query, std::array{FID_OPT_SOURCE}));
  std::vector<FunctionID> functions;
  for (const ItemID option : manager.Core().GetItemIDList(FID_OPT_SOURCE)) {
    if (const auto linked = manager.Core().GetItemAttribute(FID_OPT_SOURCE, option, attr::kLinkedFunction)) {
      functions.push_back(*linked);
    }
  }
  functions.insert(functions.end(), {FID_OPT_SOURCE, FID_PAPER_SOURCE, FID_587});
  return functions;
}

void ListSources(const CapabilityQuery& query, CapabilityList& list) {
  CUICoreManager manager;
  ThrowUnless(LoadWithOptions(manager, query, SourceFunctions(query)));
  UICore::IUICore& core = manager.Core();
  for (const ItemID source : core.GetItemIDList(FID_PAPER_SOURCE)) {
    if (!core.IsItemVisible(FID_PAPER_SOURCE, source, kMissingFails)) continue;
    // A names query without a buffer takes the number branch, which saves the look-up of the name
    // and still counts the source.
    if (query.capability == DC_BINNAMES && query.output) {
      // A source without a name keeps its place, so that names and numbers stay in step.
      const auto name = GetItemDisplayName(core, FID_PAPER_SOURCE, source, &manager.Strings());
      list.AddName<kBinNameLength>(name.value_or(std::wstring{}));
    } else {
      list.Add(static_cast<WORD>(source));
    }
  }
}

bool HasUserPaper(const DEVMODEW* devmode) {
  // dmPaperSize lies at byte 78, so the record must reach byte 80 before the field may be read.
  // A4, number 9, gives false; DMPAPER_USER, 256, and the numbers above it give true.
  constexpr size_t kOffset = offsetof(DEVMODEW, dmPaperSize);
  return devmode && DevmodeSize(devmode) >= kOffset + sizeof(short) &&
         LoadUnaligned<short>(reinterpret_cast<const BYTE*>(devmode) + kOffset) >= DMPAPER_USER;
}

}  // namespace

// The driver's own constants.

DWORD Imp::DCBinAdjust(const CapabilityQuery&) { return Constant(__func__, 0); }
DWORD Imp::DCMediaTypeNames(const CapabilityQuery&) { return Constant(__func__, 0); }
DWORD Imp::DCMediaTypes(const CapabilityQuery&) { return Constant(__func__, 0); }
DWORD Imp::DCOrientation(const CapabilityQuery&) { return Constant(__func__, kLandscapeDegrees); }
// Tells how to read the number from DCPrintRate, which comes from wPrintRatePPM, so the two must
// change together.
DWORD Imp::DCPrintRateUnit(const CapabilityQuery&) { return Constant(__func__, PRINTRATEUNIT_PPM); }
DWORD Imp::DCStaple(const CapabilityQuery&) { return Constant(__func__, 0); }
DWORD Imp::DCTrueType(const CapabilityQuery&) { return Constant(__func__, 0); }

DWORD Imp::DCDriver(const CapabilityQuery& query) { return DevmodeConstant(__func__, query, kDevmodeDriverVersion); }
DWORD Imp::DCExtra(const CapabilityQuery& query) { return DevmodeConstant(__func__, query, kDevmodePrivateSize); }
// The public part alone. The private bytes behind it are the answer of DCExtra, and a caller adds
// the two to size its buffer.
DWORD Imp::DCSize(const CapabilityQuery& query) { return DevmodeConstant(__func__, query, sizeof(DEVMODEW)); }
DWORD Imp::DCVersion(const CapabilityQuery& query) { return DevmodeConstant(__func__, query, kDevmodeSpecVersion); }

DWORD Imp::DCFileDependencies(const CapabilityQuery& query) {
  // A lone terminator is an empty list, so a caller that reads the buffer despite the count of 0
  // finds its end at once.
  if (query.output) StoreUnaligned(query.output, L'\0');
  return Constant(__func__, 0);
}

DWORD Imp::DCNup(const CapabilityQuery& query) {
  Trace(__func__);
  CapabilityList list{query.output};
  // The buffer receives 1, 2 and 4, and the answer is 3: the number of entries, not the largest of
  // them.
  for (const DWORD pages : kPagesPerSheet) list.Add(pages);
  return list.Count();
}

// Papers and their sources.

DWORD Imp::DCPapers(const CapabilityQuery& query) {
  Trace(__func__);
  return DCPaperSize(query);
}

DWORD Imp::DCPaperNames(const CapabilityQuery& query) {
  Trace(__func__);
  return DCPaperSize(query);
}

DWORD Imp::DCPaperSize(const CapabilityQuery& query) {
  Trace(__func__);
  // DCPapers and DCPaperNames end here too, so the capability must be passed on as it came and not
  // be replaced by DC_PAPERSIZE.
  return GetPaperCapability(query.printer, query.capability, query.output);
}

DWORD Imp::DCMediaReady(const CapabilityQuery& query) {
  Trace(__func__);
  return GetMediaReadyNames(query.printer, query.output);
}

DWORD Imp::DCMinExtent(const CapabilityQuery& query) {
  Trace(__func__);
  return DCMaxExtent(query);
}

DWORD Imp::DCMaxExtent(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  if (!Load(manager, query, std::array{FID_RESOLUTION, FID_PAPER_WIDTH, FID_PAPER_HEIGHT})) return 0;
  // DCMinExtent arrives here as well: any code other than DC_MAXEXTENT means the smallest extent.
  const auto limit = query.capability == DC_MAXEXTENT ? ExtentLimit::kLargest : ExtentLimit::kSmallest;
  const PaperExtent extent = GetCustomPaperExtent(manager.Core(), limit);
  // Width goes in the low word and height in the high one, so 2100 by 2970 gives 0x0B9A0834.
  return DWORD{extent.height} << 16 | extent.width;
}

DWORD Imp::DCBinNames(const CapabilityQuery& query) {
  Trace(__func__);
  return DCBins(query);
}

DWORD Imp::DCBins(const CapabilityQuery& query) {
  Trace(__func__);
  CapabilityList list{query.output};
  // ListSources throws when a manager does not load. Attempt keeps that inside this method, and
  // the answer is then the count reached so far, 0 if nothing was listed.
  Attempt([&] { ListSources(query, list); });
  return list.Count();
}

// What a job may ask for.

DWORD Imp::DCCollate(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  // The bool becomes 1 or 0, so a failed load reads as no collation and not as kCapabilityFailed.
  return Load(manager, query, std::array{FID_COLLATE}) && manager.Core().IsFunctionVisible(FID_COLLATE);
}

DWORD Imp::DCColorDevice(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  if (!Load(manager, query, std::array{FID_COLOR_MODE})) return 0;
  // The item numbers are the DMCOLOR values. A visible colour item is enough, and so is a current
  // mode other than monochrome; with colour hidden and monochrome current the answer is 0.
  return manager.Core().IsItemVisible(FID_COLOR_MODE, DMCOLOR_COLOR, kMissingFails) ||
         manager.Core().GetCurrentItemID(FID_COLOR_MODE) != ItemID{DMCOLOR_MONOCHROME};
}

DWORD Imp::DCCopies(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  return Load(manager, query, std::array{FID_COPIES}) ? GetMaxCopies(manager.Core()) : 0;
}

DWORD Imp::DCDuplex(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  return LoadWithOptions(manager, query, std::array{FID_DUPLEX_UNIT}) && manager.Core().IsOn(FID_DUPLEX_UNIT);
}

DWORD Imp::DCEnumResolutions(const CapabilityQuery& query) {
  Trace(__func__);
  CUICoreManager manager;
  if (!Load(manager, query, std::array{FID_RESOLUTION})) return 0;
  UICore::IUICore& core = manager.Core();
  CapabilityList list{query.output};
  for (const ItemID item : core.GetItemIDList(FID_RESOLUTION)) {
    if (!core.IsItemVisible(FID_RESOLUTION, item, kMissingFails)) continue;
    // X comes before Y in each pair. A missing attribute becomes 0, so that the pair keeps both
    // halves and the later pairs stay in place.
    list.Add(std::array{core.GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionX).value_or(0),
                        core.GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionY).value_or(0)});
  }
  return list.Count();
}

DWORD Imp::DCFields(const CapabilityQuery& query) {
  Trace(__func__);
  constexpr FunctionID kFunctions[] = {FID_PAPER_SIZE, FID_ORIENTATION,  FID_COPIES,
                                       FID_COLOR_MODE, FID_PAPER_SOURCE, FID_DUPLEX_UNIT};
  // The fields that follow visibility alone. Duplex is left out because it depends on IsOn,
  // further down.
  constexpr std::pair<FunctionID, DWORD> kFields[] = {{FID_PAPER_SIZE, DM_PAPERSIZE},
                                                      {FID_ORIENTATION, DM_ORIENTATION},
                                                      {FID_COPIES, DM_COPIES},
                                                      {FID_COLOR_MODE, DM_COLOR},
                                                      {FID_PAPER_SOURCE, DM_DEFAULTSOURCE}};
  CUICoreManager manager;
  if (!LoadWithOptions(manager, query, kFunctions, UserIF::kWithUserFiles)) return 0;

  // Print quality and collation are reported unconditionally. With all of kFields visible, no
  // duplex unit and A4 in the DEVMODE, the result is 0x8F03; a user-defined paper makes it 0x8F0F.
  DWORD fields = DM_PRINTQUALITY | DM_COLLATE;
  for (const auto& [function, field] : kFields) {
    if (manager.Core().IsFunctionVisible(function)) fields |= field;
  }
  if ((fields & DM_PAPERSIZE) != 0 && HasUserPaper(query.devmode)) fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  if (manager.Core().IsOn(FID_DUPLEX_UNIT)) fields |= DM_DUPLEX;
  return fields;
}

// The printer itself.

DWORD Imp::DCPersonality(const CapabilityQuery& query) {
  Trace(__func__);
  // Without a buffer the caller only wants the count, and there is a single name to give, so
  // nothing is loaded.
  if (!query.output) return 1;
  return Guarded(kCapabilityFailed, [&] {
    CUICoreManager manager;
    CapabilityList list{query.output};
    // A failed load adds no name, and the answer is 0.
    if (Load(manager, query)) list.AddName<kPersonalityLength>(manager.LogPrinter().SpeaksVqpls() ? L"VQPLS" : L"VQPL");
    return list.Count();
  });
}

DWORD Imp::DCPrinterMem(const CapabilityQuery& query) {
  Trace(__func__);
  if (!query.printer) return kCapabilityFailed;
  CUICoreManager manager;
  if (!LoadWithOptions(manager, query, std::array{FID_MEMORY, FID_MEMORY_SIZE})) return 0;
  UICore::IUICore& core = manager.Core();
  // The amount comes from the attributes of FID_MEMORY when the core has that function, and
  // otherwise from the number set in FID_MEMORY_SIZE, whose unit is kept on item 0. Either way it
  // is amount times unit, so 64 with a unit of 1024 gives 65536, and a missing factor gives 0.
  if (core.HasFunction(FID_MEMORY)) {
    return core.GetFunctionAttribute(FID_MEMORY, attr::kMemoryAmount).value_or(0) *
           core.GetFunctionAttribute(FID_MEMORY, attr::kUnit).value_or(0);
  }
  return core.GetNumericValue(FID_MEMORY_SIZE).value_or(0) *
         core.GetItemAttribute(FID_MEMORY_SIZE, 0, attr::kUnit).value_or(0);
}

DWORD Imp::DCPrintRatePPM(const CapabilityQuery& query) {
  Trace(__func__);
  return DCPrintRate(query);
}

DWORD Imp::DCPrintRate(const CapabilityQuery& query) {
  Trace(__func__);
  return Guarded(kCapabilityFailed, [&] {
    CUICoreManager manager;
    // A failed load is kCapabilityFailed here, so that it cannot be taken for a rate of 0.
    return Load(manager, query) ? DWORD{manager.LogPrinter().wPrintRatePPM} : kCapabilityFailed;
  });
}

// The spooler's own queries, which tell the size of their buffer.

DWORD CVQPageDrvSplDeviceCapsImp::DCMediaReady(const CapabilityQuery& query) {
  WriteTrace("DrvSplDeviceCaps::DCMediaReady");
  // The length lets GetMediaReadyNames refuse a buffer that is too small before it writes the
  // first name.
  return GetMediaReadyNames(query.printer, query.output, query.outputLength);
}

DWORD CVQPageDrvSplDeviceCapsImp::DCPaperNames(const CapabilityQuery& query) {
  WriteTrace("DrvSplDeviceCaps::DCPaperNames");
  return GetPaperCapability(query.printer, DC_PAPERNAMES, query.output, query.outputLength);
}

}  // namespace DDI
