// Shows topics of the driver's compiled HTML Help file.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "base/error_trap.h"

class IUIResource;

namespace UIProc {

enum class HelpMode {
  kPopup = 0,  // a small window at the cursor
  kPage = 1,   // a large one on the right of the screen
  kMenu = 2,   // the small one, behind a menu of one entry
};

class CHelp : public CErrorTrap {
 public:
  CHelp() = default;
  CHelp(const CHelp&) = delete;
  CHelp& operator=(const CHelp&) = delete;
  // Closes the help windows that are still open.
  ~CHelp() override;

  void SetPath(std::wstring path) noexcept { path_ = std::move(path); }
  const std::wstring& GetPath() const noexcept { return path_; }

  // `menuStringId` is the text of HelpMode::kMenu's entry.
  void Show(HWND owner, IUIResource& strings, HelpMode mode, UINT topic, UINT menuStringId = 0);

  static RECT GetHelpWindowRect(HelpMode mode, SIZE screen, POINT cursor) noexcept;
  std::wstring GetTopicUrl(HelpMode mode, UINT topic) const;

 private:
  void SetWindowType(HWND owner, HelpMode mode) const;

  std::wstring path_;
  HWND pageWindow_ = nullptr;
  HWND popupWindow_ = nullptr;
};

}  // namespace UIProc
