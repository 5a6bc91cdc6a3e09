#include "core/binary/record.h"

#include "base/text.h"

namespace {

constexpr uint16_t kFlagNegated = 0x1;
constexpr uint16_t kFlagText = 0x2;

constexpr size_t kSizeField = sizeof(uint32_t);
constexpr size_t kTableHeaderSize = 8;
constexpr size_t kTextOverhead = 10;  // The id, the length and the terminator.
constexpr size_t kConditionSize = 8;

}  // namespace

uint32_t AddText(TextMap& texts, std::wstring text, uint32_t base) {
  // A reduced record holds only some of the ids, so its count may be one of them.
  auto id = static_cast<uint32_t>(base + texts.size());
  while (texts.contains(id)) ++id;
  texts.emplace(id, std::move(text));
  return id;
}

std::optional<std::wstring> FindText(const TextMap& texts, uint32_t id) {
  const std::wstring* text = FindValue(texts, id);
  return text ? std::optional{*text} : std::nullopt;
}

void BlobWriter::Count(size_t count) {
  ok_ = ok_ && count <= UINT16_MAX;
  U16(static_cast<uint16_t>(count));
}

void BlobWriter::Key(FunctionItemKey key) {
  U16(static_cast<uint16_t>(FunctionOf(key)));
  U32(ItemOf(key));
}

void BlobWriter::Conditions(const ConditionList& conditions, FunctionItemKey marks) {
  for (const FunctionItemKey key : conditions) {
    U16((key & marks & kKeyNegated ? kFlagNegated : 0) | (key & marks & kKeyIsText ? kFlagText : 0));
    Key(key);
  }
}

void BlobWriter::IdentifiedText(uint32_t id, const std::wstring& text) {
  U32(id);
  U32(static_cast<uint32_t>(BytesOfText(text).size()));
  std::wstring room{FieldText(text)};
  room.resize(text.size());
  TerminatedText(room);
}

FunctionItemKey ReadKey(ByteReader& in) {
  const FunctionID function = in.U16();
  return MakeFunctionItemKey(function, in.U32());
}

ConditionList ReadConditions(ByteReader& in, size_t count, FunctionItemKey marks) {
  if (count > in.remaining() / kConditionSize) in.Fail();
  ConditionList conditions(in.ok() ? count : 0);
  for (FunctionItemKey& key : conditions) {
    const uint16_t flags = in.U16();
    key = ReadKey(in) | (marks & ((flags & kFlagNegated ? kKeyNegated : 0) | (flags & kFlagText ? kKeyIsText : 0)));
  }
  return conditions;
}

void ReadIdentifiedTexts(ByteReader& in, size_t count, TextMap& texts) {
  for (; count > 0 && in.ok(); --count) {
    const uint32_t id = in.U32();
    const ByteView text = in.Take(in.U32());
    if (text.size() % sizeof(wchar_t) != 0 || in.U16() != 0) in.Fail();
    texts.emplace_hint(texts.end(), id, TextFromBytes(text));
  }
}

size_t CfgxStringTable::GetSize(const TextMap& texts) noexcept {
  size_t size = texts.empty() ? 0 : kTableHeaderSize;
  for (const auto& [id, text] : texts) size += kTextOverhead + BytesOfText(text).size();
  return size;
}

void CfgxStringTable::Write(BlobWriter& out, const TextMap& texts) {
  if (texts.empty()) return;
  out.U32(static_cast<uint32_t>(GetSize(texts)));
  out.Count(texts.size());
  out.U16(0);
  for (const auto& [id, text] : texts) out.IdentifiedText(id, text);
}

void CfgxStringTable::Read(ByteReader& in, TextMap& texts) {
  const size_t size = in.remaining();
  if (size == 0) return;
  if (in.U32() != size) in.Fail();
  const size_t count = in.U16();
  in.U16();
  ReadIdentifiedTexts(in, count, texts);
}

bool ICFXClassInfo::Load(ByteView blob) {
  ByteReader in{blob};
  if (in.U32() != blob.size() || !in.ok()) return false;
  ReadBody(in);
  return in.ok() && in.remaining() == 0;
}

std::optional<Bytes> ICFXClassInfo::Save() const {
  if (IsEmpty()) return Bytes{};
  BlobWriter out;
  out.U32(0);
  WriteBody(out);
  if (!out.ok() || out.size() > UINT32_MAX) return std::nullopt;
  out.Overwrite(0, static_cast<uint32_t>(out.size()));
  return out.Release();
}

void ICFXClassInfo::Dump(std::wstring_view driverName, bool toMessageBox) const {
  constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
  constexpr size_t kBytesInLine = 32;
  std::wstring text = std::wstring{driverName}.append(L": ").append(GetKey());
  const Bytes blob = Save().value_or(Bytes{});
  for (size_t at = 0; at < blob.size(); ++at) {
    text += {at % kBytesInLine == 0 ? L'\n' : L' ', kDigits[blob[at] / 16], kDigits[blob[at] % 16]};
  }
  if (toMessageBox) {
    MessageBoxW(nullptr, text.c_str(), std::wstring{GetKey()}.c_str(), MB_OK);
  } else {
    OutputDebugStringW((text + L'\n').c_str());
  }
}

void RecordWithTexts::WriteBody(BlobWriter& out) const {
  out.U32(0);
  out.Count(EntryCount());
  WriteEntries(out);
  out.Overwrite(kSizeField, static_cast<uint32_t>(out.size()));
  CfgxStringTable::Write(out, texts_);
}

void RecordWithTexts::ReadBody(ByteReader& in) {
  const uint32_t tableOffset = in.U32();
  ReadEntries(in, in.U16());
  if (in.position() != tableOffset) in.Fail();
  CfgxStringTable::Read(in, texts_);
}
