// The life of a printer, as the spooler tells it. Only a new printer and a new connection need any work.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "entry/dispatch/imps.h"

// The key of the settings store that keeps the module names of a connection to a printer on another computer, below
// the print provider's entry for that computer's printer. Nothing for a printer of this computer.
std::optional<std::wstring> ConnectionDataKeyPath(const wchar_t* serverName, std::wstring_view printerName);

namespace DDI {

class CVQPageDrvPrinterEventImp : public IDrvPrinterEventImp {
 public:
  BOOL Initialize(const wchar_t* printerName, DWORD flags) override;
  BOOL AddConnection(const wchar_t* printerName, DWORD flags) override;

  BOOL Delete(const wchar_t* printerName, DWORD flags) override;
  BOOL DeleteConnection(const wchar_t* printerName, DWORD flags) override;
  BOOL AttributesChanged(const wchar_t* printerName, DWORD flags, LPARAM attributes) override;
  BOOL CacheDelete(const wchar_t* printerName, DWORD flags) override;
  BOOL CacheRefresh(const wchar_t* printerName, DWORD flags) override;
  BOOL ConfigurationChange(const wchar_t* printerName, DWORD flags) override;
  BOOL ConfigurationUpdate(const wchar_t* printerName, DWORD flags) override;
};

}  // namespace DDI
