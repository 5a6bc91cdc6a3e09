#include "base/bytes.h"

std::wstring ByteReader::Text(size_t length) {
  if (length > remaining() / sizeof(wchar_t)) Fail();
  if (!ok_ || length == 0) return {};
  std::wstring text(length, L'\0');
  const ByteView units = Take(length * sizeof(wchar_t));
  std::memcpy(text.data(), units.data(), units.size());
  return text;
}

std::wstring ByteReader::TerminatedText() {
  std::wstring text;
  while (const auto unit = Read<wchar_t>()) text.push_back(unit);
  return ok_ ? text : std::wstring{};
}

void ByteReader::Seek(size_t position) noexcept {
  if (!ok_ || position > bytes_.size()) return Fail();
  position_ = position;
}

void ByteWriter::Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::TerminatedText(std::wstring_view text) {
  Text(text);
  U16(0);
}

void ByteWriter::Align(size_t boundary) { bytes_.resize((bytes_.size() + boundary - 1) / boundary * boundary); }
