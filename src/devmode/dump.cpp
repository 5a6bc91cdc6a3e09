// The DEVMODE as the trace log shows it.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "devmode/conv_page_dev.h"
#include "devmode/old_devmode.h"

namespace {

constexpr size_t kBytesPerLine = 32;

void BlankPassword(Bytes& record, size_t offset) {
  const size_t end = std::min(offset + sizeof(DriverDevmode::jobPassword), record.size());
  for (size_t i = offset; i < end; ++i) record[i] = 0;
}

Bytes WithoutPassword(ByteView original) {
  Bytes record{original.begin(), original.end()};
  BlankPassword(record, offsetof(DriverDevmode, jobPassword));

  ByteReader in{original};
  in.Seek(offsetof(DEVMODEW, dmDriverVersion));
  const WORD version = in.U16();
  if (version == OldDevmode::kFirstVersion || version == OldDevmode::kSecondVersion) {
    BlankPassword(record, kOldPasswordOffset);
  }
  return record;
}

}  // namespace

std::string CConvPageDev::DumpDevmode(const DEVMODEW* devmode, const DEVMODEW* fallback, int cfgxNum, bool incoming) {
  std::string text = (incoming ? "IN DEVMODE CfgxNum:" : "OUT DEVMODE CfgxNum:") + std::to_string(cfgxNum) + "\r\n";
  if (!devmode) text += "Devmode Is NULL\r\n";

  constexpr std::string_view kDigits = "0123456789abcdef";
  size_t column = 0;
  for (const BYTE byte : WithoutPassword(DevmodeBytes(devmode ? devmode : fallback))) {
    text += kDigits[byte / kDigits.size()];
    text += kDigits[byte % kDigits.size()];
    column = (column + 1) % kBytesPerLine;
    text += column == 0 ? "\r\n" : " ";
  }
  if (column != 0) text += "\r\n";
  return text;
}
