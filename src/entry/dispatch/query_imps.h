// The spooler's questions that need no settings: every job is printable as it is.
#pragma once

#include "entry/dispatch/imps.h"
#include "storage/trace.h"

namespace DDI {

class CVQPageDevQueryPrintExImp : public IDevQueryPrintExImp {
 public:
  BOOL DevQueryPrintEx(DEVQUERYPRINT_INFO*) override {
    WriteTrace("DevQueryPrintEx::DevQueryPrintEx");
    return TRUE;
  }
};

class CVQPageDrvQueryColorProfileImp : public IDrvQueryColorProfileImp {
 public:
  BOOL DrvQueryColorProfile(HANDLE, DEVMODEW*, ULONG, void*, ULONG*, FLONG*) override {
    WriteTrace("DrvQueryColorProfile::DrvQueryColorProfile");
    return TRUE;
  }
};

class CVQPageDrvQueryJobAttributesImp : public IDrvQueryJobAttributesImp {
 public:
  BOOL DrvQueryJobAttributes(HANDLE, DEVMODEW*, DWORD, BYTE*) override {
    WriteTrace("DrvQueryJobAttributes::DrvQueryJobAttributes");
    return TRUE;
  }
};

}  // namespace DDI
