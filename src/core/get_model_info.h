// How an engine hands out the model's capability data.
#pragma once

#include <windows.h>

#include <cstddef>

namespace UICore {

class CCoreBaseInfo;

// As the binary cache stores it.
#pragma pack(push, 1)
struct ModelInfoBlock {
  WORD wLangID;
  WORD wCacheCalcType;
  WORD wCapabilities1;
  WORD wCapabilities2;
  WORD wPanel;
  WORD wFormSupport;
  WORD wSlotStatus;
  WORD wPrintRatePPM;
  WORD wBPP;
  WORD wBaseRes;
  DWORD dwCapabilities3;
  DWORD dwCapabilities4;
  DWORD dwCapabilities5;
  DWORD dwMinCollatableMem;
  WORD wPrtDlgTimeOutType;
  DWORD dwUICapabilities1;
};
#pragma pack(pop)
static_assert(sizeof(ModelInfoBlock) == 42);
static_assert(offsetof(ModelInfoBlock, dwCapabilities3) == 20);
static_assert(offsetof(ModelInfoBlock, dwUICapabilities1) == 38);

// An engine calls one of the two, and passes the answer on.
class IGetModelInfo {
 public:
  virtual ~IGetModelInfo() = default;

  // From the binary engine.
  virtual bool SetModelInfoRecord(const ModelInfoBlock& record) = 0;
  // From the XML engine, which keeps the node as long as it lives. Null when the model has none.
  virtual bool SetModelInfoNode(CCoreBaseInfo* node) = 0;
};

}  // namespace UICore
