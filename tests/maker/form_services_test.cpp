/*
 * Calls the form exports of a simulated printer driver through looked-up function pointers and
 * compares their answers with the sample model's known figures. List queries run in two steps: a
 * first call fills in counts, the caller sizes its own buffers from them, and a second call fills
 * those buffers. Font lookup works in place instead, overwriting the face name in the caller's
 * buffer with the device name. The reader of font descriptions is tested apart from any printer,
 * on byte blocks that a helper assembles and the tests then damage.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "host/spooler/printer.h"
#include "maker/device_font.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "vqui.h"

namespace {

class FormServices : public testing::Test {
 protected:
  // The printer is declared before the name because members are initialised in order of
  // declaration and the name is read from the printer. The exports tested here take narrow
  // strings, hence the conversion.
  host::Printer printer;
  std::string name = WideToAnsiString(printer.name());
};

TEST(FormFit, FitsSizesAndPagesOnASheet) {
  const host::Driver driver;
  const auto fit = EXPORT_OF(driver, VQFormFitMagnification);
  short a4[] = {2100, 2970};
  short a5[] = {1480, 2100};
  short a2[] = {4200, 5940};
  short noWidth[] = {0, 2970};
  // The percentage drops its fraction: 1480 / 2100 is 0.704 and 2100 / 2970 is 0.707, so both
  // directions give 70. From A4 to A2 both are exactly 2, hence 200.
  EXPECT_EQ(fit(a4, a5, VQFORM_FIT_SIZE), 70);
  EXPECT_EQ(fit(a4, a2, VQFORM_FIT_SIZE), 200);
  // A sheet without a width still gets a scale, 50, which is also the smallest one that the
  // printer's lists report below. Only a missing sheet is answered with -1.
  EXPECT_EQ(fit(noWidth, a5, VQFORM_FIT_SIZE), 50);
  EXPECT_EQ(fit(a4, nullptr, VQFORM_FIT_SIZE), -1);

  // The first pair is the whole sheet and the second its printable part, smaller by two margins:
  // 2100 - 2 * 50 = 2000 and 2970 - 2 * 50 = 2870.
  short printable[] = {2100, 2970, 2000, 2870};  // margins of 50 all round
  EXPECT_EQ(fit(printable, nullptr, VQFORM_FIT_TWO_UP), 69);
  EXPECT_EQ(fit(printable, nullptr, VQFORM_FIT_FOUR_UP), 47);
  short nothingLeft[] = {0, 2970, 0, 2870};
  EXPECT_EQ(fit(nothingLeft, nullptr, VQFORM_FIT_TWO_UP), -1);
  EXPECT_EQ(fit(nothingLeft, nullptr, VQFORM_FIT_FOUR_UP), -1);
  EXPECT_EQ(fit(nullptr, nullptr, VQFORM_FIT_TWO_UP), -1);
  // With 3 as the mode the result is full size even for null sheets, where the two-up mode reports
  // -1.
  EXPECT_EQ(fit(nullptr, nullptr, 3), 100);
}

TEST_F(FormServices, ListsModelsLevelsPapersAndResolutions) {
  WORD models = 0, levels = 0;
  const auto capabilities = EXPORT_OF(printer, VQFormDrvSupportCapabilities);
  ASSERT_EQ(capabilities(name.c_str(), VQFORM_COUNTS, &models, &levels), 1);
  EXPECT_EQ(models, 1);
  EXPECT_EQ(levels, 2);
  // The second call gets no buffer sizes, so the vectors must be sized from the counts of the
  // first. That is why the first call is asserted and not merely expected.
  std::vector<WORD> modelList(models), levelList(levels);
  ASSERT_EQ(capabilities(name.c_str(), VQFORM_LISTS, modelList.data(), levelList.data()), 1);
  EXPECT_EQ(modelList, std::vector<WORD>{420});
  EXPECT_EQ(levelList, (std::vector<WORD>{1, 2}));

  const auto spec = EXPORT_OF(printer, VQFormPrinterSpec);
  FormPrinterSpecCounts counts{};
  ASSERT_EQ(spec(name.c_str(), VQFORM_COUNTS, nullptr, &counts), 1);
  EXPECT_EQ(counts.versions, 2);
  EXPECT_EQ(counts.papers, 16);
  EXPECT_EQ(counts.units, 3);
  EXPECT_EQ(counts.resolutions, 3);
  EXPECT_EQ(counts.colorModes, 2);
  EXPECT_EQ(counts.driverNameSize, 32);
  EXPECT_EQ(counts.formLevels, 2);

  std::vector<FormPaperEntry> papers(counts.papers), outputPapers(counts.outputPapers);
  // Each entry's name points into a string owned here, so this vector must neither grow nor go
  // away while the entries are in use. The filler is not zero, so the names compare equal below
  // only if the driver writes the terminator itself.
  std::vector<std::string> names(counts.papers, std::string(counts.paperNameSize, '\x55'));
  for (size_t i = 0; i < papers.size(); ++i) papers[i].name = names[i].data();
  WORD versions[2]{}, unit = 0, units[3]{}, largest = 0, smallest = 0, colors[2]{};
  std::vector<WORD> resolutions(counts.resolutions), formLevels(counts.formLevels);
  // One more than the reported size of 32, so the text stays terminated even if all 32 characters
  // are written.
  char driverName[33]{};
  FormPrinterSpecLists lists{
      versions,   papers.data(),    &unit, units, &largest, &smallest, outputPapers.data(), resolutions.data(), colors,
      driverName, formLevels.data()};
  ASSERT_EQ(spec(name.c_str(), VQFORM_LISTS, nullptr, &lists), 1);
  EXPECT_EQ(resolutions, (std::vector<WORD>{300, 600, 1200}));
  EXPECT_EQ(std::vector<WORD>(std::begin(units), std::end(units)), (std::vector<WORD>{2, 4, 0}));
  EXPECT_EQ(largest, 200);
  EXPECT_EQ(smallest, 50);
  EXPECT_EQ(std::vector<WORD>(std::begin(colors), std::end(colors)), (std::vector<WORD>{1, 2}));
  EXPECT_STREQ(driverName, "VORLAQ VQ-C420");

  // A4 in tenths of a millimetre, its printable area from dots of 1200 per inch; the user size has no lengths.
  const auto a4 = std::ranges::find(papers, WORD{9}, &FormPaperEntry::code);
  ASSERT_NE(a4, papers.end());
  EXPECT_EQ(a4->width, 2100);
  EXPECT_EQ(a4->height, 2970);
  EXPECT_EQ(a4->printableWidth, 1998);
  EXPECT_EQ(a4->printableHeight, 2868);
  EXPECT_STREQ(a4->name, "A4");
  const auto user = std::ranges::find(papers, WORD{256}, &FormPaperEntry::code);
  ASSERT_NE(user, papers.end());
  EXPECT_EQ(user->width + user->height + user->printableWidth + user->printableHeight, 0);
  EXPECT_GT(std::strlen(user->name), 0U);

  // One null list is enough to fail the call, although the other pointers are still valid.
  lists.unit = nullptr;
  EXPECT_EQ(spec(name.c_str(), VQFORM_LISTS, nullptr, &lists), 0);
  EXPECT_EQ(spec(name.c_str(), VQFORM_COUNTS, nullptr, nullptr), 0);
  EXPECT_EQ(spec("No such printer", VQFORM_COUNTS, nullptr, &counts), 0);
  EXPECT_EQ(spec(nullptr, VQFORM_COUNTS, nullptr, &counts), 0);
  EXPECT_EQ(capabilities(nullptr, VQFORM_COUNTS, &models, &levels), 0);
}

TEST_F(FormServices, MapsFaceNamesToThePrintersFonts) {
  const auto service = EXPORT_OF(printer, VQFormService);
  EXPECT_EQ(service(VQFORM_SLOT_STATUS, name.c_str(), nullptr), 1);

  const struct {
    const char* face;
    const char* device;  // null: no font, and the buffer stays
  } cases[] = {
      {"VQ Sans", "VQSans-Regular"},
      {"VQ Serif", "VQSerif-Regular"},       // behind a character table
      {"@VQ Gothic", "\x1DQ;oshFc-Medium"},  // the vertical variant of a font for Japanese
      {"VQ Gothic", "VQGothic-Medium"},
      {"@VQ Sans", nullptr},   // not a Japanese font
      {"VQ Symbol", nullptr},  // its description is missing
      {"Arial", nullptr},
      {"vq sans", nullptr},
  };
  for (const auto& each : cases) {
    char buffer[101]{};
    // The buffer goes in with the face name and comes back with the device name, so it is refilled
    // for each case.
    std::strcpy(buffer, each.face);
    const short length = service(VQFORM_DEVICE_FONT, name.c_str(), buffer);
    EXPECT_STREQ(buffer, each.device ? each.device : each.face) << each.face;
    // The result counts characters without the terminator: "VQSans-Regular" gives 14. A face
    // without a device font gives 0.
    EXPECT_EQ(length, each.device ? static_cast<short>(std::strlen(each.device)) : 0) << each.face;
  }
  EXPECT_EQ(service(VQFORM_DEVICE_FONT, name.c_str(), nullptr), 0);
  EXPECT_EQ(service(7, name.c_str(), nullptr), 0);
  // The face is one that is found on the real printer, so the 0 can only come from the printer's
  // name.
  char buffer[101] = "VQ Sans";
  EXPECT_EQ(service(VQFORM_DEVICE_FONT, "No such printer", buffer), 0);
}

// A description laid out as the printer's font files have it, with the name at the end.
// The table's length counts in bytes, so a last character below the first wraps round.
Bytes FontDescription(const std::string& name, bool table, BYTE first = 32, BYTE last = 126) {
  // The fixed head is 58 zero bytes. Byte 26 says whether a character table follows, and bytes 32
  // and 33 hold its first and last character.
  Bytes bytes(58);
  if (table) {
    bytes[26] = 1;
    bytes[32] = first;
    bytes[33] = last;
    // Two bytes for each of last - first + 2 entries, with the entry count cut to a byte. From 32
    // to 126 that is 96 entries or 192 bytes; from 0xFE to 0x01 it is -251, which wraps to 5
    // entries or 10 bytes.
    bytes.resize(bytes.size() + 2 * static_cast<BYTE>(last - first + 2));
  }
  const size_t part = bytes.size();
  // After the table come a block of 28 bytes, one of 24, and 6 bytes ahead of the characters.
  bytes.resize(part + 28 + 24 + 6);
  // The offsets are copied bytewise because they need not be aligned: without a table the first
  // one lies at 58 + 24 = 82.
  const auto put = [&](size_t at, DWORD value) { std::memcpy(&bytes[at], &value, sizeof value); };
  // The name is reached by two offsets, each counted from the start of the description: the first
  // block leads to the second, and that one to the name's record, whose length stands 4 bytes in.
  put(part + 24, static_cast<DWORD>(part + 28));
  put(part + 28 + 20, static_cast<DWORD>(part + 52));
  const WORD length = static_cast<WORD>(name.size());
  std::memcpy(&bytes[part + 52 + 4], &length, sizeof length);
  // No terminator follows the characters, so the stored length alone tells where the name ends.
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

TEST(DeviceFont, ReadsNamesWithinTheirDescriptionOnly) {
  EXPECT_EQ(DeviceFontName(FontDescription("VQSans", false)), "VQSans");
  EXPECT_EQ(DeviceFontName(FontDescription("VQSerif", true)), "VQSerif");
  EXPECT_EQ(DeviceFontName(FontDescription("VQMincho", true, 0xFE, 0x01)), "VQMincho");
  // A name that is too long is cut to the limit, not refused.
  EXPECT_EQ(DeviceFontName(FontDescription(std::string(150, 'x'), false))->size(), kMaxDeviceFontName);

  Bytes cut = FontDescription("VQSans", false);
  cut.pop_back();  // the name claims one byte more than there is
  EXPECT_FALSE(DeviceFontName(cut));
  Bytes noName = FontDescription("VQSans", false);
  // With no table the first block starts at 58, so this clears the offset that leads to the second
  // block.
  std::memset(&noName[58 + 24], 0, 4);
  EXPECT_FALSE(DeviceFontName(noName));
  Bytes distant = FontDescription("VQSans", false);
  // The offset becomes 0xFFFFFFFF, far past the end. Adding to it in 32 bits would wrap round to a
  // small, plausible position.
  std::memset(&distant[58 + 24], 0xFF, 4);
  EXPECT_FALSE(DeviceFontName(distant));
  // One byte less than the fixed head.
  EXPECT_FALSE(DeviceFontName(ByteView{distant}.first(57)));

  const Bytes original = FontDescription("VQSerif-Regular", true);
  ForEachMutation(original, 2000, [](const Bytes& damaged) {
    const GuardedBytes guarded{damaged};
    const auto name = DeviceFontName({guarded.data(), damaged.size()});
    // Damage may leave a readable name or none, and both are accepted. Only the limit on its
    // length must hold for whatever comes back.
    if (name) {
      EXPECT_LE(name->size(), kMaxDeviceFontName);
    }
  });
}

TEST_F(FormServices, CallsLeakNothing) {
  const auto service = EXPORT_OF(printer, VQFormService);
  EXPECT_TRUE(LeaksNothing(10, [&] {
    // The buffer belongs inside the lambda: the call replaces the face name with the device name,
    // so a second run on the same buffer would look up something else.
    char buffer[101] = "VQ Sans";
    EXPECT_EQ(service(VQFORM_DEVICE_FONT, name.c_str(), buffer), 14);
  }));
}

}  // namespace
