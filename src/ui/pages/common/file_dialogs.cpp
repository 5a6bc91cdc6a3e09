#include "ui/pages/common/file_dialogs.h"

#include <array>

#include "base/text.h"

namespace UIProc {
namespace {

std::optional<std::wstring> AskFileName(decltype(&GetOpenFileNameW) show, HWND owner, const FileDialog& dialog) {
  std::array<wchar_t, MAX_PATH> path{};
  SetFieldText(path, dialog.initialName);
  OPENFILENAMEW request{.lStructSize = sizeof request,
                        .hwndOwner = owner,
                        .lpstrFilter = dialog.filter,
                        .nFilterIndex = dialog.filterIndex,
                        .lpstrFile = path.data(),
                        .nMaxFile = MAX_PATH,
                        .lpstrTitle = dialog.title,
                        .Flags = dialog.flags | OFN_NOCHANGEDIR,
                        .lpstrDefExt = dialog.defaultExtension};
  if (!show(&request)) return std::nullopt;
  return std::wstring{FieldText(path)};
}

}  // namespace

std::optional<std::wstring> AskOpenFileName(HWND owner, const FileDialog& dialog) {
  return AskFileName(GetOpenFileNameW, owner, dialog);
}

std::optional<std::wstring> AskSaveFileName(HWND owner, const FileDialog& dialog) {
  return AskFileName(GetSaveFileNameW, owner, dialog);
}

}  // namespace UIProc
