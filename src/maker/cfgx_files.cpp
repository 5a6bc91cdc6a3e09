/*
 * Changes a model's default settings in memory and writes the model's document out again.
 * CCfgxUICore creates a CCfgxModelInfo, which creates the CCfgxMIHandler that holds the document,
 * and the write path finds both again by dynamic_cast. SetFunctionValue only edits the core's
 * items; SerializeToXml later collects them, WriteModelFile adds the prohibit rules and the
 * priority list, and WriteDocument swaps the blocks and saves. CVersionData works apart from that
 * path, on a model information node that it is given and does not own.
 */
#include "maker/cfgx_files.h"

#include "core/model_names.h"

using UICore::CCoreBaseInfo;

namespace {

// The model information's element that holds the version texts, and their attributes by index.
constexpr std::wstring_view kVersionParent = L"a";
constexpr std::wstring_view kVersionElement = L"V";
constexpr std::wstring_view kVersionAttributes[] = {L"ap", L"y"};

}  // namespace

bool CCfgxMIHandler::WriteDocument(const std::wstring& path, const CCoreBaseInfo& modelInfo,
                                   const CCoreBaseInfo& functions, const CCoreBaseInfo& prohibits,
                                   const CCoreBaseInfo& priority) {
  if (!HasDocument() || !Root()) return false;
  // Written elements take the model namespace as their default, so that the file loads again.
  InitNamespace();
  const CCoreBaseInfo* const blocks[] = {&modelInfo, &functions, &prohibits, &priority};
  // All old blocks go before the first new one is written. A block without children is not written
  // again, so its element is then absent from the file. A failed WriteNode returns before Save,
  // with the document in memory already changed.
  for (const CCoreBaseInfo* block : blocks) RemoveNodes(block->GetNodeName());
  for (const CCoreBaseInfo* block : blocks) {
    if (!block->GetChildren().empty() && !WriteNode(Root(), *block)) return false;
  }
  return Save(path);
}

void CCfgxMIHandler::RemoveNodes(std::wstring_view name) const {
  if (const UICore::XmlElement first = Root().Child(name)) RemoveChild(Root(), first);
}

std::unique_ptr<UICore::CModelInfoHandler> CCfgxModelInfo::CreateHandler() {
  return std::make_unique<CCfgxMIHandler>();
}

bool CCfgxModelInfo::WriteModelFile(const std::wstring& path, const CCoreBaseInfo& modelInfo,
                                    const CCoreBaseInfo& functions) const {
  auto* document = dynamic_cast<CCfgxMIHandler*>(GetModel());
  if (!document) return false;
  // The rules and the priority list are taken from the handler before WriteDocument removes the
  // old blocks.
  CCoreBaseInfo prohibits{tag::kProhibits};
  for (auto& entry : document->GetProhibitList()) prohibits.AddChild(std::move(entry));
  CCoreBaseInfo priority{tag::kPriority};
  for (const FunctionID function : document->GetPriorityList()) {
    priority.AddChild(tag::kFunction).SetAttributeInt(attr::kId, function);
  }
  return document->WriteDocument(path, modelInfo, functions, prohibits, priority);
}

std::unique_ptr<UICore::CModelInfo> CCfgxUICore::CreateModelInfo() { return std::make_unique<CCfgxModelInfo>(); }

bool CCfgxUICore::Initialize(IFile* userItemsFile, IFile* itemListsFile, const std::vector<FunctionID>* filter) {
  if (!CUICore::Initialize(userItemsFile, itemListsFile, filter)) return false;
  // Read now, from the document as it was loaded, since the write replaces it.
  GetModelInfoNode();
  return true;
}

bool CCfgxUICore::SetFunctionValue(FunctionID function, const CCoreBaseInfo& source) {
  switch (GetFunctionType(function)) {
    case FUNCTION_TYPE_SELECT: {
      const auto chosen = source.GetID();
      if (!chosen) return false;
      // With items 1, 2 and 3, default 1 and a source of 3, item 1 gets false, item 3 gets true
      // and item 2 is not touched.
      for (UICore::CCoreItemInfo* item : GetItemList(function)) {
        if (item->GetID() == chosen) {
          item->SetAttribute(attr::kDefault, token::kTrue);
        } else if (item->IsDefault()) {
          item->SetAttribute(attr::kDefault, token::kFalse);
        }
      }
      return true;
    }
    case FUNCTION_TYPE_NUMERIC: {
      UICore::CCoreItemInfo* target = GetItem(function, 0);
      const auto value = source.GetChildText(tag::kNumber);
      // The default number lives in item 0 and is only replaced, never added: without a number
      // element there, the call fails and changes nothing.
      if (!target || !value || !target->GetChild(tag::kNumber)) return false;
      target->SetChildText(tag::kNumber, *value);
      return true;
    }
    case FUNCTION_TYPE_STRING: {
      UICore::CCoreItemInfo* target = GetItem(function, 0);
      const auto text = source.GetChildText(tag::kText);
      if (!target || !text) return false;
      target->SetChildText(tag::kText, *text);
      return true;
    }
    default:
      return false;
  }
}

bool CCfgxUICore::SerializeToXml(const std::wstring& path) {
  return Guarded(false, [&] {
    const auto* documents = dynamic_cast<const CCfgxModelInfo*>(GetDocuments());
    const CCoreBaseInfo* modelInfo = GetModelInfoNode();
    if (!documents || !modelInfo) return false;
    CCoreBaseInfo functions{tag::kFunctions};
    for (const FunctionID id : GetFunctionIDList()) {
      // The core hands out a function and its items separately, so each function's copy gets
      // copies of its items as children, and the core's own nodes stay as they are.
      auto& copy = functions.AddChild(std::make_unique<CCoreBaseInfo>());
      copy.Assign(*GetFunction(id));
      for (const UICore::CCoreItemInfo* item : GetItemList(id)) {
        copy.AddChild(std::make_unique<CCoreBaseInfo>()).Assign(*item);
      }
    }
    return documents->WriteModelFile(path, *modelInfo, functions);
  });
}

bool CVersionData::SetModelInfoNode(CCoreBaseInfo* node) {
  // Only the pointer is kept, so the node has to outlive its use here.
  node_ = node;
  return true;
}

CfgxResult CVersionData::GetVersionString(std::wstring& text, int index) const {
  if (index != 0 && index != 1) return CFGX_BAD_ARGUMENT;
  const CCoreBaseInfo* parent = node_ ? node_->GetChild(kVersionParent) : nullptr;
  const auto value = parent ? parent->GetAttribute(kVersionElement, kVersionAttributes[index]) : std::nullopt;
  // A missing node, parent element or attribute ends here, and the caller's text is left alone.
  if (!value) return CFGX_INTERNAL;
  text = value->substr(0, kMaxLength);
  return CFGX_OK;
}

CfgxResult CVersionData::SetVersionString(std::wstring_view text, int index) {
  if (index != 0 && index != 1) return CFGX_BAD_ARGUMENT;
  CCoreBaseInfo* parent = node_ ? node_->GetChild(kVersionParent) : nullptr;
  if (!parent) return CFGX_INTERNAL;
  // The version element is added when it is missing, but its parent has to exist already.
  CCoreBaseInfo* version = parent->GetChild(kVersionElement);
  (version ? *version : parent->AddChild(kVersionElement)).SetAttribute(kVersionAttributes[index], text);
  return CFGX_OK;
}
