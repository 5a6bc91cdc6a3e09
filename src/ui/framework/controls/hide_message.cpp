#include "ui/framework/controls/hide_message.h"

#include <algorithm>

#include "base/identity.h"
#include "base/text.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/store_key.h"

namespace {

constexpr auto kHideMessageKey = L"HideMessage";
constexpr auto kHideValue = L"Hide";

}  // namespace

namespace UIProc {

bool CHideMessageAUDF::SetKey(std::wstring_view driver, std::wstring_view printer) {
  keyPath_.clear();
  const auto user = GetUserNameString();
  if (driver.empty() || printer.empty() || !user) return false;

  std::wstring printerKey{printer};
  std::ranges::replace(printerKey, L'\\', L',');
  keyPath_ = StoreKeyPath({driver, kHideMessageKey, printerKey, *user});
  return true;
}

std::wstring CHideMessageAUDF::GetKeyPath(UINT messageId) const {
  return keyPath_ + L'\\' + std::to_wstring(messageId);
}

bool CHideMessageAUDF::SetHide(UINT messageId, int value) const {
  if (keyPath_.empty()) return false;
  auto key = DDI::CIFAUDF::CreateKeyWithAcl(GetKeyPath(messageId));
  // This value is stored without its terminator.
  return key.SetBytes(kHideValue, BytesOfText(std::to_wstring(value)), REG_SZ) && key.Close();
}

int CHideMessageAUDF::GetHide(UINT messageId) const {
  if (keyPath_.empty()) return 0;
  return ParseLong(StoreKey::Open(GetKeyPath(messageId)).GetText(kHideValue).value_or(std::wstring{}));
}

}  // namespace UIProc

bool DeleteHideMessages(std::wstring_view driver) {
  return !driver.empty() && VQAUDFDeleteKey(StoreKeyPath({driver, kHideMessageKey}).c_str()) == ERROR_SUCCESS;
}
