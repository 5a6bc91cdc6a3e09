// The picture of the printer with its installed trays, and the small pictures beside the print-quality radios.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "base/handles.h"
#include "ui/pages/status/gauges.h"

namespace UIProc {

class CPrinterImage : public CStatusPicture {
 public:
  CPrinterImage(CPsDlgObj& page, UINT id, bool markCurrentSource)
      : CStatusPicture{page, id}, markCurrentSource_{markCurrentSource} {}

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  // Each visible item's icon, as a layer over the whole picture.
  void DrawItemIcons(HDC dc, FunctionID function);
  void DrawIcon(HDC dc, UINT iconId);

  bool markCurrentSource_;
  // Every refresh of the page repaints the picture, so its icons are loaded once.
  std::map<std::pair<HMODULE, UINT>, UniqueIcon> icons_;
};

class CPrnQualityImage : public CStatusPicture {
 public:
  CPrnQualityImage(CPsDlgObj& page, UINT id, UINT radioID) : CStatusPicture{page, id}, radioID_{radioID} {}

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  UINT radioID_;
};

}  // namespace UIProc
