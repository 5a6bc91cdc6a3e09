/*
 * Handles the look of a mark: its sliders, font list, angle box and the check box for changing
 * first lines. The mark controls reach their neighbours through kind_.controls, so the same code
 * serves stamps and tint blocks. Sliders and the angle box store their value and then refresh the
 * preview without its dependents.
 */
#include "ui/pages/marks/appearance.h"

#include <string>

#include "base/handles.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/managers/ui_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// Zero from an enumeration callback ends the enumeration, so the result of Attempt decides whether
// it goes on. The return inside the lambda only skips a raster font.
int CALLBACK AddFontFamily(const LOGFONTW* font, const TEXTMETRICW* /*metrics*/, DWORD type, LPARAM combo) noexcept {
  return Attempt([&] {
    if (type & RASTER_FONTTYPE) return;
    reinterpret_cast<const CCombo*>(combo)->AddString(std::wstring{FieldText(font->lfFaceName)});
  });
}

std::wstring TextOf(const CPsDlgObj& page, UINT controlId) {
  return GetCtrlText(page, controlId).value_or(std::wstring{});
}

}  // namespace

// A number is only written into its item, and the mark's record hears of it when the item is selected.
bool CMarkSlider::StoreValue(Propagation propagation) {
  return CSlider::StoreValue(propagation) && GetUIData().SetItemByID(GetItemID(), propagation);
}

bool CMarkSlider::OnScroll() {
  if (!CSlider::OnScroll()) return false;
  page_.RefreshControl(kind_.controls.preview, kWithoutDependents);
  return true;
}

void CFontCombo::Init() {
  const ScopedWindowDC dc{GetHWND()};
  // The callback casts the LPARAM back to CCombo, so exactly that pointer type must go in. The
  // list is filled before the base Init runs.
  EnumFontFamiliesW(dc.get(), nullptr, AddFontFamily, reinterpret_cast<LPARAM>(static_cast<CCombo*>(this)));
  AdjustDroppedWidth();
  CCombo::Init();
}

void CFontCombo::ShowValue() {
  constexpr auto kFromStart = static_cast<WPARAM>(-1);
  const std::wstring face = TextOf(page_, GetID());
  const auto name = reinterpret_cast<LPARAM>(face.c_str());
  // By its beginning alone, "Arial" could find "Arial Black" first.
  if (const auto index = static_cast<int>(Send(CB_FINDSTRINGEXACT, kFromStart, name)); index == CB_ERR) {
    Send(CB_SELECTSTRING, kFromStart, name);
  } else if (index != GetCurSel()) {
    SetCurSel(index);
  }
}

bool CFontCombo::IsChanged() const { return GetCurSel() >= 0 && GetLBText(GetCurSel()) != TextOf(page_, GetID()); }

bool CFontCombo::StoreValue(Propagation propagation) {
  return GetCurSel() >= 0 && GetUIData().SetText(GetLBText(GetCurSel()), propagation);
}

void CAngleText::Init() {
  if (auto* slider = page_.FindControl<CSlider>(kind_.controls.angle)) LinkSlider(*slider);
  CNumericText::Init();
}

bool CAngleText::OnChange() {
  if (IsUpdating() || page_.IsInitializing() || !ValidateInput()) return true;
  const std::wstring typed = GetText();
  // A lone minus is the start of a negative angle, so it is left standing and nothing is stored
  // yet.
  if (typed.empty() || typed == L"-") return true;

  const int angle = GetClampedValue();
  // If "007" is read as 7, the box is rewritten to "7" and the caret put at 1, behind the digit,
  // so typing can go on.
  if (const std::wstring tidy = std::to_wstring(angle); tidy != typed) {
    ShowNumber(angle);
    const auto end = static_cast<int>(tidy.size());
    SetSel({end, end});
  }
  CommitValue(angle);
  page_.RefreshControl(kind_.controls.preview, kWithoutDependents);
  return true;
}

// A box that was left without a number shows the angle that still holds.
bool CAngleText::OnNotify(UINT code) {
  if (code == EN_KILLFOCUS) ShowValue();
  return CNumericText::OnNotify(code);
}

CtrlState CChgTopStrCheckBox::FilterState(CtrlState state) {
  // Trimming works on a copy; the stored text keeps its blanks.
  std::wstring text = TextOf(page_, kind_.controls.text);
  TrimTrailingBlanks(text);
  return GrayedUnless(CountTextLines(text) > 1, state);
}

}  // namespace UIProc
