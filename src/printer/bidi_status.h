// The printer's answers about itself: the status reply, the status request and the records decoded from them.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "core/core_types.h"
#include "printer/bidi_library.h"
#include "storage/facade.h"

// The families of the status reply, given by its byte 0.
inline constexpr BYTE kFamilyLayoutA = 0x81;
inline constexpr BYTE kFamilyLayoutB = 0x91;
inline constexpr BYTE kFamilyLayoutBTrays = 0x92;  // also tells which trays hold paper of their own setting
inline constexpr BYTE kFamilyLayoutBTrays2 = 0xA1;

// The status reply: from character 17 on, reply byte k is written as two hexadecimal digits at 17 + 2k. Each read
// stays within the text, and gives nothing past its end or for a digit that is not hexadecimal.
class HexReply {
 public:
  explicit HexReply(ByteView text) noexcept : text_{text} {}

  std::optional<BYTE> Byte(size_t index) const noexcept;
  // Most significant byte first.
  std::optional<WORD> Word(size_t index) const noexcept;
  std::optional<DWORD> Dword(size_t index) const noexcept;
  ByteView text() const noexcept { return text_; }

 private:
  ByteView text_;
};

// Where the device information starts: 21 for layout A, 28 for layout B, nothing for a family not understood.
std::optional<size_t> DeviceInfoBase(BYTE family) noexcept;

// One of the five trays that the reply reports.
struct TrayReport {
  static constexpr BYTE kNoFlag = 0xFF;

  ItemID source = 0;  // of the paper source
  bool present = false;
  BYTE sizeCode = 0;
  BYTE flag = kNoFlag;  // 1 or 0 when the family gives tray flags
  BYTE mediaCode = 0;
};
inline constexpr ItemID kTraySources[] = {261, 258, 259, 260, 268};
inline constexpr size_t kReportedTrays = std::size(kTraySources);

// Nothing when the reply is too short for them.
std::optional<std::array<TrayReport, kReportedTrays>> ReadTrays(const HexReply& reply, size_t base);

// The layout B status flags in the record's 16 bits.
WORD RemapStatusFlags(DWORD flags) noexcept;

// A record that knows nothing but the time.
ConsumableStatusRecord UnknownConsumables() noexcept;
// False when the reply is too short or not hexadecimal where it counts; a family not understood leaves the levels
// unknown and succeeds.
bool DecodeReplyConsumables(ByteView reply, ConsumableStatusRecord& record);
void DecodeStatusBlock(const StatusBlock& block, ConsumableStatusRecord& record) noexcept;
// The status block in an answer, laid out as bidi_library.h says.
StatusBlock StatusBlockFrom(ByteView record) noexcept;

// The message that asks for the status on a channel of `channelType`, with the SNMP part `part` (1 to 9).
struct StatusRequestSettings {
  std::string_view community;
  DWORD enterprise;
};
Bytes BidiStatusRequest(DWORD channelType, const StatusRequestSettings& settings, BYTE part = 1);
// Where the part number lies in an SNMP request.
inline size_t SnmpPartOffset(const Bytes& request) noexcept { return request.size() - 3; }

// Whether a record taken at `record.queried` is older than `intervalHours` at `now`, or from another month.
bool IsStatusRefreshDue(const std::optional<ConsumableStatusRecord>& record, const SYSTEMTIME& now,
                        DWORD intervalHours) noexcept;
