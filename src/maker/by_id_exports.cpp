// The settings by number: each call moves the caller's DEVMODE into a settings core of its own, lets the number's
// command read or change it, and on a successful change writes the new DEVMODE back into the caller's record.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/handles.h"
#include "maker/by_id/commands.h"
#include "printer/model_info.h"
#include "storage/trace.h"
#include "vqui.h"

namespace {

constexpr WORD kDriverInfoBlockSize = 40;

enum class Operation { kRange, kGet, kSet };

// Never offered by this interface, although the command levels name some of them.
constexpr int kNeverServed[] = {240, 250, VQDD_ID_EXT_OVERLAY, VQDD_ID_FUNC_LEVEL, 290, 300, 310, 320, 330, 340};
// Only on printers that do not speak the language variant VQPLS.
constexpr int kNotForVqpls[] = {VQDD_ID_OVERLAY, VQDD_ID_HALFTONE, VQDD_ID_FONT_SUBS};
constexpr int kServed[] = {10, 30, 40, 50, 60, 90, 120, 130, 140, 150, 160, 170, 180, 190, 202, 210, 220, 230, 280};
// These take a pointer to a structure as their value.
constexpr int kStructureSets[] = {30, 90, 120, 130, 140, 160, 190, 202, 230};

bool IsIn(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

VQDI::VqddResult VqddCheckId(Operation operation, WORD capabilities1, int id, const void* argument) {
  if (IsIn(kNeverServed, id)) return VQDD_NOT_OFFERED;
  if (operation == Operation::kRange && id == VQDD_ID_ORIENT) return VQDD_UNKNOWN_ID;
  if (IsIn(kNotForVqpls, id) && (capabilities1 & UIProc::kCaps1Vqpls)) return VQDD_NOT_OFFERED;
  if (operation != Operation::kRange && id == VQDD_ID_DUPLEX && !(capabilities1 & UIProc::kCaps1Booklet))
    return VQDD_NOT_OFFERED;
  if (!IsIn(kServed, id) && !(operation != Operation::kRange && id == VQDD_ID_ORIENT)) return VQDD_UNKNOWN_ID;
  if (operation != Operation::kSet || IsIn(kStructureSets, id)) return argument ? VQDD_OK : VQDD_BAD_ARGUMENT;
  return VQDD_OK;
}

VQDI::VqddResult VqddCheckGetRangeId(WORD capabilities1, int id, const void* out) {
  return VqddCheckId(Operation::kRange, capabilities1, id, out);
}
VQDI::VqddResult VqddCheckGetDataId(WORD capabilities1, int id, const void* out) {
  return VqddCheckId(Operation::kGet, capabilities1, id, out);
}
VQDI::VqddResult VqddCheckSetDataId(WORD capabilities1, int id, const void* value) {
  return VqddCheckId(Operation::kSet, capabilities1, id, value);
}

// The caller's two halves as one DEVMODE of the driver.
DriverDevmode BuildFullDevMode(VQDI::RecordView record) {
  DriverDevmode devmode{};
  auto* bytes = reinterpret_cast<BYTE*>(&devmode);
  std::memcpy(bytes, record.PublicPart(), sizeof(DEVMODEW));
  std::memcpy(bytes + sizeof(DEVMODEW), record.PrivatePart(), kDevmodePrivateSize);
  devmode.dm.dmSpecVersion = kDevmodeSpecVersion;
  devmode.dm.dmDriverVersion = kDevmodeDriverVersion;
  devmode.dm.dmSize = sizeof(DEVMODEW);
  devmode.dm.dmDriverExtra = kDevmodePrivateSize;
  devmode.privateSize = kDevmodePrivateSize;
  return devmode;
}

// Moves the record's DEVMODE into a settings core of its own; the printer stays open for the command.
VQDI::VqddResult VqddOpen(VQDI::RecordView record, UniquePrinter& printer, VQDI::VqddSession& session) {
  const auto devmode = std::make_unique<DriverDevmode>(BuildFullDevMode(record));
  const std::string name = record.PrinterName();
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE handle = nullptr;
  if (!OpenPrinterA(const_cast<char*>(name.c_str()), &handle, &defaults)) return VQDD_FAILED;
  printer.reset(handle);
  return session.VqddSetupCore(printer.get(), &devmode->dm) ? VQDD_OK : VQDD_FAILED;
}

using IdCheck = VQDI::VqddResult (*)(WORD capabilities1, int id, const void* argument);

// The common frame of the three: open, check the number, run the command, close.
template <typename Command>
VQDI::VqddResult RunVqdd(IdCheck check, VqddDataRecord* record, int id, const void* argument, Command&& command) {
  if (!record) return VQDD_BAD_ARGUMENT;
  return Guarded(int{VQDD_FAILED}, [&]() -> int {
    const VQDI::RecordView view{record};
    UniquePrinter printer;
    VQDI::VqddSession session;
    if (const VQDI::VqddResult failed = VqddOpen(view, printer, session)) return failed;
    if (const VQDI::VqddResult refused = check(session.LogPrinter().wCapabilities1, id, argument)) return refused;
    return command(session, view);
  });
}

}  // namespace

int WINAPI VQDD_GetDrivInfo(const VqddDataRecord* record, VqddDriverInfo* out) {
  if (!out) return sizeof(VqddDriverInfo);
  if (!record) return sizeof(VqddDriverInfo);
  VqddDriverInfo info{};
  info.size = kDriverInfoBlockSize;
  const size_t length = strnlen(record->driverInfo, sizeof record->driverInfo - 1);
  std::memcpy(info.text, record->driverInfo, length);
  StoreUnaligned(out, info);
  return sizeof(VqddDriverInfo);
}

int WINAPI VQDD_GetCmdLevel(const void*, int id) {
  constexpr int kLevel2[] = {10, 20, 30, 40, 120, 130, 140, 150, 202, 260, 270};
  constexpr int kLevel3[] = {50, 60, 90, 160, 170, 180, 190, 210, 220, 230, 280};
  if (IsIn(kLevel2, id)) return 2;
  if (IsIn(kLevel3, id)) return 3;
  return -1;
}

int WINAPI VQDD_GetRange(VqddDataRecord* record, int id, void* out) {
  const TraceModeScope traceMode;
  WriteTrace("VQDD_GetRange");
  return RunVqdd(VqddCheckGetRangeId, record, id, out, [&](VQDI::VqddSession& data, VQDI::RecordView view) {
    return VQDI::VqdiGetRange(data, view, id, out);
  });
}

int WINAPI VQDD_GetData(VqddDataRecord* record, int id, void* out) {
  const TraceModeScope traceMode;
  WriteTrace("VQDD_GetData");
  return RunVqdd(VqddCheckGetDataId, record, id, out, [&](VQDI::VqddSession& data, VQDI::RecordView view) {
    return VQDI::VqdiGetData(data, view, id, out);
  });
}

int WINAPI VQDD_SetData(VqddDataRecord* record, int id, ULONG_PTR value) {
  const TraceModeScope traceMode;
  WriteTrace("VQDD_SetData");
  return RunVqdd(
      VqddCheckSetDataId, record, id, reinterpret_cast<const void*>(value),
      [&](VQDI::VqddSession& data, VQDI::RecordView view) { return VQDI::VqdiSetData(data, view, id, value); });
}

int WINAPI VQDD_GetOrgDevMode(void) { return 1; }
