// The four user-setting files of a model: a settings core that takes edited values and writes its own document back.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/get_model_info.h"
#include "core/xml/model_documents.h"
#include "core/xml/xml_core.h"
#include "vqui.h"

// Writes the document's model information, functions, prohibit rules and priority list anew, and keeps the rest.
class CCfgxMIHandler : public UICore::CModelInfoHandler {
 public:
  bool WriteDocument(const std::wstring& path, const UICore::CCoreBaseInfo& modelInfo,
                     const UICore::CCoreBaseInfo& functions, const UICore::CCoreBaseInfo& prohibits,
                     const UICore::CCoreBaseInfo& priority);
  // Only the first top-level element of that name goes.
  void RemoveNodes(std::wstring_view name) const;
};

class CCfgxModelInfo : public UICore::CModelInfo {
 public:
  bool WriteModelFile(const std::wstring& path, const UICore::CCoreBaseInfo& modelInfo,
                      const UICore::CCoreBaseInfo& functions) const;

 protected:
  std::unique_ptr<UICore::CModelInfoHandler> CreateHandler() override;
};

class CCfgxUICore : public UICore::CUICore {
 public:
  // Makes the item of `source` the function's default, or its value the default value. False for a type that has
  // neither.
  bool SetFunctionValue(FunctionID function, const UICore::CCoreBaseInfo& source);
  bool SerializeToXml(const std::wstring& path);

 protected:
  std::unique_ptr<UICore::CModelInfo> CreateModelInfo() override;
  bool Initialize(IFile* userItemsFile, IFile* itemListsFile, const std::vector<FunctionID>* filter) override;
};

// The two version texts of a model: index 0 for 32-bit Windows, 1 for 64-bit Windows.
class CVersionData : public UICore::IGetModelInfo, public CErrorTrap {
 public:
  static constexpr size_t kMaxLength = 30;

  bool SetModelInfoRecord(const UICore::ModelInfoBlock& /*record*/) override { return false; }
  bool SetModelInfoNode(UICore::CCoreBaseInfo* node) override;
  bool HasNode() const noexcept { return node_ != nullptr; }

  CfgxResult GetVersionString(std::wstring& text, int index) const;
  CfgxResult SetVersionString(std::wstring_view text, int index);

 private:
  UICore::CCoreBaseInfo* node_ = nullptr;
};
