/*
 * Writes a description and a string table as files into the model's folder, then points the
 * model's keys at them, so a printer made from the model reads these texts. A separate helper
 * changes a printer's stored block by reading it whole, overwriting a range and storing it again.
 */
#include "tests/entry/small_model.h"

#include <algorithm>

#include "base/files.h"
#include "storage/printer_data.h"

namespace {

// The declaration must directly follow the opening parenthesis, because XML allows nothing before
// it. Numbers refer to each other, so change them together: the condition b="590" a="2" repeats an
// entry of F 590, F 999 lists other F numbers, and the j values 1 to 5 recur as entry numbers in
// kStrings. Each F marks exactly one E with A="l".
constexpr std::string_view kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<m>
  <i><a><G aa="0"/><Q w="35"/></a><d><S aa="0x10"/></d></i>
  <g>
    <F a="200">
      <E a="9" A="l" j="1" c="2100" D="2970"/>
      <E a="8" c="2970" D="4200" N="1"/>
      <E a="1" j="1" c="2159" D="2794"><z>0123456789012345678901234567890123456789012345678901234567890123456789</z></E>
      <E a="11" h="m" j="2" c="1480" D="2100"/>
      <E a="256" j="3"/>
    </F>
    <F a="201">
      <E a="7" A="l" j="4"/>
      <E a="4"/>
      <E a="2" j="5"><H><C><E b="590" a="2"/></C></H></E>
    </F>
    <F a="203">
      <E a="9" A="l" j="1" c="2100" D="2970"/>
      <E a="8" j="1" N="1"/>
      <E a="1" j="1" h="m"/>
      <E a="11" j="2"/>
      <E a="256" j="3"/>
    </F>
    <F a="221"><E a="1" A="l" af="64" an="1024"/><E a="2" af="256" an="1024"/></F>
    <F a="300" n="2"><E a="0" A="l"><x s="1" ak="250">1</x></E></F>
    <F a="304" n="2"><E a="0" A="l" ch="3000" ci="1000"><x s="1000" ak="3000">2100</x></E></F>
    <F a="305" n="2"><E a="0" A="l" ch="4500" ci="1400"><x s="1400" ak="4500">2970</x></E></F>
    <F a="400">
      <E a="1" H="300" V="300"/>
      <E a="2" A="l" H="1200" V="600"/>
      <E a="3" h="m" H="2400" V="2400"/>
    </F>
    <F a="502"><E a="1"/><E a="2" A="l"/></F>
    <F a="519"><E a="1"/><E a="2" A="l"/></F>
    <F a="534"><E a="1"/><E a="2" A="l"/></F>
    <F a="551"><E a="1" A="l"/><E a="2"/></F>
    <F a="587"><E a="1" A="l"/><E a="2"/></F>
    <F a="590"><E a="1"/><E a="2" A="l"/></F>
    <F a="800"><E a="1" A="l"/><E a="2"/></F>
    <F a="801"><E a="1" A="l"/><E a="2"/></F>
    <F a="900" n="1"><E a="21" A="l" g="590"/></F>
    <F a="999"><E a="200" A="l"/><E a="201"/><E a="300"/><E a="800"/><E a="801"/></F>
  </g>
  <j><E a="800"/><E a="801"/></j>
  <k></k>
</m>)";

// The second language has entries 1 and 3 only, so 2, 4 and 5 exist just in the first, which
// carries the A="l" mark.
constexpr std::string_view kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<y>
  <F a="0x409" A="l">
    <E a="1" w="A4"/><E a="2" w="Legal"/><E a="3" w="Custom"/>
    <E a="4" w="Automatic"/><E a="5" w="The lower of the two optional trays"/>
  </F>
  <F a="0x407"><E a="1" w="DIN A4"/><E a="3" w="Eigenes"/></F>
</y>)";

}  // namespace

SmallModel::SmallModel() {
  host::Require(ReplaceWholeFile(folder() + L"small.xml", BytesOfText(kDescription)) &&
                    ReplaceWholeFile(folder() + L"small_strings.xml", BytesOfText(kStrings)),
                L"cannot write the small model");
  // These eight keys share one file, so an edit to it shows under each of them.
  for (const wchar_t* key :
       {L"CFGX", L"CFGX_DC", L"CFGX_DCPRE", L"CFGX_GD", L"CFGX_SDP", L"CFGX_UPD", L"CFGX_CVT", L"CFGX_CVTD"}) {
    SetKey(key, L"small.xml");
  }
  SetKey(L"StringData", L"small_strings.xml");
}

void PatchDeviceProperty(const host::Printer& printer, size_t offset, const Bytes& bytes) {
  Bytes block = printer.Data(L"VQDeviceProperty");
  // Checked before the copy, which would otherwise run past the end. One byte at 809 needs a block
  // of at least 810 bytes; a missing block reads as empty and fails here for any non-empty patch.
  host::Require(offset + bytes.size() <= block.size(), L"the printer has no device-property block");
  std::ranges::copy(bytes, block.begin() + static_cast<ptrdiff_t>(offset));
  // The block goes back at its old length, so a patch changes content but never size.
  host::Require(WritePrinterData(printer.handle(), L"VQDeviceProperty", block) == ERROR_SUCCESS,
                L"cannot store the device-property block");
}
