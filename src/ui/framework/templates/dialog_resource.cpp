#include "ui/framework/templates/dialog_resource.h"

namespace UIProc {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinalFollows = 0xFFFF;

ResourceName ReadName(ByteReader& in) {
  const WORD first = in.U16();
  if (first == 0) return {};
  if (first == kOrdinalFollows) return {.ordinal = in.U16()};
  std::wstring name(1, static_cast<wchar_t>(first));
  name += in.TerminatedText();
  return {.name = std::move(name)};
}

void ReadPlace(ByteReader& in, auto& target) {
  target.x = static_cast<short>(in.U16());
  target.y = static_cast<short>(in.U16());
  target.cx = static_cast<short>(in.U16());
  target.cy = static_cast<short>(in.U16());
}

DialogResourceItem ReadItem(ByteReader& in, bool extended) {
  in.Align(sizeof(DWORD));
  DialogResourceItem item;
  if (extended) {
    in.U32();  // help id
    item.extendedStyle = in.U32();
    item.style = in.U32();
  } else {
    item.style = in.U32();
    item.extendedStyle = in.U32();
  }
  ReadPlace(in, item);
  item.id = extended ? in.U32() : in.U16();
  item.windowClass = ReadName(in);
  item.title = ReadName(in);
  WORD extra = in.U16();
  // The standard form counts the size word itself.
  if (!extended && extra >= sizeof(WORD)) extra -= sizeof(WORD);
  in.Skip(extra);
  return item;
}

}  // namespace

std::optional<DialogResource> ReadDialogResource(ByteView resource) {
  ByteReader in{resource};
  DialogResource dialog;
  WORD count = 0;
  if (resource.size() >= 4 && LoadUnaligned<WORD>(resource.data() + 2) == kExtendedSignature) {
    dialog.extended = true;
    in.Skip(2 * sizeof(WORD) + sizeof(DWORD));  // version, signature, help id
    dialog.extendedStyle = in.U32();
    dialog.style = in.U32();
  } else {
    dialog.style = in.U32();
    dialog.extendedStyle = in.U32();
  }
  count = in.U16();
  ReadPlace(in, dialog);
  dialog.menu = ReadName(in);
  dialog.windowClass = ReadName(in);
  dialog.caption = in.TerminatedText();
  if (dialog.style & DS_SETFONT) {
    dialog.pointSize = in.U16();
    if (dialog.extended) in.Skip(sizeof(WORD) + 2 * sizeof(BYTE));  // weight, italic, charset
    dialog.typeface = in.TerminatedText();
  }
  for (WORD index = 0; index < count && in.ok(); ++index) dialog.items.push_back(ReadItem(in, dialog.extended));
  if (!in.ok()) return std::nullopt;
  return dialog;
}

}  // namespace UIProc
