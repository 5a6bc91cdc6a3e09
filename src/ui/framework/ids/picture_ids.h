// The ids of the bitmaps and icons that the code loads from the model's resource module.
#pragma once

#include <windows.h>

// The first bitmaps of the image lists.
inline constexpr UINT IDB_LAYOUT_FIRST = 1994;
inline constexpr UINT IDB_BOOKLET_FIRST = 2106;
inline constexpr UINT IDB_COLLATE_FIRST = 2171;

// The pictures that are drawn as buttons, with a frame.
inline constexpr UINT IDB_BUTTON_PICTURE_FIRST = 2230;
inline constexpr UINT IDB_BUTTON_PICTURE_LAST = 2233;

// The icon of a tint block's security pattern 1; those of the other patterns follow.
inline constexpr UINT IDI_MOTTLE_FIRST = 3200;
