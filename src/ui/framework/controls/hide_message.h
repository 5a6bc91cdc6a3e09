// Remembers, for each driver, printer and user, which warnings the user does not want to see again.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace UIProc {

class CHideMessageAUDF {
 public:
  // For the user of the calling thread. Without both names nothing is hidden and nothing can be stored.
  bool SetKey(std::wstring_view driver, std::wstring_view printer);
  std::wstring GetKeyPath(UINT messageId) const;

  bool SetHide(UINT messageId, int value) const;
  // 0, which means "show it", also when nothing can be read.
  int GetHide(UINT messageId) const;

 private:
  std::wstring keyPath_;
};

}  // namespace UIProc

// Forgets the choices of all printers and users of a driver.
bool DeleteHideMessages(std::wstring_view driver);
