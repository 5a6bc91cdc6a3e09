// The button that shows the setting information, and the one-page sheet on which the printer prints it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/framework/controls/buttons.h"

namespace UIProc {

inline constexpr UINT IDS_SHEET_FACE_NAME = 60066;
inline constexpr UINT IDS_SHEET_TITLE = 60078;

// Heights in 1/300 inch.
struct SettingInfoFontRecord {
  UINT charset;
  WORD titleHeight;
  WORD bodyHeight;
};

// What the sheet shows besides the settings.
struct SettingInfoSheet {
  std::wstring title;
  std::wstring faceName;
  SettingInfoFontRecord fonts;
  // Device pixels in 1/300 inch: the DEVMODE's resolution / 300.
  int unit;
};

// The record for a model whose strings are Japanese, or for any other.
const SettingInfoFontRecord& SettingInfoFonts(bool japanese);

// A line of the text, cut to what the sheet shows of one.
std::wstring_view CopySettingInfoLine(std::wstring_view text);
// The groups of the text one below the other, in columns from left to right; a group never splits.
void DrawSettingInfoColumns(HDC dc, std::wstring_view text, int unit);
// The title and the text, into any device context.
void DrawSettingInfoSheet(HDC dc, const SettingInfoSheet& sheet, std::wstring_view text);

// Prints the text on the dialog's printer with the current settings, except the marked ones at their defaults.
// The settings are as they were afterwards.
bool PrintSettingInfoSheet(CPsDlgObj& dialog, std::wstring_view text);

// Opens the setting information; Ctrl+1 opens the trace settings and Ctrl+2 names a diagnostics file.
class CSetInfoButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;

 private:
  bool OpenTraceDialog();
  bool ChooseClueFile();
};

class CSetInfoPrintButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

}  // namespace UIProc
