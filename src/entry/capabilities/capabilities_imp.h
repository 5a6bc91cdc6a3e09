// What the printer can do, as applications and the spooler ask it. Each answer loads only the functions that it needs.
#pragma once

#include <windows.h>

#include "entry/dispatch/imps.h"

namespace DDI {

// Holds no data: each method works from its query alone, and those that need the printer's
// configuration build and drop a core manager within the call. The dispatcher reaches the methods
// through member pointers of the interface, so a new one also needs an entry in its route table.
class CVQPageDrvDeviceCapabilitiesImp : public IDrvDeviceCapabilitiesImp {
 public:
  DWORD DCBinAdjust(const CapabilityQuery& query) override;
  DWORD DCBinNames(const CapabilityQuery& query) override;
  DWORD DCBins(const CapabilityQuery& query) override;
  DWORD DCCollate(const CapabilityQuery& query) override;
  DWORD DCColorDevice(const CapabilityQuery& query) override;
  DWORD DCCopies(const CapabilityQuery& query) override;
  DWORD DCDriver(const CapabilityQuery& query) override;
  DWORD DCDuplex(const CapabilityQuery& query) override;
  DWORD DCEnumResolutions(const CapabilityQuery& query) override;
  DWORD DCExtra(const CapabilityQuery& query) override;
  DWORD DCFields(const CapabilityQuery& query) override;
  DWORD DCFileDependencies(const CapabilityQuery& query) override;
  // Answers 0, not kCapabilityFailed, when the configuration does not load; DCMinExtent shares
  // this body and the same rule.
  DWORD DCMaxExtent(const CapabilityQuery& query) override;
  DWORD DCMediaReady(const CapabilityQuery& query) override;
  DWORD DCMediaTypeNames(const CapabilityQuery& query) override;
  DWORD DCMediaTypes(const CapabilityQuery& query) override;
  DWORD DCMinExtent(const CapabilityQuery& query) override;
  DWORD DCNup(const CapabilityQuery& query) override;
  DWORD DCOrientation(const CapabilityQuery& query) override;
  DWORD DCPaperNames(const CapabilityQuery& query) override;
  DWORD DCPapers(const CapabilityQuery& query) override;
  DWORD DCPaperSize(const CapabilityQuery& query) override;
  DWORD DCPersonality(const CapabilityQuery& query) override;
  // Fails without a printer, but answers 0 when there is one whose configuration does not load.
  DWORD DCPrinterMem(const CapabilityQuery& query) override;
  DWORD DCPrintRate(const CapabilityQuery& query) override;
  DWORD DCPrintRatePPM(const CapabilityQuery& query) override;
  DWORD DCPrintRateUnit(const CapabilityQuery& query) override;
  DWORD DCSize(const CapabilityQuery& query) override;
  DWORD DCStaple(const CapabilityQuery& query) override;
  DWORD DCTrueType(const CapabilityQuery& query) override;
  DWORD DCVersion(const CapabilityQuery& query) override;
};

// Covers the two name lists that DrvSplDeviceCaps routes. Unlike the class above it passes on the
// query's outputLength, so a short buffer makes the call fail before anything is written to it.
class CVQPageDrvSplDeviceCapsImp : public IDrvSplDeviceCapsImp {
 public:
  DWORD DCMediaReady(const CapabilityQuery& query) override;
  DWORD DCPaperNames(const CapabilityQuery& query) override;
};

}  // namespace DDI
