// A model description in a scratch folder, for loading a settings core without installing a printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"
#include "host/spooler/host.h"
#include "storage/locator.h"

namespace host {

// It is its own locator, which knows the description and a user-items file beside it.
class DescriptionFile : public UICore::IFilePath {
 public:
  DescriptionFile() = default;
  explicit DescriptionFile(std::string_view xml) { Write(BytesOfText(xml)); }

  void Write(ByteView content) const { Require(ReplaceWholeFile(path(), content), L"cannot write the description"); }
  std::wstring path() const { return folder_ / L"model.xml"; }
  std::wstring userItemsPath() const { return folder_ / L"user.xml"; }

  void Init(std::wstring_view) override {}
  std::optional<std::wstring> GetFilePath(ModelFileKind kind, PathForm) const override {
    if (kind == ModelFileKind::kModelDescription) return path();
    if (kind == ModelFileKind::kUserItems) return userItemsPath();
    return std::nullopt;
  }
  std::wstring GetFolder(ModelFileKind) const override { return folder_.path() + L'\\'; }

 private:
  ScratchFolder folder_;
};

}  // namespace host
