// The ids of the property pages and of the dialogs.
#pragma once

#include <windows.h>

inline constexpr UINT PAGEID_BASE = 1000;
inline constexpr UINT PAGEID_LAYOUT = 1001;
inline constexpr UINT PAGEID_ENVIRONMENT = 1003;
inline constexpr UINT PAGEID_UTILITY = 1004;
inline constexpr UINT PAGEID_DOC_FALLBACK = 1006;
inline constexpr UINT PAGEID_DEV_FALLBACK = 1007;
inline constexpr UINT PAGEID_FAVORITE = 1008;
inline constexpr UINT PAGEID_PROP_ENVIRONMENT = 1101;
inline constexpr UINT PAGEID_FONTSUBS = 1102;
inline constexpr UINT PAGEID_UTILITY_PRT = 1103;

// A number in a name marks a dialog whose purpose the model decides.
inline constexpr UINT DLGID_PAGE_MERGE = 1201;
inline constexpr UINT DLGID_DUPLEX = 1203;
inline constexpr UINT DLGID_OPTIONS = 1204;
inline constexpr UINT DLGID_EX_OPTIONS = 1205;
inline constexpr UINT DLGID_OUT_PAPER = 1206;
inline constexpr UINT DLGID_FREE_SIZE = 1207;
inline constexpr UINT DLGID_EXT_SETTINGS = 1208;
inline constexpr UINT DLGID_USER_SETTING = 1209;
inline constexpr UINT DLGID_TRUETYPE = 1213;
inline constexpr UINT DLGID_VERSION_2 = 1214;
inline constexpr UINT DLGID_PC_SETTINGS = 1217;
inline constexpr UINT DLGID_STAMP = 1218;
inline constexpr UINT DLGID_TINT = 1219;
inline constexpr UINT DLGID_HEADER = 1220;
inline constexpr UINT DLGID_FORM = 1221;
inline constexpr UINT DLGID_RESERVE_JOBS = 1222;
inline constexpr UINT DLGID_SETTING_INFO = 1227;
inline constexpr UINT DLGID_PAGE_DECOR = 1228;
inline constexpr UINT DLGID_VERSION = 1229;
inline constexpr UINT DLGID_CONSUMABLES = 1234;
inline constexpr UINT DLGID_SECURITY = 1236;
inline constexpr UINT DLGID_ADMIN_SECURITY = 1237;
inline constexpr UINT DLGID_PASSWORD = 1238;
inline constexpr UINT DLGID_ADMIN_HEADER = 1239;
inline constexpr UINT DLGID_PROGRESS = 1240;
inline constexpr UINT DLGID_SECURITY_STRING = 1242;
inline constexpr UINT DLGID_HIDEMSG = 1243;
inline constexpr UINT DLGID_OUTPUT_SETTINGS = 1246;
inline constexpr UINT DLGID_FAVORITE_SAVE = 1247;
inline constexpr UINT DLGID_TRACE = 1248;
inline constexpr UINT DLGID_1250 = 1250;
inline constexpr UINT DLGID_1251 = 1251;
inline constexpr UINT DLGID_1252 = 1252;
inline constexpr UINT DLGID_1253 = 1253;
inline constexpr UINT DLGID_OVERLAY_CONFIRM = 1254;
inline constexpr UINT DLGID_1255 = 1255;
inline constexpr UINT DLGID_1256 = 1256;
inline constexpr UINT DLGID_1257 = 1257;
inline constexpr UINT DLGID_1258 = 1258;
inline constexpr UINT DLGID_1259 = 1259;
inline constexpr UINT DLGID_1260 = 1260;

// A resource module may hold a second template of a dialog, this far above the first.
inline constexpr UINT kAlternateDialogOffset = 1000;
