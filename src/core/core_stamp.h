// The bridge that keeps the XML engine's settings and the stamp managers' records in step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/core_types.h"

class IUIResource;
struct StampRecord;

namespace Stamp {
class CStampDataValue;
class CStampManager;
class IStampData;
}  // namespace Stamp

namespace UICore {

class CCoreItemInfo;
class CUICore;

// A selector is a function whose items are stamp numbers. No operation throws.
class ICoreStamp {
 public:
  virtual ~ICoreStamp() = default;

  // Owns none of these. With both managers, the bridge registers itself in the core.
  virtual bool Attach(CUICore* core, IUIResource* resource, Stamp::CStampManager* stamps,
                      Stamp::CStampManager* tints) = 0;

  // One new item for each stored mark of a selector.
  virtual std::optional<std::vector<std::unique_ptr<CCoreItemInfo>>> BuildStampItems(FunctionID selector) = 0;
  // The core calls this after every selection, refused ones included.
  virtual bool SetCurrentFromCore(FunctionID function, const CCoreItemInfo* item) = 0;

  // Stores the current mark under the item's name.
  virtual bool AddNamedStamp(FunctionID selector, const CCoreItemInfo& item, SaveMode save) = 0;
  virtual bool DeleteStamp(FunctionID selector, const CCoreItemInfo& item) = 0;
  // The core's own item that stands for the current mark's value of a function, or null.
  virtual CCoreItemInfo* GetStampValue(FunctionID function) = 0;
  // The same as a copy; `which` -1 asks about the default mark.
  virtual std::unique_ptr<CCoreItemInfo> GetStampValueCopy(FunctionID function, int which) = 0;
  virtual bool ReplaceStamp(FunctionID selector, const CCoreItemInfo* item, SaveMode save) = 0;
  virtual bool ReloadStamps(bool tint) = 0;
  // Stores the current mark as a new one, and saves.
  virtual bool AddStamp(bool tint) = 0;

  // One value each way. Without `source`, the manager of the function's kind serves.
  virtual bool SetCoreFromStampValue(const Stamp::CStampDataValue& value, FunctionID function,
                                     Stamp::IStampData* source) = 0;
  virtual bool SetStampFromCoreItem(Stamp::IStampData& target, FunctionID function, const CCoreItemInfo& item) = 0;
  // A whole mark each way. An empty list of properties means all of them.
  virtual bool ApplyStampToCore(Stamp::IStampData& source, bool tint, std::span<const uint32_t> properties) = 0;
  virtual bool ApplyCoreToStamp(Stamp::IStampData& target, ValueSource source, bool tint) = 0;

  virtual bool MakeRecordFromCore(StampRecord& record, bool tint) = 0;
};

}  // namespace UICore
