// The items of the stamp and tint-block settings that have a meaning of their own.
#pragma once

#include "core/core_types.h"

// FID_STAMP_KIND
inline constexpr ItemID kStampKindText = 1;
inline constexpr ItemID kStampKindPicture = 2;

// FID_STAMP_POSITION; its other items are the STAMP_POSITION_ values.
inline constexpr ItemID kStampPositionRows = 0;

// FID_TINT_POSITION
inline constexpr ItemID kTintPositionRows = 1;
inline constexpr ItemID kTintPositionTile = 2;

// FID_223, the toner of a tint block
inline constexpr ItemID kTintTonerAsJob = 1;
inline constexpr ItemID kTintTonerColor = 2;

// The settings hold angles in degrees, a record in tenths.
inline constexpr int kTenthsPerDegree = 10;
