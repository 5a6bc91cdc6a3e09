// The exports of the offline editing. The handle is the body itself.

#include <cwchar>

#include "base/error_trap.h"
#include "base/text.h"
#include "maker/cfgx_api.h"
#include "vqui.h"

namespace {

// Counted no further than this.
constexpr size_t kMaxCountedText = 1024;

// The exports that work on an existing body, other than VQ_CFGXExit, go through here, so the null
// check and the Guarded call sit in one place. Run is noexcept, so an exception that still got out
// of Guarded would end the process instead of reaching the caller.
template <typename Work>
int Run(HANDLE handle, Work&& work) noexcept {
  if (!handle) return CFGX_BAD_ARGUMENT;
  return Guarded(static_cast<int>(CFGX_NO_MEMORY),
                 [&] { return static_cast<int>(work(*static_cast<CCfgxApiBody*>(handle))); });
}

}  // namespace

int WINAPI VQ_CFGXInit(HANDLE* handle, const wchar_t* dataFile, const wchar_t* modelFolder) {
  if (!handle) return CFGX_BAD_ARGUMENT;
  return Guarded(static_cast<int>(CFGX_NO_MEMORY), [&] {
    // The unique_ptr keeps the body until Init has succeeded. On failure the body is destroyed
    // here and the caller's handle variable keeps what it held; on success the caller owns it
    // until VQ_CFGXExit.
    auto body = std::make_unique<CCfgxApiBody>();
    const CfgxResult result = body->Init(TextOrEmpty(dataFile), TextOrEmpty(modelFolder));
    if (result == CFGX_OK) *handle = body.release();
    return static_cast<int>(result);
  });
}

int WINAPI VQ_CFGXSetDefault(HANDLE handle, DWORD function, LONG_PTR value, int kind, int count, BOOL check,
                             BOOL propagate) {
  return Run(handle, [&](CCfgxApiBody& body) {
    return body.SetDefault(function, static_cast<ULONG_PTR>(value), static_cast<CfgxValueType>(kind), count,
                           check != FALSE, propagate != FALSE);
  });
}

int WINAPI VQ_CFGXSetDefaultByDevmode(HANDLE handle, const wchar_t* printerName, const DEVMODEW* devmode) {
  return Run(handle, [&](CCfgxApiBody& body) { return body.SetDefaultByDevmode(TextOrEmpty(printerName), devmode); });
}

int WINAPI VQ_CFGXGetControlState(HANDLE handle, int dialogId, int controlId) {
  // The state and the error codes of Run come back through the same int.
  return Run(handle, [&](const CCfgxApiBody& body) { return body.GetControlState(dialogId, controlId); });
}

int WINAPI VQ_CFGXSetControlStateOnly(HANDLE handle, int dialogId, int controlId, int state) {
  return Run(handle, [&](CCfgxApiBody& body) { return body.SetControlStateOnly(dialogId, controlId, state); });
}

int WINAPI VQ_CFGXSetFunctionState(HANDLE handle, int dialogId, int controlId, int state) {
  return Run(handle, [&](CCfgxApiBody& body) { return body.SetFunctionState(dialogId, controlId, state); });
}

int WINAPI VQ_CFGXSetControlState(HANDLE handle, int dialogId, int controlId, int state) {
  return Run(handle, [&](CCfgxApiBody& body) {
    // The function's state is touched only once the control's own state has been accepted, and the
    // result is that of the last step that ran.
    const CfgxResult result = body.SetControlStateOnly(dialogId, controlId, state);
    return result == CFGX_OK ? body.SetFunctionState(dialogId, controlId, state) : result;
  });
}

int WINAPI VQ_CFGXGetVersionString(HANDLE handle, wchar_t* buffer, int size, int index) {
  return Run(handle, [&](const CCfgxApiBody& body) { return body.GetVersionString(buffer, size, index); });
}

int WINAPI VQ_CFGXSetVersionString(HANDLE handle, const wchar_t* text, int index) {
  return Run(handle, [&](CCfgxApiBody& body) {
    // Counting one character past the limit keeps the two cases apart: a text of 1024 characters
    // arrives with length 1024, a longer one with 1025. A null text becomes an empty one.
    return body.SetVersionString(text ? std::wstring_view{text, wcsnlen(text, kMaxCountedText + 1)} : L"", index);
  });
}

int WINAPI VQ_CFGXSave(HANDLE handle, const wchar_t* folder) {
  return Run(handle, [&](CCfgxApiBody& body) { return body.Save(TextOrEmpty(folder)); });
}

void WINAPI VQ_CFGXExit(HANDLE handle) {
  // The handle must come from VQ_CFGXInit and is dead after this call; null does nothing.
  if (handle) Attempt([&] { delete static_cast<CCfgxApiBody*>(handle); });
}
