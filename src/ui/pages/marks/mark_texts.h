// The boxes for a mark's name and text, and their labels.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/framework/controls/statics.h"
#include "ui/framework/controls/texts.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

// Greys what makes up the content of a mark that came with the model.
CtrlState MarkContentFilterState(const CPsDlgObj& page, const MarkKind& kind, CtrlState state);

// The name of a new mark.
class CMarkNameBox : public CMarkCtrlTmpl<CText> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  void Init() override;
  CtrlState FilterState(CtrlState state) override;
  size_t GetMaxLength() const override;
};

// A mark's text. The box may show only some of its lines; the others stay in the setting until the user types.
class CMarkText : public CMarkCtrlTmpl<CText> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  void Init() override;
  void ShowValue() override { ShowText(GetShownLines()); }
  CtrlState FilterState(CtrlState state) override { return MarkContentFilterState(page_, kind_, state); }
  bool OnChange() override;
  size_t GetMaxLength() const override;

 protected:
  virtual std::wstring GetShownLines() const;
  // In the dialog for a new mark, lets the user type over the proposed text at once.
  void OfferForTyping() const;
};

// A stamp has two boxes, for one line and for several, whose settings hold the same text.
class CTextTextStamp : public CMarkText {
 public:
  CTextTextStamp(CPsDlgObj& page, UINT id) : CMarkText{page, id, kStamps} {}

  void Init() override;
  bool StoreValue(Propagation propagation) override;

 protected:
  std::wstring GetShownLines() const override;
};

class CMultiTextText : public CMarkText {
 public:
  CMultiTextText(CPsDlgObj& page, UINT id) : CMarkText{page, id, kStamps} {}

  bool StoreValue(Propagation propagation) override;
};

class CTextTextTint : public CMarkText {
 public:
  CTextTextTint(CPsDlgObj& page, UINT id) : CMarkText{page, id, kTintBlocks} {}

  void Init() override;
  void ShowValue() override;
  size_t GetMaxLines() const override;

 protected:
  std::wstring GetShownLines() const override;
};

// The attribute of its setting that limits the lines of a mark's text, in the present layout.
std::wstring_view LineLimitAttribute(const CPsDlgObj& page, const MarkKind& kind);
// A setting's own limit, where 0 is none, within what a record has room for.
size_t MarkTextLimit(size_t limit);

class CMarkContentStatic : public CMarkCtrlTmpl<CStaticForPageData> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
};

}  // namespace UIProc
