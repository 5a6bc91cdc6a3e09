// The ids of the UI strings that the code asks for. The texts are the model's.
#pragma once

#include <windows.h>

inline constexpr UINT IDS_ERROR_CAPTION = 2001;
inline constexpr UINT IDS_WARNING_CAPTION = 2002;
inline constexpr UINT IDS_WARNINGS_INTRO = 5004;
inline constexpr UINT IDS_WARNINGS_QUESTION = 5005;
inline constexpr UINT IDS_NO_STATUS_TOOL = 5008;
inline constexpr UINT HIDEMSG_WARNING = 5013;
inline constexpr UINT IDS_OVERLAY_TEXTS_MISSING = 5020;
inline constexpr UINT IDS_WHATS_THIS = 50590;
