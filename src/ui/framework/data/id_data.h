// The control tables: for each dialog, the help topic and tooltip of every control and whether it gets an object.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <vector>

#include "base/error_trap.h"
#include "printer/control_table.h"

namespace UIProc {

class CConvDlgTmpl;
class CUIPageResource;

// Serves the tables that are built into the driver, for a model whose dialogs are resources.
class CIDData : public CErrorTrap {
 public:
  // The dialog's own row comes first. Nothing for a dialog without a table; otherwise valid while the manager lives.
  virtual std::optional<IDDataTable> GetIDTable(UINT dialogId);

  // The dialog that a button opens, or 0. Some buttons have a second dialog, which a variant other than 0 picks.
  static UINT GetSubDlgID(UINT buttonId, UINT variant) noexcept;

 private:
  static std::optional<std::vector<IDDataRow>> BuiltInTable(UINT dialogId);
  IDDataTable AddTable(std::vector<IDDataRow> rows, UINT dialogId);

  std::map<UINT, std::vector<IDDataRow>> tables_;
};

// Serves the tables of the model's XML templates.
class CIDDataEx : public CIDData {
 public:
  CIDDataEx(CUIPageResource& strings, CConvDlgTmpl& templates) noexcept : strings_{strings}, templates_{templates} {}

  std::optional<IDDataTable> GetIDTable(UINT dialogId) override;

 private:
  CUIPageResource& strings_;
  CConvDlgTmpl& templates_;
};

}  // namespace UIProc
