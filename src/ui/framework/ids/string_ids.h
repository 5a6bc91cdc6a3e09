// The ids of the UI strings that the code asks for. The texts are the model's.
#pragma once

#include <windows.h>

inline constexpr UINT IDS_ERROR_CAPTION = 2001;
inline constexpr UINT IDS_WARNING_CAPTION = 2002;
inline constexpr UINT IDS_ASK_DELETE_PAPER = 5000;
inline constexpr UINT IDS_ASK_DELETE_OUTPUT_PAPER = 5002;
inline constexpr UINT IDS_ASK_CHANGE_PAPER = 5003;
inline constexpr UINT IDS_WARNINGS_INTRO = 5004;
inline constexpr UINT IDS_WARNINGS_QUESTION = 5005;
inline constexpr UINT IDS_ASK_TINT_BLOCK = 5006;
inline constexpr UINT IDS_CONFIDENTIAL_NOTICE = 5007;
inline constexpr UINT IDS_NO_STATUS_TOOL = 5008;
inline constexpr UINT IDS_ASK_DELETE_STAMP = 5010;
inline constexpr UINT IDS_ASK_DELETE_TINT = 5011;
inline constexpr UINT IDS_ASKING_PRINTER = 5012;
inline constexpr UINT HIDEMSG_WARNING = 5013;
inline constexpr UINT IDS_OVERLAY_TEXTS_MISSING = 5020;
inline constexpr UINT IDS_TOO_MANY_PAPERS = 7001;
inline constexpr UINT IDS_PAPER_NO_NAME = 7002;
inline constexpr UINT IDS_PAPER_NAME_TAKEN = 7003;
inline constexpr UINT IDS_PASSWORD_LENGTH = 7004;
inline constexpr UINT IDS_PRINTER_UNREACHABLE = 7006;
inline constexpr UINT IDS_TOO_MANY_STAMPS = 7007;
inline constexpr UINT IDS_STAMP_NO_NAME = 7008;
inline constexpr UINT IDS_STAMP_NO_TEXT = 7009;
inline constexpr UINT IDS_STAMP_NAME_TAKEN = 7010;
inline constexpr UINT IDS_TINT_NO_TEXT = 7011;
inline constexpr UINT IDS_TINT_NAME_TAKEN = 7012;
inline constexpr UINT IDS_TOO_MANY_TINTS = 7013;
inline constexpr UINT IDS_TINT_NO_NAME = 7014;
// The driver has texts of its own for these, which a model need not hold.
inline constexpr UINT IDS_STAMP_GONE = 7024;
inline constexpr UINT IDS_TINT_GONE = 7025;
inline constexpr UINT IDS_MARK_DEFAULTS_MISSING = 7026;
inline constexpr UINT IDS_STAMPS_NOT_SAVED = 7030;
inline constexpr UINT IDS_TINTS_NOT_SAVED = 7031;
inline constexpr UINT IDS_STATUS_CAPTION = 12002;
inline constexpr UINT IDS_WHATS_THIS = 50590;
inline constexpr UINT IDS_NEW_STAMP_NAME = 60081;
inline constexpr UINT IDS_NEW_TINT_NAME = 60082;
inline constexpr UINT IDS_STAMP_FILE_TITLE = 60084;
inline constexpr UINT IDS_ZOOM_RATE_LINE = 60085;
inline constexpr UINT IDS_EDIT_STAMP_TITLE = 60117;
inline constexpr UINT IDS_NEW_STAMP_TITLE = 60118;
inline constexpr UINT IDS_EDIT_TINT_TITLE = 60119;
inline constexpr UINT IDS_NEW_TINT_TITLE = 60120;
