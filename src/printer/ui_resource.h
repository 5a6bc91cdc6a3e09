// Every text, picture and built-in mark of the user interface: from the model's string data and its resource module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/handles.h"
#include "core/ui_resource.h"
#include "printer/control_table.h"
#include "printer/dll_module.h"

class CXmlToSTL;
namespace UICore {
class IUICore;
}

namespace UIProc {

inline constexpr LANGID FALLBACK_LANGID = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A resource module holds two sets of strings, this far apart.
inline constexpr UINT kSecondStringSet = 10000;

// Module() is also the instance of the dialog, icon and bitmap resources.
class CUIResource : public CDllModule, public IUIResource {};

// The string data is read when the first text is asked for, and a language at a time.
class CUIPageResource : public CUIResource {
 public:
  CUIPageResource();
  ~CUIPageResource() override;

  // Without string data the texts come from the resource module.
  void SetStringDataPath(std::wstring path) { stringDataPath_ = std::move(path); }
  // 0 means the user's own language.
  void SetConfiguredLanguage(LANGID language) noexcept { configuredLanguage_ = language; }
  void SetModelLangFlag(bool flag) noexcept { modelLangFlag_ = flag; }
  // Not owned.
  void SetCore(UICore::IUICore* core) noexcept { core_ = core; }

  bool HasStringData() const noexcept { return !stringDataPath_.empty(); }
  LANGID ConfiguredLanguage() const noexcept { return configuredLanguage_; }
  bool ModelLangFlag() const noexcept { return modelLangFlag_; }

  UINT GetStringID(UINT id) override;
  std::optional<std::wstring> GetString(UINT id) override;
  bool GetPresetMark(StampRecord& record, uint32_t index, bool tint, bool byItemId) override;
  std::optional<PresetMarkInfo> GetPresetMarkInfo(bool tint) override;
  UniqueBitmap LoadBitmap(WORD id) override;

  // What the user interface shows for a string: a missing one is empty.
  std::wstring Text(UINT id) { return GetString(id).value_or(std::wstring{}); }

  std::optional<std::wstring> GetStringFromXML(UINT id, LANGID language);
  std::optional<std::wstring> GetDynamicData(UINT id, LANGID language);

  // The available language nearest to the configured one; 0 when there is none. The first choice stands for good.
  LANGID GetLangID();
  // The languages of the string data, in its order.
  std::vector<LANGID> GetXMLLanguages();
  // Whether there is string data that parses, which may still list no language.
  bool CanReadStringData() { return Reader() != nullptr; }

  // The control tables that the converter of XML dialog templates builds. A dialog's first table stays.
  void RegisterIDTable(UINT dialogId, std::vector<IDDataRow> rows);
  IDDataTable FindIDTable(UINT dialogId) const;

 private:
  struct TextKind;
  using Texts = std::unordered_map<UINT, std::wstring>;
  using TextsByLanguage = std::map<LANGID, Texts>;

  const CXmlToSTL* Reader();
  std::optional<std::wstring> FindText(TextsByLanguage& cache, const TextKind& kind, UINT id, LANGID language);
  Texts ReadTexts(const TextKind& kind, LANGID language);

  LANGID configuredLanguage_ = 0;
  LANGID chosenLanguage_ = 0;
  LANGID fallbackLanguage_ = FALLBACK_LANGID;
  bool modelLangFlag_ = true;
  std::wstring stringDataPath_;
  TextsByLanguage strings_;
  TextsByLanguage dynamicData_;
  std::map<UINT, std::vector<IDDataRow>> controlTables_;
  std::unique_ptr<CXmlToSTL> reader_;
  UICore::IUICore* core_ = nullptr;
};

}  // namespace UIProc
