// The model's list of controls that are shown, hidden or greyed by the settings of other controls.
#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <vector>

#include "base/error_trap.h"
#include "printer/xml_reader.h"

namespace UICore {
class IFilePath;
}

// Lists keep the file's order. An id that the file does not name gives an empty list.
class CUIDependData : public CErrorTrap {
 public:
  // False for a model without the file, which has no dependencies.
  bool Load(const UICore::IFilePath& locator);

  // The controls that depend on this one.
  std::span<const UINT> GetDependents(UINT controlId) const noexcept { return ListOf(controls_.parents, controlId); }
  // The controls on which this one depends.
  std::span<const UINT> GetSources(UINT controlId) const noexcept { return ListOf(controls_.children, controlId); }
  // Every dependent control of a dialog.
  std::span<const UINT> GetGroup(UINT dialogId) const noexcept { return ListOf(groups_.children, dialogId); }
  // How the control follows its sources; 0 when the file does not say.
  UINT GetDependencyKind(UINT controlId) const noexcept;

 private:
  using IdLists = std::map<UINT, std::vector<UINT>>;
  static std::span<const UINT> ListOf(const IdLists& lists, UINT id) noexcept;

  XmlIdTree groups_;
  XmlIdTree controls_;
};
