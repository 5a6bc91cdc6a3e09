// The stamp bridge of the stamp and tint-block dialogs: which of their settings stands for which property, and how.
#pragma once

#include <vector>

#include "stamp/bridge/core_stamp_common.h"

namespace UICore {

class CCoreStampPage : public CCoreStampCommon {
 private:
  std::vector<Link> InitIdMap() const override;
  int GetDefaultStampNumber(bool tint) const override;
  void SetStampItemVisibility(CCoreItemInfo& item) const override;
  Stamp::CStampDataValue ReadStampProperty(const Link& link, const Stamp::CStampDataValue& value,
                                           const Stamp::IStampData& stamp) const override;
  StampValues ReadSettingValue(const Link& link, const Stamp::CStampDataValue& value,
                               const Stamp::IStampData& stamp) const override;
  bool IsSettingSkipped(FunctionID function, const Stamp::IStampData& stamp) const override;
  bool AdjustCollectedValues(FunctionID function, StampPropertyId property, StampValues& values,
                             const Stamp::CStampDataValue& value) const override;

  void MapTextAreaItems(FunctionID list, StampPropertyId last, bool tint, std::vector<Link>& links) const;
  static StampValues ReadPositionItem(ItemID item, bool tint, const Stamp::IStampData& stamp);
};

}  // namespace UICore
