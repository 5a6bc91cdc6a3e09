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

// The consumables of the main page.
inline constexpr UINT IDB_TONER_1 = 2413;  // the bars of the four toner gauges
inline constexpr UINT IDB_TONER_2 = 2414;
inline constexpr UINT IDB_TONER_3 = 2415;
inline constexpr UINT IDB_TONER_4 = 2416;
inline constexpr UINT IDB_PHOTOCON_FULL = 2417;
inline constexpr UINT IDB_PHOTOCON_EMPTY = 2432;
inline constexpr UINT IDB_PHOTOCON_FRAME = 2411;
inline constexpr UINT IDB_PHOTOCON_FRAME_MASK = 2431;
inline constexpr UINT IDB_WARNING_A = 2419;
inline constexpr UINT IDB_WARNING_A_MASK = 2427;
inline constexpr UINT IDB_WARNING_B = 2420;
inline constexpr UINT IDB_WARNING_B_MASK = 2428;
inline constexpr UINT IDB_STATUS_MONITOR = 2270;
inline constexpr UINT IDB_STATUS_MONITOR_MASK = 2271;
