// A model without a printer: a few lines of XML, loaded as the maker's offline tools load theirs.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "host/spooler/model.h"
#include "printer/core_manager.h"

class OfflineModel {
 public:
  // `description` and `languages` are what the root elements hold.
  explicit OfflineModel(std::string_view description, std::string_view languages = {}, LANGID language = 0) {
    Write(L"CFGX", "<m>" + std::string{description} + "</m>");
    Write(L"StringData", "<y>" + std::string{languages} + "</y>");
    host::Require(creator_.Create(nullptr, kCfgxFull, UserIF::kWithoutUserFiles, {.dataFile = files_.dataFile()}) &&
                      creator_.Load() &&
                      holder_.Init(core(), creator_.Locator(), {.language = language, .fillUIInfo = true}),
                  L"the model does not load");
  }

  UICore::IUICore& core() { return *creator_.Core(); }
  const UserIF::CNeedUICoreMgr& info() const { return holder_; }
  UIProc::CUIPageResource& strings() { return holder_.Strings(); }

 private:
  void Write(const wchar_t* key, const std::string& xml) const {
    host::Require(ReplaceWholeFile(files_.PathOf(key), BytesOfText(xml)), L"cannot write the model");
  }

  host::Model files_;
  UserIF::CCreateUICoreMgr creator_;
  UserIF::CNeedUICoreMgr holder_;
};
