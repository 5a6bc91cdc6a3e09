// The miniature sheet on which a mark's dialog shows the mark.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/framework/controls/statics.h"
#include "ui/pages/marks/mark_kind.h"

namespace Stamp {
class CStampImage;
}

namespace UIProc {

class CMarkPreview : public CMarkCtrlTmpl<CIcon> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  void Init() override;
  // Has the sheet drawn anew, so every refresh of the dialog does.
  CtrlState FilterState(CtrlState state) override;
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  Stamp::CStampImage* GetImage() const;
  // At 600 dpi, and turned as the mark will lie on it.
  std::optional<SIZE> GetPageSize() const;
  HBITMAP Render(HDC dc) const;

  // Within the window. Empty when the paper's size is unknown.
  RECT paper_{};
};

}  // namespace UIProc
