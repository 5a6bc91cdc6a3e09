// The small window that tells the user that the printer is being asked, or that asking it failed.
#pragma once

#include <windows.h>

#include "base/handles.h"

namespace UIProc {

class CUIMgr;

enum class MessageMode { kModal, kModeless };

// Modeless: the window without its button, which the caller closes; modal: shown until OK, and nothing comes back.
UniqueWindow ShowMessageDialog(CUIMgr& manager, UINT stringId, MessageMode mode, HWND owner);
// The result of the message box, or -1 when a string is missing.
int ShowStringMessageBox(HWND owner, CUIMgr& manager, UINT captionId, UINT textId);

}  // namespace UIProc
