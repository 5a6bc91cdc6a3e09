// The picture of the printer with its installed trays, and the small pictures beside the print-quality radios.
#pragma once

#include "ui/pages/status/gauges.h"

namespace UIProc {

class CPrinterImage : public CStatusPicture {
 public:
  CPrinterImage(CPsDlgObj& page, UINT id, bool markCurrentSource)
      : CStatusPicture{page, id}, markCurrentSource_{markCurrentSource} {}

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  bool markCurrentSource_;
};

class CPrnQualityImage : public CStatusPicture {
 public:
  CPrnQualityImage(CPsDlgObj& page, UINT id, UINT radioID) : CStatusPicture{page, id}, radioID_{radioID} {}

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  UINT radioID_;
};

}  // namespace UIProc
