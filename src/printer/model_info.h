// What a model description says about the printer as a whole, and about its user interface.
#pragma once

#include <windows.h>

#include <string>

#include "core/get_model_info.h"

namespace UICore {
class IUICore;
}

namespace UIProc {

// Bits of CLogPrinter::wCapabilities1.
inline constexpr WORD kCaps1Booklet = 0x01;
inline constexpr WORD kCaps1Vqpls = 0x08;  // The printer speaks the language variant VQPLS.
inline constexpr WORD kCaps1SecurityPattern = 0x40;
// Bits of CLogPrinter::wCapabilities2.
inline constexpr WORD kCaps2Color = 0x20;
// Bits of CLogPrinter::dwCapabilities4.
inline constexpr DWORD kCaps4JobTime = 0x01;  // Job times are posted to the helper program's queue.
inline constexpr DWORD kCaps4SilentDeviceQuery = 0x10;
inline constexpr DWORD kCaps4AlternatePrintableSizes = 0x10000;
// Bits of CUIInfo::dwUICapabilities1.
inline constexpr DWORD kUiCapsStatusSheetForm1 = 0x01;
inline constexpr DWORD kUiCapsAlternateLayoutPictures = 0x02;
inline constexpr DWORD kUiCapsNoRefreshOnFilePort = 0x04;
inline constexpr DWORD kUiCapsStatusSheet = 0x08;
inline constexpr DWORD kUiCapsRaiseMonitorPriority = 0x10;
inline constexpr DWORD kUiCapsWarnWithoutStatusModule = 0x20;

inline constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

// The logical printer. Whatever the model does not state is 0 or empty.
class CLogPrinter : public UICore::IGetModelInfo {
 public:
  static constexpr WORD kLoaded = 99;

  void LoadFromCore(UICore::IUICore& core);
  bool SetModelInfoRecord(const UICore::ModelInfoBlock& record) override;
  bool SetModelInfoNode(UICore::CCoreBaseInfo* node) override;

  bool SpeaksVqpls() const noexcept { return (wCapabilities1 & kCaps1Vqpls) != 0; }

  WORD wLoadedMark = 0;  // kLoaded once a model has been read. The DEVMODE carries it.
  LANGID wLangID = 0;
  WORD wCacheCalcType = 0;
  WORD wCapabilities1 = 0;
  WORD wCapabilities2 = 0;
  DWORD dwCapabilities3 = 0;
  DWORD dwCapabilities4 = 0;
  DWORD dwCapabilities5 = 0;
  WORD wPanel = 0;
  WORD wSetting298 = 0;
  WORD wSlotStatus = 0;
  DWORD dwMinCollatableMem = 0;
  WORD wPrintRatePPM = 0;
  WORD wBPP = 0;
  WORD wBaseRes = 0;  // Dots per inch.
  // False only for a Japanese model on a system in another language. It picks one of two sets of resource strings,
  // dialogs and help files.
  bool ModelLangFlag = true;
  // The version page's two texts, which only the model XML holds.
  std::wstring strArchText;
  std::wstring strInfoText;
};

class CUIInfo : public UICore::IGetModelInfo {
 public:
  bool SetModelInfoRecord(const UICore::ModelInfoBlock& record) override;
  bool SetModelInfoNode(UICore::CCoreBaseInfo* node) override;

  // `capability` is one of the kUiCaps bits.
  bool Has(DWORD capability) const noexcept { return (dwUICapabilities1 & capability) != 0; }

  DWORD dwUICapabilities1 = 0;
  DWORD dwUICapabilities2 = 0;
  WORD wPrtDlgTimeOutType = 0;
};

}  // namespace UIProc
