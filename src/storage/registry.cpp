#include "storage/registry.h"

#include <objbase.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "base/bytes.h"
#include "base/files.h"
#include "base/text.h"
#include "storage/key_map.h"
#include "storage/security.h"
#include "storage/store_file.h"
#include "storage/store_key.h"

namespace {

using NameBuffer = std::array<wchar_t, 257>;
// In characters, without the terminator.
constexpr size_t kLongestValueName = 16'383;

constexpr auto kBidiRoot = L"SOFTWARE\\VORLAQ\\XBPrinter4";
// The library's 32-bit and 64-bit editions both look into the 32-bit view.
constexpr REGSAM kBidiAccess = KEY_ALL_ACCESS | KEY_WOW64_32KEY;
constexpr auto kAgentKey = L"Vqsmon4";
constexpr DWORD kAgentTimeoutMs = 40'000;
// The agent's time-outs; a slot without a name has no value.
constexpr const wchar_t* BidiRegistryValueNames[] = {L"", L"", L"", L"SS_XBRcvCmdTimeOut"};

struct BidiModule {
  const wchar_t* key;
  const wchar_t* file;
};
constexpr BidiModule kBidiModules[] = {
    {L"XBAPI4", L"xbapi4.dll"}, {L"SHARE4", L"xbpshre4.dll"}, {kAgentKey, L"vqsmon4.exe"}};

constexpr auto kPolicyRoot = L"SOFTWARE\\Microsoft\\Internet Explorer\\Low Rights\\ElevationPolicy\\";
constexpr DWORD kStartWithoutPrompt = 3;
constexpr auto kMarkerValue = L"GUID";
constexpr size_t kGuidLength = 36;

std::wstring MarkerKeyPath(std::wstring_view installName) { return StoreKeyPath({installName, L"REGISTAPP1"}); }

// In lower case and without braces.
std::wstring NewGuidText() {
  GUID guid;
  wchar_t braced[kGuidLength + 3];
  ThrowUnless(SUCCEEDED(CoCreateGuid(&guid)) && StringFromGUID2(guid, braced, static_cast<int>(std::size(braced))));
  return {CharLowerW(braced) + 1, kGuidLength};
}

// Any account can write the marker, and the spooler deletes the key that it names: it must be a GUID and no path.
std::optional<std::wstring> StoredGuid(const StoreKey& marker) {
  auto guid = marker.GetText(kMarkerValue, (kGuidLength + 1) * sizeof(wchar_t));
  if (!guid || guid->size() != kGuidLength || guid->find_first_not_of(L"0123456789abcdefABCDEF-") != guid->npos) {
    return std::nullopt;
  }
  return guid;
}

std::wstring PolicyKeyName(const std::wstring& guid) { return L'{' + guid + L'}'; }

struct PolicyEntry {
  std::wstring program;
  std::wstring folder;
};

// What the registration writes for the driver of this data file.
std::optional<PolicyEntry> OurPolicyEntry(std::wstring_view printerName, std::wstring_view dataFile) {
  CFilePagePath locator;
  locator.InitForPrinter(printerName, dataFile);
  auto program = CNamePageAnswer{locator}.GetName(DriverInfoIndex::kPreviewJobEditExe);
  if (!program) return std::nullopt;
  return PolicyEntry{std::move(*program), locator.GetFolder(ModelFileKind::kDataFile)};
}

// The marker can name any program's entry, so only one that this driver's registration wrote is ours to delete. A key
// that is not there counts as ours: there is nothing to delete.
bool IsOurPolicy(const std::wstring& guid, std::wstring_view dataFile) {
  const VQREG::CRegistryReal policy{HKEY_LOCAL_MACHINE, kPolicyRoot + PolicyKeyName(guid),
                                    VQREG::CRegistryReal::IfMissing::kFail};
  if (!policy.IsOpen()) return true;
  const auto ours = OurPolicyEntry({}, dataFile);
  return ours && policy.GetString(L"AppName") == ours->program && policy.GetString(L"AppPath") == ours->folder;
}

// True when the key is gone afterwards.
bool DeletePolicyKey(const std::wstring& guid) {
  VQREG::CRegistryReal policies{HKEY_LOCAL_MACHINE, kPolicyRoot, VQREG::CRegistryReal::IfMissing::kCreate};
  return policies.DeleteTree(PolicyKeyName(guid)) ||
         (policies.IsOpen() && !VQREG::CRegistryReal{HKEY_LOCAL_MACHINE, kPolicyRoot + PolicyKeyName(guid),
                                                     VQREG::CRegistryReal::IfMissing::kFail}
                                    .IsOpen());
}

}  // namespace

namespace VQREG {

CRegistryReal::CRegistryReal(HKEY root, const std::wstring& subKey, IfMissing ifMissing, REGSAM access) noexcept {
  if (ifMissing == IfMissing::kCreate) {
    Create(root, subKey, access ? access : KEY_ALL_ACCESS, nullptr);
    return;
  }
  access_ = access ? access : KEY_READ;
  if (HKEY key = nullptr; RegOpenKeyExW(root, subKey.c_str(), 0, access_, &key) == ERROR_SUCCESS) key_.reset(key);
}

bool CRegistryReal::Create(HKEY root, const std::wstring& subKey, REGSAM access,
                           SECURITY_ATTRIBUTES* security) noexcept {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const bool open = RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, security, &key,
                                    &disposition) == ERROR_SUCCESS;
  key_.reset(open ? key : nullptr);
  access_ = access;
  return open && disposition == REG_CREATED_NEW_KEY;
}

bool CRegistryReal::CreateProtected(HKEY root, const std::wstring& subKey, REGSAM access) {
  CSecurity security{kAdministratorsWriteKey};
  Create(root, subKey, access, security.attributes());
  // A key that was there already would keep its old access list.
  return key_ && RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, security.descriptor()) == ERROR_SUCCESS;
}

std::wstring CRegistryReal::GetFirstSubKeyName() const {
  NameBuffer name{};
  return key_ && RegEnumKeyW(key_.get(), 0, name.data(), name.size()) == ERROR_SUCCESS ? name.data() : L"";
}

// A value's name can be far longer than a key's, and another program may add a longer one while this reads.
std::optional<std::wstring> CRegistryReal::GetValueName(DWORD index) const {
  if (!key_) return std::nullopt;
  std::wstring name(NameBuffer{}.size(), L'\0');
  for (;;) {
    auto length = static_cast<DWORD>(name.size());
    const LSTATUS status = RegEnumValueW(key_.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) {
      name.resize(length);
      return name;
    }
    if (status != ERROR_MORE_DATA || name.size() > kLongestValueName) return std::nullopt;
    name.resize(std::min(name.size() * 2, kLongestValueName + 1));
  }
}

bool CRegistryReal::DeleteTree(const std::wstring& name) {
  // An empty name would mean this key itself.
  if (!key_ || name.empty()) return false;
  CRegistryReal doomed{key_.get(), name, IfMissing::kFail, access_};
  for (auto child = doomed.GetFirstSubKeyName(); !child.empty(); child = doomed.GetFirstSubKeyName()) {
    if (!doomed.DeleteTree(child)) return false;
  }
  doomed.Close();
  return RegDeleteKeyExW(key_.get(), name.c_str(), access_ & KEY_WOW64_RES, 0) == ERROR_SUCCESS;
}

std::optional<std::wstring> CRegistryReal::GetString(const wchar_t* name) const {
  DWORD size = 0;
  if (!key_ || RegGetValueW(key_.get(), nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(key_.get(), nullptr, name, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(std::wstring_view{text.c_str()}.size());
  return text;
}

bool CRegistryReal::SetString(const wchar_t* name, const std::wstring& text) noexcept {
  const ByteView data = BytesOfText(std::wstring_view{text.c_str(), text.size() + 1});
  return key_ &&
         RegSetValueExW(key_.get(), name, 0, REG_SZ, data.data(), static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool CRegistryReal::SetDword(const wchar_t* name, DWORD value) noexcept {
  return key_ && RegSetValueExW(key_.get(), name, 0, REG_DWORD, BytesOf(value).data(), sizeof value) == ERROR_SUCCESS;
}

bool CRegXbapi4::Install() noexcept {
  return Guarded(false, [&] {
    const ScopeExit close{[&] { key_.Close(); }};
    const std::wstring folder = locator_.GetFolder(ModelFileKind::kDataFile);
    bool complete = true;
    for (const auto& [key, file] : kBidiModules) {
      complete &= CreateProtectedKey(key) && key_.SetString(L"Path", folder + file);
    }
    complete &= CreateKey(L"XBAPI4\\OldXBAPIPorts");
    complete &= CreateKey(L"SHARE4\\Env");
    const bool agentSettings = CreateKey(JoinPath(kAgentKey, L"Env"));
    complete &= agentSettings;
    for (const wchar_t* name : BidiRegistryValueNames) {
      complete &= *name == L'\0' || (agentSettings && key_.SetDword(name, kAgentTimeoutMs));
    }

    // These are the administrator's choices, which a new installation respects.
    complete &= CreateProtectedKey(kAgentKey);
    for (const wchar_t* name : {L"AllowMonitoring", L"NotUseMailSlot", L"CancelOverRouter"}) {
      complete &= HasValue(name) || key_.SetDword(name, 0);
    }
    return complete;
  });
}

bool CRegXbapi4::CreateKey(std::wstring_view name) {
  key_.Create(HKEY_LOCAL_MACHINE, JoinPath(kBidiRoot, name), kBidiAccess, CSecurity{}.attributes());
  return key_.IsOpen();
}

bool CRegXbapi4::CreateProtectedKey(std::wstring_view name) {
  return key_.CreateProtected(HKEY_LOCAL_MACHINE, JoinPath(kBidiRoot, name), kBidiAccess);
}

bool CRegXbapi4::HasValue(std::wstring_view name) const {
  for (DWORD index = 0;; ++index) {
    const auto found = key_.GetValueName(index);
    if (!found || EqualsNoCase(*found, name)) return found.has_value();
  }
}

}  // namespace VQREG

bool RegisterAppElevationPolicy(std::wstring_view printerName, std::wstring_view dataFile,
                                std::wstring_view installName) noexcept {
  using VQREG::CRegistryReal;
  return Guarded(false, [&] {
    const auto entry = OurPolicyEntry(printerName, dataFile);
    if (!entry || !CRegistryReal{HKEY_LOCAL_MACHINE, kPolicyRoot, CRegistryReal::IfMissing::kFail}.IsOpen()) {
      return false;
    }

    // The marker is written last and whole, so no failure leaves one behind. Until then the store stays locked, so
    // that two printers which are set up at once make one entry.
    const std::wstring markerPath = MarkerKeyPath(installName);
    const auto lock = VQAUDFOpenStoreFile(KEY_WRITE);
    if (!lock) return false;
    if (StoreKey::Open(markerPath)) return true;

    const std::wstring guid = NewGuidText();
    CRegistryReal policy;
    ScopeExit undo{[&] { Attempt([&] { DeletePolicyKey(guid); }); }};
    if (!policy.CreateProtected(HKEY_LOCAL_MACHINE, kPolicyRoot + PolicyKeyName(guid), KEY_ALL_ACCESS) ||
        !policy.SetString(L"AppName", entry->program) || !policy.SetString(L"AppPath", entry->folder) ||
        !policy.SetDword(L"Policy", kStartWithoutPrompt)) {
      return false;
    }
    auto marker = StoreKey::Create(markerPath);
    if (!marker.SetText(kMarkerValue, guid) || !marker.Close()) return false;
    undo.Dismiss();
    return true;
  });
}

bool UnregisterAppElevationPolicy(std::wstring_view installName, std::wstring_view dataFile) noexcept {
  return Guarded(false, [&] {
    const std::wstring markerPath = MarkerKeyPath(installName);
    const auto marker = StoreKey::Open(markerPath);
    if (!marker) return true;
    const auto guid = StoredGuid(marker);
    if (guid && IsOurPolicy(*guid, dataFile) && !DeletePolicyKey(*guid)) return false;
    return VQAUDFDeleteKey(markerPath.c_str()) == ERROR_SUCCESS;
  });
}
