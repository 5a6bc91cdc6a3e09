#include "storage/registry.h"

#include "storage/security.h"
#include "storage/store_key.h"
#include "tests/storage/fixture.h"

namespace {

using VQREG::CRegistryReal;
using enum CRegistryReal::IfMissing;

const std::wstring kPolicies = L"SOFTWARE\\Microsoft\\Internet Explorer\\Low Rights\\ElevationPolicy";
const std::wstring kMarker = kBaseKey + L"Drv\\REGISTAPP1";

// Reads a key of the real registry.
class RealKey {
 public:
  explicit RealKey(const std::wstring& path, REGSAM view = 0) {
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS | view, key_.put());
  }
  HKEY get() const { return key_.get(); }

  Bytes Value(const wchar_t* name) const {
    Bytes bytes(1000);
    DWORD size = 1000;
    bytes.resize(RegQueryValueExW(get(), name, nullptr, nullptr, bytes.data(), &size) == ERROR_SUCCESS ? size : 0);
    return bytes;
  }
  std::wstring Text(const wchar_t* name) const { return TextFromBytes(Value(name)); }

  std::string AccessList() const {
    Bytes descriptor(1000);
    DWORD size = 1000;
    host::Require(!RegGetKeySecurity(get(), DACL_SECURITY_INFORMATION, descriptor.data(), &size), L"no such key");
    return WideToUtf8(AccessListText(descriptor.data()));
  }

 private:
  UniqueRegKey key_;
};

const auto kOnlyAdministratorsWrite = testing::EndsWith("(A;CI;KR;;;WD)(A;CI;KA;;;BA)(A;CI;KA;;;SY)");

class Registry : public StorageTest {
 protected:
  Registry() {
    files.SetKey(L"ModuleFolder", L"C:\\modules");
    files.SetKey(L"PreviewJobEditExe", L"preview.exe");
    Clear();
  }
  ~Registry() override { Clear(); }

  static void Clear() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPolicies.c_str());
    RegDeleteTreeW(RealKey{L"SOFTWARE\\VORLAQ", KEY_WOW64_32KEY}.get(), L"XBPrinter4");
  }
  static RealKey Bidi(const std::wstring& name) {
    return RealKey{L"SOFTWARE\\VORLAQ\\XBPrinter4\\" + name, KEY_WOW64_32KEY};
  }
  static std::wstring FirstPolicy() { return CRegistryReal{HKEY_LOCAL_MACHINE, kPolicies, kFail}.GetFirstSubKeyName(); }
  bool Register() const { return RegisterAppElevationPolicy({}, files.dataFile(), L"Drv"); }
  bool Unregister() const { return UnregisterAppElevationPolicy(L"Drv", files.dataFile()); }
};

// Wine does not keep the access list that a new file or key is given, so this looks at what is handed to it.
TEST(Security, SharedObjectsAreOpenToEveryone) {
  EXPECT_EQ(AccessListText(VQREG::CSecurity{}.attributes()->lpSecurityDescriptor), L"D:(A;CI;GA;;;WD)");
  EXPECT_EQ(AccessListText(VQREG::CSecurity{VQREG::kEveryoneWritesFiles}.attributes()->lpSecurityDescriptor),
            L"D:(A;CI;FA;;;WD)(A;OI;FA;;;WD)");
}

TEST_F(Registry, BidiEntriesKeepTheAdministratorsChoicesAndProtectThePaths) {
  CRegistryReal old;
  old.Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\VORLAQ\\XBPrinter4\\Vqsmon4", KEY_ALL_ACCESS | KEY_WOW64_32KEY,
             VQREG::CSecurity{}.attributes());
  // The key's default value comes first when its values are listed, and has the empty name that ends the list. The
  // registry knows a value's name in any case. A value's name may be far longer than a key's: these are listed before
  // and after the first choice in the order of their names, and in the order they were made.
  const std::wstring longName(300, L'a');
  const std::wstring longestName(16'383, L'm');
  ASSERT_TRUE(old.SetString(nullptr, L"default") && old.SetDword(longName.c_str(), 7) &&
              old.SetDword(L"allowmonitoring", 1) && old.SetDword(longestName.c_str(), 7) &&
              old.SetDword(L"NotUseMailSlot", 1) && old.SetString(L"Path", L"stale"));
  std::vector<std::wstring> names;
  for (DWORD index = 0; const auto name = old.GetValueName(index); ++index) names.push_back(*name);
  EXPECT_THAT(
      names, testing::UnorderedElementsAre(L"", longName, L"allowmonitoring", longestName, L"NotUseMailSlot", L"Path"));
  CFilePagePath locator;
  locator.Init(files.dataFile());
  EXPECT_TRUE(VQREG::CRegXbapi4{locator}.Install());

  for (const auto& [key, path] : {std::pair{L"XBAPI4", L"C:\\modules\\xbapi4.dll"},
                                  {L"SHARE4", L"C:\\modules\\xbpshre4.dll"},
                                  {L"Vqsmon4", L"C:\\modules\\vqsmon4.exe"}}) {
    EXPECT_EQ(Bidi(key).Text(L"Path"), path);
    EXPECT_THAT(Bidi(key).AccessList(), kOnlyAdministratorsWrite);
  }
  for (const auto* key : {L"XBAPI4\\OldXBAPIPorts", L"SHARE4\\Env", L"Vqsmon4\\Env"}) {
    EXPECT_TRUE(Bidi(key).get());
  }
  EXPECT_EQ(Bidi(L"Vqsmon4\\Env").Value(L"SS_XBRcvCmdTimeOut"), (Bytes{0x40, 0x9C, 0, 0}));
  EXPECT_EQ(Bidi(L"Vqsmon4").Value(L"AllowMonitoring"), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(Bidi(L"Vqsmon4").Value(L"NotUseMailSlot"), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(Bidi(L"Vqsmon4").Value(L"CancelOverRouter"), Bytes(4));
  EXPECT_EQ(Bidi(L"Vqsmon4").Value(longestName.c_str()), (Bytes{7, 0, 0, 0}));
}

TEST_F(Registry, ElevationPolicyIsRegisteredOnceAndRemovedWithItsTree) {
  EXPECT_FALSE(Register()) << "no browser policy on this machine";
  EXPECT_FALSE(StoreKey::Open(kMarker));
  CRegistryReal{HKEY_LOCAL_MACHINE, kPolicies, kCreate};
  EXPECT_TRUE(Register());
  EXPECT_TRUE(Register());

  const Bytes guid = StoreKey::Open(kMarker).GetBytes(L"GUID").value();
  EXPECT_EQ(guid.size(), 74U);
  const std::wstring path = kPolicies + L"\\{" + TextFromBytes(guid) + L'}';
  const RealKey policy{path};
  EXPECT_EQ(policy.Text(L"AppName"), L"preview.exe");
  EXPECT_EQ(policy.Text(L"AppPath"), L"C:\\modules\\");
  EXPECT_EQ(policy.Value(L"Policy"), (Bytes{3, 0, 0, 0}));
  EXPECT_THAT(policy.AccessList(), kOnlyAdministratorsWrite);

  CRegistryReal{HKEY_LOCAL_MACHINE, path + L"\\deep\\deeper", kCreate};
  EXPECT_TRUE(Unregister());
  EXPECT_EQ(FirstPolicy(), L"");
  EXPECT_FALSE(StoreKey::Open(kMarker));
  EXPECT_TRUE(Unregister());
}

TEST_F(Registry, AFailedRegistrationLeavesNothingBehind) {
  CRegistryReal{HKEY_LOCAL_MACHINE, kPolicies, kCreate};
  ASSERT_TRUE(StoreKey::Create(kBaseKey).Close());
  auto pin = PinStoreFile();
  EXPECT_FALSE(Register());
  pin.reset();
  EXPECT_EQ(FirstPolicy(), L"");
  EXPECT_FALSE(StoreKey::Open(kMarker));
  EXPECT_TRUE(Register());
}

TEST_F(Registry, AForgedMarkerDeletesNoOtherKey) {
  CRegistryReal{HKEY_LOCAL_MACHINE, kPolicies + L"\\{theirs}\\{key}", kCreate};
  StoreKey::Create(kMarker).SetText(L"GUID", L"theirs}\\{key");
  EXPECT_TRUE(Unregister());
  EXPECT_TRUE(RealKey{kPolicies + L"\\{theirs}\\{key}"}.get());
  EXPECT_FALSE(StoreKey::Open(kMarker));
}

TEST_F(Registry, AForgedGuidDeletesNoOtherProgramsEntry) {
  constexpr auto kTheirs = L"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
  const std::wstring theirs = kPolicies + L"\\{" + kTheirs + L'}';
  const struct {
    const wchar_t* program;
    const wchar_t* folder;
  } entries[] = {{L"browser.exe", L"C:\\Program Files\\Browser\\"},
                 {L"preview.exe", L"C:\\Program Files\\Browser\\"},
                 {L"browser.exe", L"C:\\modules\\"},
                 {L"preview.exe", nullptr}};
  for (const auto& [program, folder] : entries) {
    CRegistryReal entry{HKEY_LOCAL_MACHINE, theirs, kCreate};
    ASSERT_TRUE(entry.SetString(L"AppName", program) && (!folder || entry.SetString(L"AppPath", folder)));
    CRegistryReal{HKEY_LOCAL_MACHINE, theirs + L"\\settings", kCreate};
    StoreKey::Create(kMarker).SetText(L"GUID", kTheirs);
    EXPECT_TRUE(Unregister());
    EXPECT_EQ(RealKey{theirs}.Text(L"AppName"), program);
    EXPECT_TRUE(RealKey{theirs + L"\\settings"}.get());
    EXPECT_FALSE(StoreKey::Open(kMarker));
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, theirs.c_str());
  }
}

}  // namespace
