#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "vqui.h"

namespace {

// A caller's record with both halves of the DEVMODE at odd addresses, as a program that packs its data would have.
class CallerRecord {
 public:
  static constexpr SHORT kPublicAt = 1001;
  static constexpr SHORT kPrivateAt = 1223;

  CallerRecord(const std::string& printer, const host::Devmode& devmode)
      : bytes_(kPrivateAt + kDevmodePrivateSize + 64) {
    auto& record = get();
    record.publicOffset = kPublicAt;
    record.privateOffset = kPrivateAt;
    std::strncpy(record.printerName, printer.c_str(), sizeof record.printerName - 1);
    std::strcpy(record.driverInfo, "VQ-C420 for testing");
    std::memcpy(&bytes_[kPublicAt], devmode.bytes().data(), sizeof(DEVMODEW));
    std::memcpy(&bytes_[kPrivateAt], devmode.bytes().data() + sizeof(DEVMODEW), kDevmodePrivateSize);
  }

  VqddDataRecord& get() { return *reinterpret_cast<VqddDataRecord*>(bytes_.data()); }
  const std::vector<BYTE>& bytes() const { return bytes_; }

  // The DEVMODE as one piece again.
  Bytes Devmode() const {
    Bytes devmode(kDevmodeSize);
    std::memcpy(devmode.data(), &bytes_[kPublicAt], sizeof(DEVMODEW));
    std::memcpy(devmode.data() + sizeof(DEVMODEW), &bytes_[kPrivateAt], kDevmodePrivateSize);
    return devmode;
  }
  DWORD Fields() const {
    DWORD fields = 0;
    std::memcpy(&fields, &bytes_[kPublicAt + offsetof(DEVMODEW, dmFields)], sizeof fields);
    return fields;
  }
  void SetFields(DWORD fields) {
    std::memcpy(&bytes_[kPublicAt + offsetof(DEVMODEW, dmFields)], &fields, sizeof fields);
  }

 private:
  std::vector<BYTE> bytes_;
};

// The offsets at which two DEVMODEs differ, with the new bytes.
std::map<size_t, int> Changes(const Bytes& before, const Bytes& after) {
  std::map<size_t, int> changes;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) changes[i] = after[i];
  return changes;
}

// Every number that the exports serve: what its range says, the value before, the change, the value after, and the
// bytes of the DEVMODE that the change wrote. Offsets are those of the driver's DEVMODE.
struct Row {
  int id;
  std::vector<WORD> range;  // The first words of the range's answer; a list's entries follow a "|".
  std::vector<WORD> before;
  std::vector<WORD> value;  // Structure numbers take a pointer to these words, the others the first word.
  std::vector<WORD> after;
  std::map<size_t, int> changes;
};
constexpr WORD kList = 0xEEEE;  // In `range`: the entries of the list follow.

const Row kRows[] = {
    {VQDD_ID_COPIES, {999}, {1}, {5}, {5}, {{86, 5}}},
    {VQDD_ID_ORIENT, {}, {1}, {2}, {2}, {{76, 2}, {264, 6}}},  // with the order of four pages that suits it
    {VQDD_ID_PAPER_SIZE,
     {2970, 4572, 762, 1270, 16},
     {2159, 2794, 2057, 2692, 50, 50, 1},
     {0, 0, 9},
     {2100, 2970, 1998, 2868, 50, 50, 9},
     {{78, 9}, {80, 154}, {81, 11}, {82, 52}, {250, 52}, {252, 154}, {253, 11}, {260, 9}}},
    {VQDD_ID_PAPER_SOURCE, {3, 2, kList, 263, 261, 258}, {263}, {261}, {261}, {{88, 5}}},
    {VQDD_ID_COLOR, {2}, {2}, {1}, {1}, {{92, 1}, {300, 1}}},
    {VQDD_ID_MEDIA, {5, 2, kList, 1, 1000, 1004, 1003, 2}, {1}, {1003}, {1003}, {{236, 8}, {2270, 6}, {2320, 7}}},
    {VQDD_ID_THUMBNAIL,
     {6, 2, kList, 1, 2, 3, 4, 65535, 65534},
     {0, 0, 0},
     {4, 3, 1},
     {4, 3, 1},
     {{238, 136}, {262, 3}, {264, 1}}},
    {VQDD_ID_ZOOM,
     {0, 200, 50},
     {100, 0, 0, 1, 0},
     {150, 0, 0, 1, 1, 0},
     {150, 0, 0, 1, 1},
     {{238, 3}, {256, 150}, {258, 150}}},
    {VQDD_ID_FONT_SUBS, {1}, {0}, {1}, {1}, {{278, 1}}},
    {VQDD_ID_DUPLEX,
     {1, 0, 30, 30},
     {0, 0, 0, 0},
     {1, 1, 10, 20},
     {1, 1, 10, 20},
     {{94, 3}, {238, 4}, {268, 1}, {270, 100}, {272, 200}}},
    {VQDD_ID_RESOLUTION,
     {3, 2, kList, 300, 600, 1200},
     {600},
     {1200},
     {1200},
     {{90, 176}, {91, 4}, {96, 176}, {97, 4}, {224, 3}, {232, 176}, {233, 4}, {234, 176}, {235, 4}}},
    {VQDD_ID_UPSIDE_DOWN, {1}, {0}, {1}, {1}, {{238, 16}}},
    {VQDD_ID_OFFSET,
     {100, 100, 65436, 65436, 5},
     {0, 0},
     {10, 65526},
     {10, 65526},
     {{274, 10}, {276, 246}, {277, 255}}},
    {VQDD_ID_BACKWARD, {1}, {0}, {1}, {1}, {{239, 8}}},
    {VQDD_ID_COLLATE, {1}, {0}, {1}, {1}, {{100, 1}, {2264, 34}}},
    {VQDD_ID_FACEUP_DOWN, {0, 2, 0, 0, kList, 1, 2}, {1}, {2, 0, 0}, {2}, {{240, 45}}},
    {VQDD_ID_MTYPE, {7, 2, kList, 1, 7, 6, 2, 11, 10, 9}, {1}, {7}, {7}, {{2270, 2}, {2320, 4}}},
};

bool TakesStructure(int id) {
  for (int structure : {30, 90, 120, 130, 140, 160, 190, 202, 230})
    if (id == structure) return true;
  return false;
}

class ById : public testing::Test {
 protected:
  ById() : record{Record()} {}
  explicit ById(const host::Model& model) : printer{model}, record{Record()} {}

  CallerRecord Record() {
    CallerRecord fresh{WideToAnsiString(printer.name()), printer.DefaultDevmode()};
    // Once through the driver, so that only the change itself shows afterwards.
    host::Require(EXPORT_OF(printer, VQDD_SetData)(&fresh.get(), VQDD_ID_COPIES, 1) == VQDD_OK, L"no first pass");
    fresh.SetFields(fresh.Fields() | DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE);
    return fresh;
  }

  int Range(int id, void* out) { return EXPORT_OF(printer, VQDD_GetRange)(&record.get(), id, out); }
  int Get(int id, void* out) { return EXPORT_OF(printer, VQDD_GetData)(&record.get(), id, out); }
  int Set(int id, ULONG_PTR value) { return EXPORT_OF(printer, VQDD_SetData)(&record.get(), id, value); }
  template <typename T>
  int SetStruct(int id, const T& structure) {
    return Set(id, reinterpret_cast<ULONG_PTR>(&structure));
  }
  int Set(int id, const std::vector<WORD>& value) {
    return Set(id, TakesStructure(id) ? reinterpret_cast<ULONG_PTR>(value.data()) : value.at(0));
  }

  // The words of an answer, with a list's entries behind kList.
  std::vector<WORD> RangeOf(const Row& row) {
    std::array<WORD, 20> answer{};
    std::array<WORD, 16> entries{};
    WORD* pointer = entries.data();
    const size_t at = row.id == VQDD_ID_PAPER_SIZE ? 10 : 8;
    const auto list = std::ranges::find(row.range, kList);
    if (list != row.range.end() || row.id == VQDD_ID_PAPER_SIZE) std::memcpy(&answer[0] + at / 2, &pointer, 8);
    EXPECT_EQ(Range(row.id, answer.data()), VQDD_OK) << row.id;
    std::vector<WORD> words(answer.begin(), answer.begin() + (list - row.range.begin()));
    if (list == row.range.end()) return words;
    words.push_back(kList);
    words.insert(words.end(), entries.begin(), entries.begin() + (row.range.end() - list - 1));
    return words;
  }
  std::vector<WORD> DataOf(const Row& row) {
    std::array<WORD, 20> answer{};
    EXPECT_EQ(Get(row.id, answer.data()), VQDD_OK) << row.id;
    return {answer.begin(), answer.begin() + row.before.size()};
  }

  host::Printer printer;
  CallerRecord record;
};

TEST_F(ById, EveryNumberReadsChangesAndWritesItsFields) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.id);
    record = Record();
    if (row.id != VQDD_ID_ORIENT) {
      EXPECT_EQ(RangeOf(row), row.range);
    }
    EXPECT_EQ(DataOf(row), row.before);
    const Bytes before = record.Devmode();
    ASSERT_EQ(Set(row.id, row.value), VQDD_OK);
    EXPECT_EQ(DataOf(row), row.after);
    EXPECT_EQ(Changes(before, record.Devmode()), row.changes);
  }
}

TEST_F(ById, RefusedValuesLeaveTheRecordAsItWas) {
  const VqddPaperSet tooWide{4000, 2000, 256};
  const VqddDuplex oddMargin{1, 1, 15, 0};
  const VqddPagesPerSheet fourInBadOrder{4, 5, 0};
  const VqddZoom smallRate{49, 0, 0, 1, VQDD_ZOOM_BY_RATE, 0};
  const VqddOffset offStep{3, 0};
  const struct Refusal {
    int id;
    ULONG_PTR value;
    int result;
  } refusals[] = {
      {VQDD_ID_COPIES, 0, VQDD_BAD_ARGUMENT},
      {VQDD_ID_COPIES, 1000, VQDD_BAD_ARGUMENT},
      {VQDD_ID_PAPER_SOURCE, 999, VQDD_BAD_ARGUMENT},
      {VQDD_ID_COLOR, 3, VQDD_FAILED},
      {VQDD_ID_FONT_SUBS, 3, VQDD_BAD_ARGUMENT},
      {VQDD_ID_MEDIA, 4711, VQDD_BAD_ARGUMENT},
      {VQDD_ID_MTYPE, 14, VQDD_BAD_ARGUMENT},
      {VQDD_ID_RESOLUTION, 601, VQDD_BAD_ARGUMENT},
      {VQDD_ID_PAPER_SIZE, reinterpret_cast<ULONG_PTR>(&tooWide), VQDD_BAD_ARGUMENT},
      {VQDD_ID_DUPLEX, reinterpret_cast<ULONG_PTR>(&oddMargin), VQDD_BAD_ARGUMENT},
      {VQDD_ID_THUMBNAIL, reinterpret_cast<ULONG_PTR>(&fourInBadOrder), VQDD_BAD_ARGUMENT},
      {VQDD_ID_ZOOM, reinterpret_cast<ULONG_PTR>(&smallRate), VQDD_BAD_ARGUMENT},
      {VQDD_ID_OFFSET, reinterpret_cast<ULONG_PTR>(&offStep), VQDD_BAD_ARGUMENT},
      {VQDD_ID_HALFTONE, reinterpret_cast<ULONG_PTR>(&offStep), VQDD_NOT_OFFERED},  // only in black and white
      {VQDD_ID_PAPER_SIZE, 0, VQDD_BAD_ARGUMENT},
      {VQDD_ID_EXT_OVERLAY, 1, VQDD_NOT_OFFERED},
      {25, 1, VQDD_UNKNOWN_ID},
  };
  const std::vector<BYTE> untouched = record.bytes();
  for (const Refusal& refusal : refusals) {
    EXPECT_EQ(Set(refusal.id, refusal.value), refusal.result) << refusal.id << " " << refusal.value;
    EXPECT_EQ(record.bytes(), untouched) << refusal.id;
  }

  record.SetFields(0);
  const std::vector<BYTE> withoutFields = record.bytes();
  WORD out[8]{};
  EXPECT_EQ(Set(VQDD_ID_COPIES, 2), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(Get(VQDD_ID_ORIENT, out), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(record.bytes(), withoutFields);
}

TEST_F(ById, NullMissingAndUnknownArgumentsGiveResultCodes) {
  auto getRange = EXPORT_OF(printer, VQDD_GetRange);
  auto getData = EXPORT_OF(printer, VQDD_GetData);
  auto setData = EXPORT_OF(printer, VQDD_SetData);
  WORD out[8]{};
  EXPECT_EQ(getRange(nullptr, VQDD_ID_COPIES, out), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(getData(nullptr, VQDD_ID_COPIES, out), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(setData(nullptr, VQDD_ID_COPIES, 1), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(Range(VQDD_ID_COPIES, nullptr), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(Get(VQDD_ID_COPIES, nullptr), VQDD_BAD_ARGUMENT);
  EXPECT_EQ(Set(VQDD_ID_DUPLEX, ULONG_PTR{0}), VQDD_BAD_ARGUMENT);
  for (int id : {240, 260, 270, 340}) EXPECT_EQ(Range(id, out), VQDD_NOT_OFFERED) << id;
  for (int id : {20, 25, 0, -1, 1000}) EXPECT_EQ(Range(id, out), VQDD_UNKNOWN_ID) << id;
  EXPECT_EQ(Get(VQDD_ID_ORIENT, out), VQDD_OK);

  // A header of the wrong size or version.
  PaperRangeEx range{1, 36};
  EXPECT_EQ(Range(VQDD_ID_PAPER_SIZE_EX, &range), VQDD_BAD_ARGUMENT);
  VqddPaperDataEx data{2, sizeof data};
  EXPECT_EQ(Get(VQDD_ID_PAPER_SIZE_EX, &data), VQDD_BAD_ARGUMENT);

  // A printer that is not there, and a name that fills its field without a terminator.
  std::strcpy(record.get().printerName, "No such printer");
  EXPECT_EQ(Get(VQDD_ID_COPIES, out), VQDD_FAILED);
  std::memset(record.get().printerName, 'A', sizeof record.get().printerName);
  EXPECT_EQ(Get(VQDD_ID_COPIES, out), VQDD_FAILED);
}

TEST_F(ById, DamagedDevmodesGiveResultCodes) {
  const Bytes original = record.Devmode();
  const std::string name = WideToAnsiString(printer.name());
  ForEachMutation(original, 40, [&](const Bytes& damaged) {
    CallerRecord mutated{name, host::Devmode{damaged}};
    WORD out[8]{};
    const int got = EXPORT_OF(printer, VQDD_GetData)(&mutated.get(), VQDD_ID_PAPER_SOURCE, out);
    const int set = EXPORT_OF(printer, VQDD_SetData)(&mutated.get(), VQDD_ID_COLLATE, 1);
    for (const int result : {got, set})
      EXPECT_TRUE(result == VQDD_OK || result == VQDD_BAD_ARGUMENT || result == VQDD_FAILED) << result;
  });
}

TEST_F(ById, HalftonesInBlackAndWhiteGiveTheNumbersThatTheyTake) {
  VqddHalftone halftone{};
  EXPECT_EQ(Get(VQDD_ID_HALFTONE, &halftone), VQDD_NOT_OFFERED);  // in colour
  ASSERT_EQ(Set(VQDD_ID_COLOR, 1), VQDD_OK);
  VqddHalftoneRange range{};
  ASSERT_EQ(Range(VQDD_ID_HALFTONE, &range), VQDD_OK);
  const SHORT expected[15] = {0, 0, 0, 4, 1, 5, 1, 0, 0, 0, 0, 4, 1, 5, 1};
  EXPECT_EQ(std::memcmp(range.words, expected, sizeof expected), 0);
  ASSERT_EQ(Get(VQDD_ID_HALFTONE, &halftone), VQDD_OK);
  EXPECT_EQ(halftone.mode, 0);  // automatic: nothing else is told

  const VqddHalftone pattern{2, 3, 4};
  ASSERT_EQ(Set(VQDD_ID_HALFTONE, reinterpret_cast<ULONG_PTR>(&pattern)), VQDD_OK);
  ASSERT_EQ(Get(VQDD_ID_HALFTONE, &halftone), VQDD_OK);
  EXPECT_EQ(halftone.mode, 2);
  EXPECT_EQ(halftone.first, 3);  // the number of the grain, which is what the change took
  EXPECT_EQ(halftone.second, 4);
  for (const VqddHalftone refused : {VqddHalftone{1, 1, 1}, VqddHalftone{2, 5, 1}, VqddHalftone{3, 1, 6}})
    EXPECT_EQ(Set(VQDD_ID_HALFTONE, reinterpret_cast<ULONG_PTR>(&refused)), VQDD_BAD_ARGUMENT);
}

std::string Recorded(const char* name) {
  char value[512]{};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

// The form library is the host's stand-in, which notes each call in the environment of the process. Every model
// keeps the job's form in its DEVMODE, whatever its language, so the form that a change chose is there next time.
struct FormModel {
  const char* name;
  const wchar_t* variant;
  const char* paper;  // As the library is told of it. Other models than Japanese ones take Letter here.
};

class ByIdForms : public ById, public testing::WithParamInterface<FormModel> {
 protected:
  ByIdForms() : ById{host::Model{GetParam().variant}} {}
};

INSTANTIATE_TEST_SUITE_P(Languages, ByIdForms,
                         testing::Values(FormModel{"Japanese", L"japanese", "[2100|2970|1998|2868|9|null]"},
                                         FormModel{"English", L"sample", "[2159|2794|2057|2692|1|null]"}),
                         [](const auto& model) { return std::string{model.param.name}; });

TEST_P(ByIdForms, FormOverlaysGoThroughTheFormLibrary) {
  WORD state = 0xFFFF;
  ASSERT_EQ(Range(VQDD_ID_OVERLAY, &state), VQDD_OK);
  EXPECT_EQ(state, VQDD_OVERLAY_UNKNOWN | VQDD_OVERLAY_ELSEWHERE | VQDD_OVERLAY_FOUND);
  VqddOverlayData data{};
  SetEnvironmentVariableA("VQSearchForm", nullptr);
  ASSERT_EQ(Get(VQDD_ID_OVERLAY, &data), VQDD_OK);
  EXPECT_EQ(data.state, VQDD_OVERLAY_OFF);
  EXPECT_EQ(Recorded("VQSearchForm"), "");  // off: the library is not even loaded

  VqddOverlaySet byNumber{2, 3, {}};
  ASSERT_EQ(SetStruct(VQDD_ID_OVERLAY, byNumber), VQDD_OK);
  EXPECT_EQ(Recorded("VQSetDevOverlay"), "2|3|16385|1|2|null|3|1");
  // Portrait in colour, printed as it is, with the model's number.
  const std::string paper = GetParam().paper;
  EXPECT_EQ(Recorded("VQUI_FORM_REQUEST"), "1 " + paper + " 0|100 " + paper + " 1200|2|1|16385|420|3");

  // The library's new form is now the job's.
  ASSERT_EQ(Get(VQDD_ID_OVERLAY, &data), VQDD_OK);
  EXPECT_EQ(Recorded("VQSearchForm"), "2|3|16385|2");
  EXPECT_EQ(data.state, VQDD_OVERLAY_FOUND);
  EXPECT_EQ(data.found, 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(data.answer), "Invoice");

  const VqddOverlaySet outOfRange{2, 513, {}};
  EXPECT_EQ(SetStruct(VQDD_ID_OVERLAY, outOfRange), VQDD_BAD_ARGUMENT);
  SetEnvironmentVariableA("VQUI_FORM_REFUSES", "VQSetDevOverlay");
  EXPECT_EQ(SetStruct(VQDD_ID_OVERLAY, byNumber), VQDD_FAILED);
  SetEnvironmentVariableA("VQUI_FORM_REFUSES", nullptr);
  const VqddOverlaySet off{0, 0, {}};
  ASSERT_EQ(SetStruct(VQDD_ID_OVERLAY, off), VQDD_OK);
  ASSERT_EQ(Get(VQDD_ID_OVERLAY, &data), VQDD_OK);
  EXPECT_EQ(data.state, VQDD_OVERLAY_OFF);
}

TEST_F(ById, TheMailboxNumberIsTheUsersAndOutlivesTheCall) {
  VqddTray tray{};
  ASSERT_EQ(Get(VQDD_ID_FACEUP_DOWN, &tray), VQDD_OK);
  EXPECT_EQ(tray.code, 1);
  const VqddTray mailbox{3, 7};
  ASSERT_EQ(SetStruct(VQDD_ID_FACEUP_DOWN, mailbox), VQDD_OK);
  tray = {};
  ASSERT_EQ(Get(VQDD_ID_FACEUP_DOWN, &tray), VQDD_OK);
  EXPECT_EQ(tray.code, 3);
  EXPECT_EQ(tray.mailbox, 7U);

  // Another printer's user has none.
  const host::Printer other{host::Model{}, {.name = L"Another printer"}};
  CallerRecord elsewhere{WideToAnsiString(other.name()), host::Devmode{record.Devmode()}};
  ASSERT_EQ(EXPORT_OF(other, VQDD_GetData)(&elsewhere.get(), VQDD_ID_FACEUP_DOWN, &tray), VQDD_OK);
  EXPECT_EQ(tray.code, 3);
  EXPECT_EQ(tray.mailbox, MAXDWORD);
  // The trays that are shown name no output unit, so code 6 has no tray.
  const VqddTray stacker{6, 0};
  EXPECT_EQ(SetStruct(VQDD_ID_FACEUP_DOWN, stacker), VQDD_BAD_ARGUMENT);
}

// Code 6 is the tray of the output unit, which every tray that is shown must name; the last one decides.
TEST(ByIdModels, TheUnitTrayNeedsEveryShownTrayToNameItsUnit) {
  const auto outputTray = [](WORD code, const char* secondTray) {
    const host::Model model;
    model.Replace(L"CFGX", R"(<E a="300" A="l" j="35651" x="2710"/>)",
                  R"(<E a="300" A="l" j="35651" ay1="375" x="2710"/>)");
    model.Replace(L"CFGX", R"(<E a="301" j="38074" x="2711"/>)", secondTray);
    model.Replace(L"CFGX",
                  R"(<E a="302" j="32119" ay1="371" x="2712"><H><C><E b="567" a="2"/><E b="587" a="1"/></C></H></E>)",
                  R"(<E a="305" j="32119" ay1="372" x="2712"/>)");
    const host::Printer printer{model};
    CallerRecord record{WideToAnsiString(printer.name()), printer.DefaultDevmode()};
    const VqddTray tray{code, 0};
    const int set =
        EXPORT_OF(printer, VQDD_SetData)(&record.get(), VQDD_ID_FACEUP_DOWN, reinterpret_cast<ULONG_PTR>(&tray));
    VqddTray after{};
    EXPECT_EQ(EXPORT_OF(printer, VQDD_GetData)(&record.get(), VQDD_ID_FACEUP_DOWN, &after), VQDD_OK);
    return std::pair{set, after.code};
  };
  // The face-up tray names none.
  EXPECT_EQ(outputTray(6, R"(<E a="301" j="38074" x="2711"/>)"), std::pair(int{VQDD_BAD_ARGUMENT}, WORD{1}));
  // The stacker's 375 comes first, but the last tray shown names 372, whose tray is 305.
  EXPECT_EQ(outputTray(6, R"(<E a="301" j="38074" ay1="375" x="2711"/>)"), std::pair(int{VQDD_OK}, WORD{6}));
}

// One that was never set up has no installed options in its data, and every call fails before its number is looked at.
TEST(ByIdModels, APrinterWithoutItsInstalledOptionsIsNotServed) {
  const host::Printer printer{host::Model{}, {.sendDriverEvent = false, .sendPrinterEvent = false}};
  CallerRecord record{WideToAnsiString(printer.name()), printer.DefaultDevmode()};
  const std::vector<BYTE> untouched = record.bytes();
  WORD out[8]{};
  EXPECT_EQ(EXPORT_OF(printer, VQDD_GetRange)(&record.get(), 25, out), VQDD_FAILED);
  EXPECT_EQ(EXPORT_OF(printer, VQDD_GetData)(&record.get(), VQDD_ID_COLLATE, out), VQDD_FAILED);
  EXPECT_EQ(EXPORT_OF(printer, VQDD_SetData)(&record.get(), VQDD_ID_COLLATE, 1), VQDD_FAILED);
  EXPECT_EQ(record.bytes(), untouched);
}

// A printer that speaks VQPLS and has no booklet: the numbers that it lacks are refused.
TEST(ByIdModels, TheLanguageVariantAndTheBookletBitLimitTheNumbers) {
  const host::Model model;
  model.Replace(L"CFGX", R"(<G aa="65"/>)", R"(<G aa="72"/>)");
  const host::Printer printer{model};
  CallerRecord record{WideToAnsiString(printer.name()), printer.DefaultDevmode()};
  const auto getRange = EXPORT_OF(printer, VQDD_GetRange);
  const auto getData = EXPORT_OF(printer, VQDD_GetData);
  const auto setData = EXPORT_OF(printer, VQDD_SetData);
  WORD out[16]{};
  const VqddHalftone halftone{0, 1, 1};
  for (const int id : {VQDD_ID_OVERLAY, VQDD_ID_HALFTONE, VQDD_ID_FONT_SUBS}) {
    EXPECT_EQ(getRange(&record.get(), id, out), VQDD_NOT_OFFERED) << id;
    EXPECT_EQ(getData(&record.get(), id, out), VQDD_NOT_OFFERED) << id;
    EXPECT_EQ(setData(&record.get(), id, reinterpret_cast<ULONG_PTR>(&halftone)), VQDD_NOT_OFFERED) << id;
  }

  // Two-sided printing: its range tells that it is not offered, the others refuse it.
  VqddDuplexRange duplex{0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD};
  ASSERT_EQ(getRange(&record.get(), VQDD_ID_DUPLEX, &duplex), VQDD_OK);
  EXPECT_EQ(duplex.available, 0);
  EXPECT_EQ(duplex.unused, 0xBBBB);
  EXPECT_EQ(duplex.frontLimit, 0);
  EXPECT_EQ(duplex.backLimit, 0);
  const VqddDuplex twoSided{1, 0, 0, 0};
  EXPECT_EQ(getData(&record.get(), VQDD_ID_DUPLEX, out), VQDD_NOT_OFFERED);
  EXPECT_EQ(setData(&record.get(), VQDD_ID_DUPLEX, reinterpret_cast<ULONG_PTR>(&twoSided)), VQDD_NOT_OFFERED);

  // Pages per sheet without the two booklet orders.
  std::array<WORD, 8> orders{};
  ItemListRecord list{0, 0, {}, orders.data()};
  ASSERT_EQ(getRange(&record.get(), VQDD_ID_THUMBNAIL, &list), VQDD_OK);
  EXPECT_EQ(list.count, 4);
  EXPECT_EQ(orders, (std::array<WORD, 8>{1, 2, 3, 4}));
  const std::vector<BYTE> untouched = record.bytes();
  const VqddPagesPerSheet booklet{2, 65534, 0};
  EXPECT_EQ(setData(&record.get(), VQDD_ID_THUMBNAIL, reinterpret_cast<ULONG_PTR>(&booklet)), VQDD_NOT_OFFERED);
  EXPECT_EQ(record.bytes(), untouched);
}

// Models that would have the commands divide by zero.
TEST(ByIdModels, AStepOfZeroCountsAsOneAndNoResolutionFails) {
  const host::Model model;
  model.Replace(L"CFGX", R"(X="5" v="50")", R"(X="0" v="50")");
  model.Replace(L"CFGX", R"(<X a="1200"/>)", R"(<X a="0"/>)");
  const host::Printer printer{model};
  CallerRecord record{WideToAnsiString(printer.name()), printer.DefaultDevmode()};
  record.SetFields(record.Fields() | DM_PAPERSIZE);
  const VqddOffset offset{3, -7};
  ASSERT_EQ(EXPORT_OF(printer, VQDD_SetData)(&record.get(), VQDD_ID_OFFSET, reinterpret_cast<ULONG_PTR>(&offset)),
            VQDD_OK);
  VqddOffset after{};
  ASSERT_EQ(EXPORT_OF(printer, VQDD_GetData)(&record.get(), VQDD_ID_OFFSET, &after), VQDD_OK);
  EXPECT_EQ(after.top, 3);
  EXPECT_EQ(after.left, -7);
  VqddPaperData paper{};
  EXPECT_EQ(EXPORT_OF(printer, VQDD_GetData)(&record.get(), VQDD_ID_PAPER_SIZE, &paper), VQDD_FAILED);
}

TEST(ByIdInfo, DriverInfoAndLevelsNeedNoPrinter) {
  const host::Driver driver;
  VqddDataRecord record{};
  std::strcpy(record.driverInfo, "Seen by the caller");
  VqddDriverInfo info{};
  std::memset(&info, 0x55, sizeof info);
  EXPECT_EQ(EXPORT_OF(driver, VQDD_GetDrivInfo)(&record, nullptr), 34);
  EXPECT_EQ(EXPORT_OF(driver, VQDD_GetDrivInfo)(&record, &info), 34);
  EXPECT_EQ(info.size, 40);
  EXPECT_STREQ(info.text, "Seen by the caller");

  // A text that fills its field is cut to the block, and without a record nothing is read.
  std::memset(record.driverInfo, 'T', sizeof record.driverInfo);
  EXPECT_EQ(EXPORT_OF(driver, VQDD_GetDrivInfo)(&record, &info), 34);
  EXPECT_EQ(std::string(info.text), std::string(31, 'T'));
  EXPECT_EQ(EXPORT_OF(driver, VQDD_GetDrivInfo)(nullptr, &info), 34);

  const auto level = EXPORT_OF(driver, VQDD_GetCmdLevel);
  for (int id : {10, 20, 30, 40, 120, 130, 140, 150, 202, 260, 270}) EXPECT_EQ(level(nullptr, id), 2) << id;
  for (int id : {50, 60, 90, 160, 170, 180, 190, 210, 220, 230, 280}) EXPECT_EQ(level(nullptr, id), 3) << id;
  for (int id : {0, 25, 240, 290}) EXPECT_EQ(level(nullptr, id), -1) << id;
  EXPECT_EQ(EXPORT_OF(driver, VQDD_GetOrgDevMode)(), 1);
}

TEST_F(ById, CallsLeakNothing) {
  WORD out[8]{};
  EXPECT_TRUE(LeaksNothing(20, [&] {
    EXPECT_EQ(Get(VQDD_ID_COPIES, out), VQDD_OK);
    EXPECT_EQ(Set(VQDD_ID_COPIES, 3), VQDD_OK);
    EXPECT_EQ(Set(VQDD_ID_COPIES, 0), VQDD_BAD_ARGUMENT);
  }));
}

}  // namespace
