// Gives a copy of the sample printer the few dialogs that a test writes out by hand.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "host/spooler/model.h"

inline void WriteModelFile(const host::ModelFiles& model, const wchar_t* key, std::string_view content) {
  const std::wstring name = std::wstring{key} + L".CFX";
  model.SetKey(key, name.c_str());
  host::Require(ReplaceWholeFile(model.PathOf(key), BytesOfText(content)), L"cannot write " + name);
}

inline void SetTemplates(const host::ModelFiles& model, const std::string& dialogs) {
  WriteModelFile(model, L"DlgTmpl", "<T>" + dialogs + "</T>");
}

// A page in English, or for an id from 1200 on a dialog, whose caption is its id.
inline std::string DialogXml(UINT id, const std::string& controls = {}) {
  const std::string number = std::to_string(id);
  return "<F a='" + number + "' O='" + (id < 1200 ? "0x40C00040" : "0x80C800C0") + "'><h a='0x409' T='" + number +
         "' ad='MS Shell Dlg' B='8' U='200' f='120'/>" + controls + "</F>";
}

// A button with an object, in the given row of its dialog.
inline std::string ButtonXml(UINT id, DWORD kind, int row, const std::string& attributes = {}) {
  return "<E a='" + std::to_string(id) + "' n='128' bk='l' O='" + std::to_string(WS_CHILD | WS_VISIBLE | kind) + "' " +
         attributes + "><h a='0x409' T='Button' H='7' V='" + std::to_string(7 + 18 * row) + "' U='80' f='14'/></E>";
}
