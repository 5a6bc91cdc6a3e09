#include "printer/model_info.h"

#include <string_view>

#include "core/model_facts.h"
#include "core/ui_core.h"
#include "core/xml/nodes.h"

namespace UIProc {
namespace {

using namespace fact;
using UICore::CCoreBaseInfo;

constexpr size_t kMaxText = 260;

template <typename Number>
void Read(Number& field, const CCoreBaseInfo& group, Place place) {
  field = static_cast<Number>(group.GetAttributeInt(place.element, place.attribute).value_or(0));
}

void Read(std::wstring& field, const CCoreBaseInfo& group, Place place) {
  field = group.GetAttribute(place.element, place.attribute).value_or(std::wstring{}).substr(0, kMaxText);
}

LANGID LanguageOf(const CCoreBaseInfo& group) {
  const CCoreBaseInfo* languages = group.GetChild(kLanguages);
  const CCoreBaseInfo* language = languages ? languages->GetChild(kPrimaryLanguage.element) : nullptr;
  if (!language) return 0;
  const auto primary = language->GetAttributeInt(kPrimaryLanguage.attribute);
  const auto sublanguage = language->GetAttributeInt(kSublanguage.element, kSublanguage.attribute);
  return primary && sublanguage ? MAKELANGID(*primary, *sublanguage) : 0;
}

bool ModelLangFlagOf(LANGID modelLanguage) { return modelLanguage != kJapanese || GetUserDefaultLangID() == kJapanese; }

bool Is64BitSystem() {
  SYSTEM_INFO system{};
  GetNativeSystemInfo(&system);
  return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
         system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}

}  // namespace

void CLogPrinter::LoadFromCore(UICore::IUICore& core) {
  wSetting298 = static_cast<WORD>(core.GetCurrentItemID(FID_298).value_or(0));
  core.GetModelInfo(*this);
}

bool CLogPrinter::SetModelInfoRecord(const UICore::ModelInfoBlock& record) {
  wLoadedMark = kLoaded;
  wLangID = record.wLangID;
  wCacheCalcType = record.wCacheCalcType;
  wCapabilities1 = record.wCapabilities1;
  wCapabilities2 = record.wCapabilities2;
  dwCapabilities3 = record.dwCapabilities3;
  dwCapabilities4 = record.dwCapabilities4;
  dwCapabilities5 = record.dwCapabilities5;
  wPanel = record.wPanel;
  wSlotStatus = record.wSlotStatus;
  dwMinCollatableMem = record.dwMinCollatableMem;
  wPrintRatePPM = record.wPrintRatePPM;
  wBPP = record.wBPP;
  wBaseRes = record.wBaseRes;
  ModelLangFlag = ModelLangFlagOf(wLangID);
  return true;
}

bool CLogPrinter::SetModelInfoNode(CCoreBaseInfo* node) {
  const CCoreBaseInfo* group = node ? node->GetChild(kPrinterGroup) : nullptr;
  if (!group) return false;
  wLoadedMark = kLoaded;
  wLangID = LanguageOf(*group);
  Read(wCacheCalcType, *group, kCacheCalcType);
  Read(wCapabilities1, *group, kCapabilities1);
  Read(wCapabilities2, *group, kCapabilities2);
  Read(dwCapabilities3, *group, kCapabilities3);
  Read(dwCapabilities4, *group, kCapabilities4);
  Read(dwCapabilities5, *group, kCapabilities5);
  Read(wPanel, *group, kPanel);
  Read(wSlotStatus, *group, kSlotStatus);
  Read(dwMinCollatableMem, *group, kMinCollatableMemory);
  Read(wPrintRatePPM, *group, kPrintRate);
  Read(wBPP, *group, kBitsPerPixel);
  Read(wBaseRes, *group, kBaseResolution);
  Read(strArchText, *group, Is64BitSystem() ? kVersion64 : kVersion32);
  Read(strInfoText, *group, kInformation);
  ModelLangFlag = ModelLangFlagOf(wLangID);
  return true;
}

bool CUIInfo::SetModelInfoRecord(const UICore::ModelInfoBlock& record) {
  dwUICapabilities1 = record.dwUICapabilities1;
  dwUICapabilities2 = 0;
  wPrtDlgTimeOutType = record.wPrtDlgTimeOutType;
  return true;
}

bool CUIInfo::SetModelInfoNode(CCoreBaseInfo* node) {
  const CCoreBaseInfo* group = node ? node->GetChild(kUIGroup) : nullptr;
  if (!group) return false;
  Read(dwUICapabilities1, *group, kUICapabilities1);
  Read(dwUICapabilities2, *group, kUICapabilities2);
  Read(wPrtDlgTimeOutType, *group, kTimeOutType);
  return true;
}

}  // namespace UIProc
