// Asks the user for the name of a file to read or to write.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>
#include <string_view>

namespace UIProc {

struct FileDialog {
  // Pairs of a description and a pattern, each ended by a null: L"Texts\0*.txt\0".
  const wchar_t* filter = nullptr;
  DWORD filterIndex = 0;
  const wchar_t* defaultExtension = nullptr;
  // Null is Windows' own.
  const wchar_t* title = nullptr;
  DWORD flags = 0;
  // Cut to what a path can hold.
  std::wstring_view initialName;
};

// Nothing when the user cancels. Neither changes the current folder, which is the application's.
std::optional<std::wstring> AskOpenFileName(HWND owner, const FileDialog& dialog);
std::optional<std::wstring> AskSaveFileName(HWND owner, const FileDialog& dialog);

}  // namespace UIProc
