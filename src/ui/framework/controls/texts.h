// Edit boxes. Each keystroke is checked at once, and one that breaks the control's rules is undone.
#pragma once

#include <windows.h>

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/handles.h"
#include "ui/framework/controls/control.h"

namespace UIProc {

class CSlider;

// The number of CR LF pairs, plus one.
size_t CountTextLines(std::wstring_view text);
// A maximum of 0 means none. In bytes, a character from U+0100 up counts twice.
bool FitsLength(std::wstring_view text, size_t maximum, bool inBytes);

// A free text, which is stored as it is typed.
class CText : public CComCtrl, public IText {
 public:
  struct Selection {
    int start = 0;
    int end = 0;
  };

  using CComCtrl::CComCtrl;

  ControlType GetType() const override { return CTRLTYPE_TEXT; }
  void Init() override;
  void ShowValue() override;
  ItemID GetItemID() const override { return kValueItem; }
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;
  bool OnChange() override;

  // The rules, which Init takes from the model; it needs no window for that.
  bool CheckCharRanges(std::wstring_view text) const;
  bool CheckInvalidChars(std::wstring_view text) const;
  virtual bool CheckLength(std::wstring_view text) const;
  virtual bool CheckText(std::wstring_view /*text*/) const { return true; }
  // 0 means no limit.
  virtual size_t GetMaxLength() const;
  virtual size_t GetMaxLines() const;

  Selection GetSel() const;
  // An end of -1 is the end of the text.
  void SetSel(Selection selection) const;
  void ScrollToCaret() const { Send(EM_SCROLLCARET); }

 protected:
  enum RangeMode : bool { kRangesForbid, kRangesAllow };

  // Accepts the window's text, or puts the last accepted one back and gives false.
  bool ValidateInput();
  // Puts a text into the window without storing it. Every ShowValue writes through this.
  void ShowText(const std::wstring& text);
  // Whether a change of the window's text comes from the control itself, and not from the user.
  bool IsUpdating() const noexcept { return updating_; }
  // Makes IsUpdating true for as long as the result lives.
  auto BeginUpdate() {
    return ScopeExit{[this, before = std::exchange(updating_, true)] { updating_ = before; }};
  }
  const std::wstring& GetAcceptedText() const noexcept { return accepted_; }

  // The item that holds the value, and one of its attributes (0 when missing).
  UICore::CCoreItemInfo* GetValueItem() const { return GetUIData().GetItem(GetItemID()); }
  uint32_t GetValueAttribute(std::wstring_view name) const;
  void AddCharRange(wchar_t first, wchar_t last) { ranges_.push_back({first, last}); }

  size_t maxLength_ = 0;
  size_t maxLines_ = 0;
  RangeMode rangeMode_ = kRangesAllow;
  std::wstring invalidChars_;
  // What each accepted keystroke refreshes.
  CommitScope commitScope_ = kRefreshDependents;

 private:
  struct CharRange {
    wchar_t first;
    wchar_t last;
  };

  bool Passes(std::wstring_view text) const;

  std::vector<CharRange> ranges_;
  std::wstring accepted_;
  bool updating_ = false;
};

// A whole number, which is brought into its range and stored when the focus leaves.
class CNumericText : public CText {
 public:
  using CText::CText;

  void Init() override;
  // Shows the value of the linked track bar's setting.
  void ShowValue() override;
  bool OnChange() override;
  bool OnNotify(UINT code) override;

  virtual void SetRange(int minimum, int maximum);
  virtual int GetMin() const { return minimum_; }
  virtual int GetMax() const { return maximum_; }
  // From now on the two follow each other, and the track bar stores the value.
  void LinkSlider(CSlider& slider);

 protected:
  // The typed number, within the range.
  int GetClampedValue() const;
  // Shows a number without storing it.
  virtual void ShowNumber(int value);
  // Stores a number: through the track bar when there is one.
  void CommitValue(int value);
  void LimitLengthToRange(int minimum, int maximum);

  // Set while the box holds something that the user typed and that has not been stored. Without it, a box on a page
  // out of sight would write its old number over a newer one.
  bool editPending_ = false;

 private:
  CSlider* slider_ = nullptr;
  int minimum_ = 0;
  int maximum_ = INT_MAX;
};

// A number with an up-down control, which holds its range and position.
class CSpinText : public CNumericText, public ISpin {
 public:
  // Without `data` the edit box's id is the one that is bound.
  CSpinText(CPsDlgObj& page, UINT editId, UINT spinId, std::unique_ptr<CUIData> data = nullptr);

  ControlType GetType() const final { return CTRLTYPE_SPINTEXT; }
  void Init() override;
  void ShowValue() override;
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;
  void ApplyState(CtrlState state) override;
  UINT GetSpinID() const final { return spinId_; }
  bool OnScroll() override;

  // Also limits the text to the length that the range needs.
  void SetRange(int minimum, int maximum) override;
  int GetMin() const override { return GetRange().minimum; }
  int GetMax() const override { return GetRange().maximum; }
  bool CheckText(std::wstring_view text) const override;

  HWND GetSpinHWND() const;
  int GetPos() const;

 protected:
  void ShowNumber(int value) override;

 private:
  NumberRange GetRange() const;

  const UINT spinId_;
};

}  // namespace UIProc
