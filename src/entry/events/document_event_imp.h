// The life of a device context and its jobs: a complete DEVMODE for the one, the job monitor for the others.
#pragma once

#include <windows.h>

#include "entry/dispatch/imps.h"

namespace DDI {

class CVQPageDrvDocumentEventImp : public IDrvDocumentEventImp {
 public:
  // Each Pre event hands GDI a DEVMODE, which comes back to the Post event and is freed there.
  int CreateDCPre(const DocumentEvent& event) override;
  int CreateDCPost(const DocumentEvent& event) override;
  int ResetDCPre(const DocumentEvent& event) override;
  int ResetDCPost(const DocumentEvent& event) override;

  int StartDocPre(const DocumentEvent& event) override;
  int StartDocPost(HANDLE printer, DWORD jobID) override;

  int AbortDoc(const DocumentEvent& event) override;
  int DeleteDC(const DocumentEvent& event) override;
  int EndDocPost(const DocumentEvent& event) override;
  int EndDocPre(const DocumentEvent& event) override;
  int EndPage(const DocumentEvent& event) override;
  int Escape(const DocumentEvent& event) override;
  int QueryFilter(const DocumentEvent& event) override;
  int StartPage(const DocumentEvent& event) override;
};

}  // namespace DDI
