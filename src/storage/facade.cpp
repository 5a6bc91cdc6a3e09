/*
 * Turns each setting into a key path and a value name, and reaches the settings store for just as
 * long as one operation takes. The paths are built inside the guarded lambdas, so a failure while
 * building one ends in the operation's fallback value like a failure of the store itself. Setters
 * join the write and `key.Close()` with &&, so true means that both succeeded. The consumables
 * operations and GetTonerSetting depend on the names given to Init, while the static ones take
 * theirs as arguments.
 */
#include "storage/facade.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/identity.h"
#include "base/text.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "storage/model_revision.h"
#include "storage/store_file.h"
#include "storage/trace.h"

namespace DDI {
namespace {

constexpr auto kCacheKey = L"CFGXBIN";
constexpr auto kLanguageKey = L"MultiLanguage";

constexpr auto kCacheTime = L"FileTime";
constexpr auto kConsumables = L"TonerAndPhotoSts";
constexpr auto kExtFolder = L"CONFIG_EXTFILE_PATH";
constexpr auto kLanguage = L"LangID";
constexpr auto kTraceMode = L"TraceMode";

std::wstring CacheKeyPath(std::wstring_view driver, std::wstring_view printer) {
  return StoreKeyPath({driver, kCacheKey, CIFAUDF::MakePrinterKeyName(printer)});
}

// Throws when the user is unknown.
std::wstring LanguageKeyPath(std::wstring_view driver, std::wstring_view printer) {
  // The user's name is a level of the path, so without it there is no key to use. The callers'
  // guards turn the throw into language 0 in GetLangID and false in SetLangID.
  const auto user = GetUserNameString();
  if (!user) ThrowFailure();
  return StoreKeyPath({driver, kLanguageKey, *user, printer});
}

// Null for an unknown kind.
const wchar_t* UpdateFlagName(ConfigUpdateKind kind) noexcept {
  if (kind == ConfigUpdateKind::kDevice) return L"CONFIG_UPDATE_FLAG_PRNTPROP";
  return kind == ConfigUpdateKind::kDocument ? L"CONFIG_UPDATE_FLAG_DOCPROP" : nullptr;
}

// The printers, and for the languages the users too, are levels below `name`, so one call covers
// them all.
bool DeleteDriverSubKey(std::wstring_view driver, std::wstring_view name) noexcept {
  return Guarded(false, [&] { return VQAUDFDeleteKey(StoreKeyPath({driver, name}).c_str()) == ERROR_SUCCESS; });
}

}  // namespace

void CIFAUDF::Init(std::wstring_view printer, std::wstring_view driver) {
  printer_ = printer;
  driver_ = driver;
}

std::wstring CIFAUDF::ConsumablesKeyPath() const {
  return StoreKeyPath({driver_, L"TempSTS", StripPrinterName(printer_)});
}

bool CIFAUDF::SetTonerAndPhotoSts(const ConsumableStatusRecord& status) const noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Create(ConsumablesKeyPath());
    return key.SetBytes(kConsumables, BytesOf(status)) && key.Close();
  });
}

std::optional<ConsumableStatusRecord> CIFAUDF::GetTonerAndPhotoSts() const noexcept {
  return Guarded(std::nullopt,
                 [&] { return StoreKey::Open(ConsumablesKeyPath()).GetRecord<ConsumableStatusRecord>(kConsumables); });
}

bool CIFAUDF::DeleteTonerAndPhotoSts() const noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Open(ConsumablesKeyPath(), KEY_ALL_ACCESS);
    return key.DeleteValue(kConsumables) && key.Close();
  });
}

DWORD CIFAUDF::GetTonerSetting(TonerSetting setting) const noexcept {
  constexpr const wchar_t* kNames[] = {L"TonerReceiveTimeOut", L"TonerTimer", L"TonerInquire", L"TonerThread",
                                       L"TonerMessage"};
  // The enumeration starts at 1: kReceiveTimeOut gives row 0 and kMessage, which is 5, gives row
  // 4. A setting of 0 wraps round to the largest size_t, so the single upper bound below rejects
  // it as well.
  const size_t row = static_cast<size_t>(setting) - 1;
  if (row >= std::size(kNames)) return 0;
  return Guarded(
      0, [&] { return StoreKey::Open(StoreKeyPath({driver_}), KEY_ALL_ACCESS).GetDword(kNames[row]).value_or(0); });
}

std::optional<size_t> CIFAUDF::CreateStoreFile() noexcept {
  return Guarded(std::nullopt, []() -> std::optional<size_t> {
    // An empty file gives a size of 0, which is a success; callers must test the optional and not
    // the number.
    const auto file = VQAUDFOpenStoreFile(KEY_WRITE);
    if (!file) return std::nullopt;
    return file->content.size();
  });
}

StoreKey CIFAUDF::CreateKeyWithAcl(const std::wstring& path) noexcept {
  // Keys have no access lists of their own: that of the file, which lets everyone write, serves them all.
  const bool haveBase = Guarded(false, [] { return StoreKey::Create(StoreKeyPath()).Close(); });
  return haveBase ? StoreKey::Create(path) : StoreKey{};
}

std::wstring CIFAUDF::MakePrinterKeyName(std::wstring_view printer) {
  // A caller's name for a printer may go on after a comma, with a port or a job.
  std::wstring name{printer.substr(0, printer.find(L','))};
  // Backslashes separate the levels of a key path, so a share name has to lose them to stay one
  // level: `\\srv\laser,port` is cut to `\\srv\laser` and becomes `,,srv,laser`. The cut has to
  // come first, because after the replacement the first comma would be at the very start.
  std::ranges::replace(name, L'\\', L',');
  return name;
}

std::optional<std::wstring> CIFAUDF::GetExtFilePath(std::wstring_view driver, std::wstring_view printer) noexcept {
  return Guarded(std::nullopt, [&]() -> std::optional<std::wstring> {
    auto folder = StoreKey::Open(StoreKeyPath({driver, MakePrinterKeyName(printer)})).GetText(kExtFolder);
    // Any account can write the store, and the spooler reads the model from this folder: it must be on this computer.
    if (!folder || !IsLocalAbsoluteFolder(*folder)) return std::nullopt;
    return folder;
  });
}

bool CIFAUDF::DeleteExtFilePaths(std::wstring_view driver, std::wstring_view dataFile) noexcept {
  return Guarded(false, [&] {
    // The store is let go before any model is parsed: every program that prints waits for its lock.
    std::vector<std::wstring> printers;
    // The key is declared in the condition so that it ends with this if statement; declared ahead
    // of it, it would stay open during the whole loop below.
    if (const auto driverKey = StoreKey::Open(StoreKeyPath({driver}))) {
      printers = driverKey.GetSubKeyNames();
    } else {
      return false;
    }

    const auto description = CIniFile::GetString(L"CFGX", std::wstring{dataFile});
    const auto revisionIn = [&](std::wstring_view folder) {
      return description ? ReadModelRevision(JoinPath(folder, *description)) : std::nullopt;
    };
    // One failure makes the final answer false but does not stop the loop. A driver without
    // printers gives true.
    bool written = true;
    for (const std::wstring& printer : printers) {
      // These names come from the store and are key names already, so they do not pass through
      // MakePrinterKeyName.
      const std::wstring path = StoreKeyPath({driver, printer});
      const auto folder = StoreKey::Open(path).GetText(kExtFolder);
      // Not every sub key is a printer: the cache and language keys lie under the driver too.
      // Whatever lacks the value is passed over.
      if (!folder) continue;
      // A folder that is not on this computer is never read, and never used.
      const auto revision = IsLocalAbsoluteFolder(*folder) ? revisionIn(*folder) : std::nullopt;
      // Two empty optionals compare equal, so without the first test a printer whose model cannot
      // be read would keep its folder when the driver's own cannot be read either.
      if (revision && revision == revisionIn(FolderOf(dataFile))) continue;
      // The key that gave the folder was a temporary and is gone by now, so it is opened again,
      // this time for writing.
      auto key = StoreKey::Open(path, KEY_ALL_ACCESS);
      // Unlike &&, the operator &= evaluates its right side even when `written` is already false,
      // so later printers are still cleaned after a failure.
      written &= key.DeleteValue(kExtFolder) && key.Close();
    }
    return written;
  });
}

std::optional<FILETIME> CIFAUDF::GetCfgxBinFileTime(std::wstring_view driver, std::wstring_view printer) noexcept {
  return Guarded(std::nullopt,
                 [&] { return StoreKey::Open(CacheKeyPath(driver, printer)).GetRecord<FILETIME>(kCacheTime); });
}

bool CIFAUDF::SetCfgxBinFileTime(std::wstring_view driver, std::wstring_view printer, FILETIME time) noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Create(CacheKeyPath(driver, printer));
    return key.SetBytes(kCacheTime, BytesOf(time)) && key.Close();
  });
}

bool CIFAUDF::GetConfigUpdateFlag(std::wstring_view printer, std::wstring_view driver, ConfigUpdateKind kind) noexcept {
  const wchar_t* name = UpdateFlagName(kind);
  return name && Guarded(false, [&] {
           // The flag is a text, and it counts as set only when it parses as 1.
           return ParseLong(StoreKey::Open(StoreKeyPath({driver, printer})).GetText(name).value_or(std::wstring{})) ==
                  1;
         });
}

bool CIFAUDF::SetConfigUpdateFlag(std::wstring_view printer, std::wstring_view driver, ConfigUpdateKind kind) noexcept {
  const wchar_t* name = UpdateFlagName(kind);
  // An unknown kind has no flag to clear, which counts as success; GetConfigUpdateFlag answers
  // false for it.
  return !name || Guarded(false, [&] {
    auto key = StoreKey::Open(StoreKeyPath({driver, printer}), kKeyReadWrite);
    return key.SetFixedText(name, L"0") && key.Close();
  });
}

DWORD CIFAUDF::GetTraceMode() noexcept {
  // A scoped mode takes precedence, and the store is then not opened.
  if (const auto scoped = ScopedTraceMode()) return *scoped;
  return Guarded(0, [] {
    return static_cast<DWORD>(
        ParseLong(StoreKey::Open(StoreKeyPath()).GetText(kTraceMode).value_or(std::wstring{}), 0));
  });
}

bool CIFAUDF::SetTraceMode(DWORD mode) noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Open(StoreKeyPath(), KEY_ALL_ACCESS);
    // The mode is stored as signed decimal text, so 0xFFFFFFFF is written as -1; the cast to DWORD
    // in GetTraceMode turns -1 back into the same bits.
    if (!key.SetFixedText(kTraceMode, std::to_wstring(static_cast<int>(mode))) || !key.Close()) return false;
    // Noted only once the store has taken the value, so that a failed call leaves the scoped mode
    // alone.
    NoteScopedTraceMode(mode);
    return true;
  });
}

LANGID CIFAUDF::GetLangID(std::wstring_view driver, std::wstring_view printer) noexcept {
  return Guarded(0, [&] {
    return static_cast<LANGID>(StoreKey::Open(LanguageKeyPath(driver, printer)).GetDword(kLanguage).value_or(0));
  });
}

bool CIFAUDF::SetLangID(std::wstring_view driver, std::wstring_view printer, LANGID language) noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Create(LanguageKeyPath(driver, printer));
    return key.SetDword(kLanguage, language) && key.Close();
  });
}

bool CIFAUDF::DeleteMultiLanguage(std::wstring_view driver) noexcept {
  return DeleteDriverSubKey(driver, kLanguageKey);
}

bool CIFAUDF::DeletePresetData(std::wstring_view driver) noexcept { return DeleteDriverSubKey(driver, kPresetDataKey); }

bool CIFAUDF::DeleteCfgxBin(std::wstring_view driver) noexcept { return DeleteDriverSubKey(driver, kCacheKey); }

bool CIFAUDF::SetClueFile(DWORD clueSwitch, std::wstring_view path) noexcept {
  // Before the key is touched, so that a refused path switches nothing on.
  if (BytesOfText(path).size() >= kStoreTextSize) return false;
  return Guarded(false, [&] {
    // No driver or printer is part of this path, so each call replaces the one setting that they
    // all share.
    auto key = StoreKey::Create(L"SOFTWARE\\WOW6432Node\\VORLAQ\\PRINTER\\VQCLUE");
    return key.SetDword(L"VQCLUE", clueSwitch) && key.SetFixedText(L"VQCLUEFILE", path) && key.Close();
  });
}

}  // namespace DDI
