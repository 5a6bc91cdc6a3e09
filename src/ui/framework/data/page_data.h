// Which setting each control stands for, and which dialogs and controls the model hides or disables.
#pragma once

#include <windows.h>

#include <span>
#include <unordered_map>

#include "base/error_trap.h"
#include "core/core_types.h"
#include "core/get_model_info.h"

namespace UICore {
class IUICore;
}
namespace UIProc {
class CConvDlgTmpl;
}

struct CtrlBinding {
  static constexpr int kWholeFunction = -1;

  UINT dialogId = 0;
  UINT controlId = 0;
  FunctionID function = 0;  // 0 for a control that is not bound
  int item = 0;             // the item that the control stands for, or kWholeFunction

  bool operator==(const CtrlBinding&) const = default;
};

enum class UIDataState { kShown = 0, kDisabled = 1, kHidden = 2 };

class CUIPageData : public UICore::IGetModelInfo, public CErrorTrap {
 public:
  // The control id that stands for a dialog as a whole.
  static constexpr UINT kWholeDialog = 0;

  // The binary cache holds no UI data.
  bool SetModelInfoRecord(const UICore::ModelInfoBlock& /*record*/) override { return false; }
  bool SetModelInfoNode(UICore::CCoreBaseInfo* node) override { return SetFromXml(node); }
  // The node stays the core's.
  bool SetFromXml(UICore::CCoreBaseInfo* modelInfo) noexcept;

  // Takes the bindings from the model's templates, or without a converter from the built-in table.
  bool LoadCtrlTbl(UICore::IUICore& core, UIProc::CConvDlgTmpl* templates);
  // A control id has one binding across all dialogs: the first.
  void AddCtrlBinding(const CtrlBinding& binding);
  // All zero for an unbound control. The dialog id is always zero.
  CtrlBinding GetCtrlBinding(UINT controlId) const noexcept;

  // Whatever the model does not mark is visible and enabled.
  bool IsCtrlVisible(UINT dialogId, UINT controlId) const;
  bool IsCtrlEnabled(UINT dialogId, UINT controlId) const;
  bool SetCtrlHidden(UINT dialogId, UINT controlId, UIDataState state);

  // The element that holds all the marks; null when the model has none.
  UICore::CCoreBaseInfo* GetUIDataNode() const;
  // Replaces that element by a copy of `node`.
  bool SetUIDataNode(const UICore::CCoreBaseInfo& node);

 private:
  static std::span<const CtrlBinding> BuiltInBindings() noexcept;
  UICore::CCoreBaseInfo* FindMarks(UINT dialogId, UINT controlId) const;

  std::unordered_map<UINT, CtrlBinding> bindings_;
  UICore::CCoreBaseInfo* modelInfo_ = nullptr;
};
