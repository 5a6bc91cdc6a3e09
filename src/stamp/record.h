// The stored form of a stamp or tint block. Its fields are public: see StampRecord in vqui.h.
#pragma once

#include <cstddef>

#include "base/bytes.h"
#include "vqui.h"

static_assert(sizeof(StampRecord) == 904);
static_assert(offsetof(StampRecord, text) == 72);
static_assert(offsetof(StampRecord, file) == 200);
static_assert(offsetof(StampRecord, nameId) == 728);
static_assert(offsetof(StampRecord, number) == 736);
static_assert(offsetof(StampRecord, offsetX) == 744);
static_assert(offsetof(StampRecord, sizeMode) == 752);
static_assert(offsetof(StampRecord, font) == 760);
static_assert(offsetof(StampRecord, color) == 824);
static_assert(offsetof(StampRecord, rowSpacing) == 832);
static_assert(offsetof(StampRecord, lineStep) == 842);
static_assert(offsetof(StampRecord, block) == 848);
static_assert(offsetof(StampRecord, tileSize) == 864);
static_assert(offsetof(StampRecord, options) == 868);
static_assert(offsetof(StampRecord, reserved) == 876);

// Nothing in a record says which of the two it is: that depends on who holds it.
enum class StampCollection { Stamps, TintBlocks };

enum StampCategory {
  STAMP_CATEGORY_FIXED = 1,       // "no stamp" and the template of a new stamp
  STAMP_CATEGORY_BUILT_IN = 2,    // the model's marks
  STAMP_CATEGORY_REGISTERED = 3,  // the user's stamps, and their kept copies under the negated number
};

constexpr StampCategory StampCategoryOf(int number) noexcept {
  if (number > STAMP_NUMBER_NONE && number < STAMP_NUMBER_NEW) return STAMP_CATEGORY_BUILT_IN;
  if (number > STAMP_NUMBER_NEW || number < -STAMP_NUMBER_NEW) return STAMP_CATEGORY_REGISTERED;
  return STAMP_CATEGORY_FIXED;
}

// All zero but for version and size.
constexpr StampRecord FreshStampRecord() noexcept {
  return {.version = STAMP_RECORD_VERSION, .size = sizeof(StampRecord)};
}

// A fresh record with the constants that the rendering module expects in every mark of that collection.
constexpr StampRecord BlankMarkRecord(StampCollection collection) noexcept {
  StampRecord record = FreshStampRecord();
  record.value29 = 4;
  record.value30 = 2;
  record.value32 = 30;
  record.options = STAMP_OPTION_38;
  if (collection == StampCollection::TintBlocks) {
    record.position = STAMP_POSITION_CENTER;
    record.colorMode = STAMP_COLOR_MODE_LIGHT;
  } else {
    record.mottle = 1;
    record.tileSize = 1;
    record.colorMode = STAMP_COLOR_MODE_INK;
  }
  return record;
}

// Brings a record from outside to the current layout: a shorter one is extended with zeros, a longer one is cut. Its
// texts may still fill their fields without a terminator, so read them with FieldText.
StampRecord CopyStampRecord(ByteView source) noexcept;

// The same direction within -1800 to 1800 tenths of a degree.
int NormalizeStampAngle(int angle) noexcept;
