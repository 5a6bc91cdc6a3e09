// The settings store's facade: one named operation for each setting. None throws or keeps the store locked.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/error_trap.h"
#include "storage/store_key.h"

// A printer's consumables as last reported.
struct ConsumableStatusRecord {
  static constexpr WORD kUnknownLevel = 0xFFFF;

  SYSTEMTIME queried;  // Local time.
  std::array<WORD, 4> toner;
  std::array<WORD, 4> photoconductor;
  WORD statusFlags;
  WORD word1;
  WORD word2;
};
static_assert(sizeof(ConsumableStatusRecord) == 38);
static_assert(offsetof(ConsumableStatusRecord, toner) == 16);
static_assert(offsetof(ConsumableStatusRecord, statusFlags) == 32);

enum class TonerSetting { kReceiveTimeOut = 1, kTimer, kInquire, kThread, kMessage };
enum class ConfigUpdateKind { kDevice = 1, kDocument = 2 };

namespace DDI {

// Mind the order of `driver` and `printer`: it is not the same everywhere.
class CIFAUDF : public CErrorTrap {
 public:
  // Names the printer of the four consumables operations. The others need no object.
  void Init(std::wstring_view printer, std::wstring_view driver);
  bool SetTonerAndPhotoSts(const ConsumableStatusRecord& status) const noexcept;
  std::optional<ConsumableStatusRecord> GetTonerAndPhotoSts() const noexcept;
  bool DeleteTonerAndPhotoSts() const noexcept;
  // 0 when missing.
  DWORD GetTonerSetting(TonerSetting setting) const noexcept;

  // Makes sure that the store's folders and file exist, and gives the file's size.
  static std::optional<size_t> CreateStoreFile() noexcept;
  // Creates or opens the driver family's base key and then `path`. Empty when either fails.
  static StoreKey CreateKeyWithAcl(const std::wstring& path) noexcept;
  // The name up to its first comma, with commas in place of backslashes.
  static std::wstring MakePrinterKeyName(std::wstring_view printer);

  // The printer's other folder of model files.
  static std::optional<std::wstring> GetExtFilePath(std::wstring_view driver, std::wstring_view printer) noexcept;
  // Forgets the ext folders of the driver's printers. Given a data file, it keeps those whose model description has
  // the same revision as the driver's own.
  static bool DeleteExtFilePaths(std::wstring_view driver, std::wstring_view dataFile = {}) noexcept;

  // The time of the model description from which the printer's binary cache was built.
  static std::optional<FILETIME> GetCfgxBinFileTime(std::wstring_view driver, std::wstring_view printer) noexcept;
  static bool SetCfgxBinFileTime(std::wstring_view driver, std::wstring_view printer, FILETIME time) noexcept;

  // Whether the model's defaults are to replace the stored settings.
  static bool GetConfigUpdateFlag(std::wstring_view printer, std::wstring_view driver, ConfigUpdateKind kind) noexcept;
  // Sets the flag to "0", that is, clears it. Fails when the printer has no key.
  static bool SetConfigUpdateFlag(std::wstring_view printer, std::wstring_view driver, ConfigUpdateKind kind) noexcept;

  // See storage/trace.h for the bits. Setting fails while the base key is missing.
  static DWORD GetTraceMode() noexcept;
  static bool SetTraceMode(DWORD mode) noexcept;

  // The calling user's language for a printer; 0 for none.
  static LANGID GetLangID(std::wstring_view driver, std::wstring_view printer) noexcept;
  static bool SetLangID(std::wstring_view driver, std::wstring_view printer, LANGID language) noexcept;

  // Each removes a key of the driver with everything below it.
  static bool DeleteMultiLanguage(std::wstring_view driver) noexcept;
  static bool DeletePresetData(std::wstring_view driver) noexcept;
  static bool DeleteCfgxBin(std::wstring_view driver) noexcept;

  // The developer's switch and file for DEVMODE dumps. A path of more than 129 characters is refused.
  static bool SetClueFile(DWORD clueSwitch, std::wstring_view path) noexcept;

 private:
  std::wstring ConsumablesKeyPath() const;

  std::wstring printer_;
  std::wstring driver_;
};

}  // namespace DDI
