// The machinery that keeps the XML engine's settings and the stamp managers' records in step. Which setting stands for
// which property, and in what coding, is left to the derived class.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/error_trap.h"
#include "core/core_stamp.h"
#include "stamp/stamp_data.h"

namespace UICore {

class CCoreStampCommon : public ICoreStamp, public CErrorTrap {
 public:
  bool Attach(CUICore* core, IUIResource* resource, Stamp::CStampManager* stamps, Stamp::CStampManager* tints) override;
  std::optional<std::vector<std::unique_ptr<CCoreItemInfo>>> BuildStampItems(FunctionID selector) override;
  bool SetCurrentFromCore(FunctionID function, const CCoreItemInfo* item) override;
  bool AddNamedStamp(FunctionID selector, const CCoreItemInfo& item, SaveMode save) override;
  bool DeleteStamp(FunctionID selector, const CCoreItemInfo& item) override;
  CCoreItemInfo* GetStampValue(FunctionID function) override;
  std::unique_ptr<CCoreItemInfo> GetStampValueCopy(FunctionID function, int which) override;
  bool ReplaceStamp(FunctionID selector, const CCoreItemInfo* item, SaveMode save) override;
  bool ReloadStamps(bool tint) override;
  bool AddStamp(bool tint) override;
  bool SetCoreFromStampValue(const Stamp::CStampDataValue& value, FunctionID function,
                             Stamp::IStampData* source) override;
  bool SetStampFromCoreItem(Stamp::IStampData& target, FunctionID function, const CCoreItemInfo& item) override;
  bool ApplyStampToCore(Stamp::IStampData& source, bool tint, std::span<const uint32_t> properties) override;
  bool ApplyCoreToStamp(Stamp::IStampData& target, ValueSource source, bool tint) override;
  bool MakeRecordFromCore(StampRecord& record, bool tint) override;

 protected:
  // A setting and the property that it stands for.
  struct Link {
    FunctionID function;
    StampPropertyId property;
    bool tint;
  };
  // Properties are written in ascending order.
  using StampValues = std::map<StampPropertyId, Stamp::CStampDataValue>;

  // Which way a whole mark is moved.
  enum class Transfer : bool { kToStamp = false, kToSettings = true };

  // Throws before Attach.
  CUICore& Core() const;

  // The property that a setting stands for, or -1.
  int PropertyOfSetting(FunctionID function);
  // False for a setting that stands for no property; else whether it belongs to the tint blocks.
  bool GetSettingKind(FunctionID function, bool& tint);
  // Angles are whole degrees in the settings and tenths of a degree in a record.
  static int ScaleAngleValue(int value, Transfer toward) noexcept;
  // Adds a property's setting in each dialog; 0 where a dialog has none.
  static void SetIdPair(std::vector<Link>& links, StampPropertyId property, FunctionID stamp, FunctionID tint);

  // What follows reports a failure by throwing.

  // The links, in the order in which a whole mark is moved.
  virtual std::vector<Link> InitIdMap() const = 0;
  virtual int GetDefaultStampNumber(bool tint) const = 0;
  virtual void SetStampItemVisibility(CCoreItemInfo& item) const = 0;
  // A value of `stamp` in the setting's coding.
  virtual Stamp::CStampDataValue ReadStampProperty(const Link& link, const Stamp::CStampDataValue& value,
                                                   const Stamp::IStampData& stamp) const = 0;
  // The properties of `stamp` that follow from a value of the setting.
  virtual StampValues ReadSettingValue(const Link& link, const Stamp::CStampDataValue& value,
                                       const Stamp::IStampData& stamp) const = 0;
  // Whether a setting has nothing to say about this stamp.
  virtual bool IsSettingSkipped(FunctionID function, const Stamp::IStampData& stamp) const = 0;
  // May change what a setting's value gave before it is written to a stamp; `value` is that value. False fails the
  // write.
  virtual bool AdjustCollectedValues(FunctionID function, StampPropertyId property, StampValues& values,
                                     const Stamp::CStampDataValue& value) const = 0;
  // Around the move of a whole mark. False from either fails it.
  virtual bool BeginTransfer(Transfer direction);
  virtual bool EndTransfer(Transfer direction);

 private:
  const std::vector<Link>& EnsureIdMap();
  const Link* FindLink(FunctionID function);
  const Link& LinkOf(FunctionID function);
  Stamp::CStampManager& ManagerOf(bool tint) const;
  Stamp::CStampManager& ManagerOfSelector(FunctionID selector);

  void RebuildCurrentRecord(bool tint);
  void FollowPosition(bool tint);

  StampRecord QueryStampValue(const Link& link, bool ofDefault);
  CCoreItemInfo& FindItemByName(FunctionID function, std::wstring_view name) const;
  CCoreItemInfo& ItemFromStampValue(const Link& link, const Stamp::CStampDataValue& value,
                                    const Stamp::IStampData& source, CCoreItemInfo* copy = nullptr) const;
  Stamp::CStampDataValue GetItemValue(FunctionID function, const CCoreItemInfo& item) const;
  StampValues CollectStampValues(const Link& link, const CCoreItemInfo& item, const Stamp::IStampData& target) const;

  std::optional<std::vector<Link>> links_;
  CUICore* core_ = nullptr;
  IUIResource* resource_ = nullptr;
  Stamp::CStampManager* stamps_ = nullptr;
  Stamp::CStampManager* tints_ = nullptr;
  // The bridge's own selections must not come back to it.
  bool busy_ = false;
};

}  // namespace UICore
