// Builds the stamp and tint-block records that a job prints from the current settings.
#pragma once

#include "stamp/record.h"

class IUIResource;
namespace UICore {
class IUICore;
}

struct StampBuildOptions {
  // Also selects in the core whether the stamp's text holds the copy number.
  bool updateCopyMacroSetting = false;
  // Takes the mark's number from the administrator's setting, not the user's.
  bool administrator = false;
};

// Works with either engine. A setting that the model lacks leaves its field 0; without `strings` a built-in mark has
// no name.
StampRecord BuildStampRecordFromCore(UICore::IUICore& core, IUIResource* strings, StampCollection collection,
                                     StampBuildOptions options = {});
