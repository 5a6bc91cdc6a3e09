// The page printers' Imps, by kind.

#include <new>

#include "entry/capabilities/capabilities_imp.h"
#include "entry/convert/convert_devmode_imp.h"
#include "entry/dispatch/dispatcher.h"
#include "entry/dispatch/query_imps.h"
#include "entry/events/document_event_imp.h"
#include "entry/events/driver_event_imp.h"
#include "entry/events/printer_event_imp.h"
#include "entry/sheets/device_sheets_imp.h"
#include "entry/sheets/document_sheets_imp.h"
#include "printer/driver_devmode.h"

namespace DDI {
namespace {

struct ImpMaker {
  DdiImpKind kind;
  std::unique_ptr<CErrorTrap> (*make)();
};

template <typename Imp>
constexpr ImpMaker kMakerOf{Imp::kKind, []() -> std::unique_ptr<CErrorTrap> { return std::make_unique<Imp>(); }};

constexpr ImpMaker kImps[] = {
    kMakerOf<CVQPageDrvConvertDevModeImp>,       kMakerOf<CVQPageDrvDeviceCapabilitiesImp>,
    kMakerOf<CVQPageDrvDevicePropertySheetsImp>, kMakerOf<CVQPageDrvDocumentPropertySheetsImp>,
    kMakerOf<CVQPageDrvPrinterEventImp>,         kMakerOf<CVQPageDevQueryPrintExImp>,
    kMakerOf<CVQPageDrvSplDeviceCapsImp>,        kMakerOf<CVQPageDrvQueryColorProfileImp>,
    kMakerOf<CVQPageDrvQueryJobAttributesImp>,   kMakerOf<CVQPageDrvDocumentEventImp>,
    kMakerOf<CVQPageDrvDriverEventImp>,          kMakerOf<CVQPageDrvUpgradePrinterImp>,
};

}  // namespace

DWORD CVQPageDDI::GetDevModeSize() const { return kDevmodeSize; }

HRESULT CVQPageDDI::CreateImp(DdiImpKind kind, std::unique_ptr<CErrorTrap>* imp) try {
  for (const ImpMaker& maker : kImps) {
    if (!imp || maker.kind != kind) continue;
    *imp = maker.make();
    return S_OK;
  }
  return E_INVALIDARG;
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
} catch (...) {
  return E_FAIL;
}

}  // namespace DDI
