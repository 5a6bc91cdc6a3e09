/*
 * Brings records and angles from outside into the form that other code expects.
 */
#include "stamp/record.h"

#include <algorithm>

StampRecord CopyStampRecord(ByteView source) noexcept {
  StampRecord record{};
  std::ranges::copy(source.first(std::min(source.size(), sizeof record)), WritableBytesOf(record).begin());
  record.version = STAMP_RECORD_VERSION;
  record.size = sizeof record;
  return record;
}

// An angle of 2700 becomes -900, while -1800 and 1800 both stay as they are.
int NormalizeStampAngle(int angle) noexcept {
  constexpr int kFullTurn = 3600;
  const int rest = angle % kFullTurn;
  if (rest > kFullTurn / 2) return rest - kFullTurn;
  if (rest < -kFullTurn / 2) return rest + kFullTurn;
  return rest;
}
