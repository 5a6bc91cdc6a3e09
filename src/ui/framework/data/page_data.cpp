/*
 * Answers two questions for the dialogs: which setting a control id stands for, and whether the
 * model hides or disables a control or a whole dialog. Bindings live in a map of this object,
 * while the marks are read from and written straight into the model's element tree, which is only
 * pointed at. Until SetFromXml has supplied that tree, everything counts as visible and enabled,
 * and the functions that change marks return false. Queries never create elements; SetCtrlHidden
 * adds those it needs.
 */
#include "ui/framework/data/page_data.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/ui_core.h"
#include "core/xml/nodes.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

using UICore::CCoreBaseInfo;

// The elements below tag::kUIData.
namespace UIDataElement {

constexpr std::wstring_view kDialogsTag = L"f";
constexpr std::wstring_view kDialogTag = L"F";
constexpr std::wstring_view kControlTag = L"E";

}  // namespace UIDataElement

namespace {

using UIDataElement::kControlTag;
using UIDataElement::kDialogsTag;
using UIDataElement::kDialogTag;

// A null parent gives null, so a missing level passes straight through a chain of lookups.
CCoreBaseInfo* FindById(const CCoreBaseInfo* parent, std::wstring_view name, UINT id) noexcept {
  if (!parent) return nullptr;
  for (const auto& child : parent->GetChildren()) {
    if (child->IsNodeName(name) && child->GetID() == id) return child.get();
  }
  return nullptr;
}

CCoreBaseInfo& FindOrAdd(CCoreBaseInfo& parent, std::wstring_view name) {
  CCoreBaseInfo* child = parent.GetChild(name);
  return child ? *child : parent.AddChild(name);
}

CCoreBaseInfo& FindOrAdd(CCoreBaseInfo& parent, std::wstring_view name, UINT id) {
  if (CCoreBaseInfo* child = FindById(&parent, name, id)) return *child;
  CCoreBaseInfo& child = parent.AddChild(name);
  // Without the id, FindById would miss this element next time and a duplicate would be added.
  child.SetAttributeInt(attr::kId, id);
  return child;
}

constexpr std::wstring_view Mark(bool marked) noexcept { return marked ? token::kMarked : token::kUnmarked; }

}  // namespace

bool CUIPageData::SetFromXml(CCoreBaseInfo* modelInfo) noexcept {
  modelInfo_ = modelInfo;
  return true;
}

bool CUIPageData::LoadCtrlTbl(UICore::IUICore& core, UIProc::CConvDlgTmpl* templates) {
  if (!core.GetModelInfo(*this)) return false;
  if (templates) {
    templates->ConvertXMLToCtrlTbl(*this);
  } else {
    for (const CtrlBinding& binding : BuiltInBindings()) AddCtrlBinding(binding);
  }
  return true;
}

// An existing entry is left alone, so bindings from an earlier load also win over later ones.
void CUIPageData::AddCtrlBinding(const CtrlBinding& binding) { bindings_.try_emplace(binding.controlId, binding); }

CtrlBinding CUIPageData::GetCtrlBinding(UINT controlId) const noexcept {
  const auto found = bindings_.find(controlId);
  if (found == bindings_.end()) return {};
  // The stored dialog id names only the first dialog that bound the control, so it is not handed
  // out.
  return {.controlId = controlId, .function = found->second.function, .item = found->second.item};
}

CCoreBaseInfo* CUIPageData::FindMarks(UINT dialogId, UINT controlId) const {
  const CCoreBaseInfo* data = GetUIDataNode();
  CCoreBaseInfo* dialog = FindById(data ? data->GetChild(kDialogsTag) : nullptr, kDialogTag, dialogId);
  return controlId == kWholeDialog ? dialog : FindById(dialog, kControlTag, controlId);
}

bool CUIPageData::IsCtrlVisible(UINT dialogId, UINT controlId) const {
  const CCoreBaseInfo* marks = FindMarks(dialogId, controlId);
  return !marks || !marks->IsMarkedHidden();
}

bool CUIPageData::IsCtrlEnabled(UINT dialogId, UINT controlId) const {
  // A dialog as a whole always counts as enabled, because SetCtrlHidden writes no disabled mark
  // for one.
  const CCoreBaseInfo* marks = controlId == kWholeDialog ? nullptr : FindMarks(dialogId, controlId);
  return !marks || !marks->IsMarkedDisabled();
}

bool CUIPageData::SetCtrlHidden(UINT dialogId, UINT controlId, UIDataState state) {
  if (!modelInfo_) return false;
  CCoreBaseInfo& dialog = FindOrAdd(FindOrAdd(FindOrAdd(*modelInfo_, tag::kUIData), kDialogsTag), kDialogTag, dialogId);
  CCoreBaseInfo& marks = controlId == kWholeDialog ? dialog : FindOrAdd(dialog, kControlTag, controlId);
  marks.SetAttribute(attr::kHidden, Mark(state == UIDataState::kHidden));
  // A hidden control is marked disabled as well: kHidden sets both marks, kDisabled only this one,
  // and kShown clears both.
  if (controlId != kWholeDialog) marks.SetAttribute(attr::kDisabled, Mark(state != UIDataState::kShown));
  return true;
}

CCoreBaseInfo* CUIPageData::GetUIDataNode() const { return modelInfo_ ? modelInfo_->GetChild(tag::kUIData) : nullptr; }

bool CUIPageData::SetUIDataNode(const CCoreBaseInfo& node) {
  if (!modelInfo_) return false;
  // Copied first, because `node` may be the element that is replaced.
  auto copy = std::make_unique<CCoreBaseInfo>();
  copy->Assign(node);
  // Pointers into the old element, such as those from GetUIDataNode or FindMarks, must not be used
  // after this.
  modelInfo_->RemoveChild(GetUIDataNode());
  modelInfo_->AddChild(std::move(copy));
  return true;
}
