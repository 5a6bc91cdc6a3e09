// The main road of a print job: DocumentPropertiesW and DrvConvertDevMode, through the installed DLL.

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/com.h"
#include "base/spooler.h"
#include "base/text.h"
#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "storage/printer_data.h"
#include "tests/entry/small_model.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"

namespace {

using host::Devmode;
using testing::ElementsAreArray;

// A name as a record holds it: zeros behind the text.
template <size_t kSize>
std::array<wchar_t, kSize> NameField(std::wstring_view name) {
  // The braces zero the whole array before the name is written, so a comparison also covers what
  // lies behind the text.
  std::array<wchar_t, kSize> field{};
  SetFieldText(field, name);
  return field;
}

// The result of a conversion; nothing when it fails.
std::optional<Devmode> Convert(const host::Printer& printer, const DEVMODEW* in, DWORD mode = CDM_CONVERT) {
  // The output header has to claim its size before the call, because the driver checks it as well
  // as the length passed beside it: 220 public bytes and 4520 private ones make 4740.
  Devmode out{Bytes(4740)};
  out->dmSize = 220;
  out->dmDriverExtra = 4520;
  LONG needed = 4740;
  if (!EXPORT_OF(printer, DrvConvertDevMode)(printer.name(), const_cast<DEVMODEW*>(in), out.get(), &needed, mode)) {
    return std::nullopt;
  }
  return out;
}

// The driver default needs no input record. A failure throws here instead of handing a useless
// record to the test.
Devmode DriverDefault(const host::Printer& printer) { return Convert(printer, nullptr, CDM_DRIVER_DEFAULT).value(); }

// A record that the driver trusts in every field, as after its own sheet.
Devmode Trusted(Devmode devmode) {
  // The record is taken by value, so the caller's copy keeps its flags.
  devmode.as<DriverDevmode>().ClearTransientFlags();
  return devmode;
}

TEST(DocumentPropertiesW, GiveTheSizeTheDefaultsAndAValidatedRecord) {
  const host::Printer printer;
  EXPECT_EQ(DocumentPropertiesW(nullptr, printer.handle(), printer.name(), nullptr, nullptr, 0), 4740);

  Devmode devmode = printer.DefaultDevmode();
  EXPECT_EQ(devmode->dmSpecVersion, 0x401);
  EXPECT_EQ(devmode->dmDriverVersion, 0x400);
  EXPECT_EQ(devmode->dmSize, 220);
  EXPECT_EQ(devmode->dmDriverExtra, 4520);
  EXPECT_EQ(devmode->dmCopies, 1);
  EXPECT_EQ(devmode->dmOrientation, DMORIENT_PORTRAIT);

  devmode->dmCopies = 7;
  devmode->dmOrientation = DMORIENT_LANDSCAPE;
  devmode->dmPaperSize = DMPAPER_A5;
  const Devmode validated = printer.Validated(devmode);
  EXPECT_EQ(validated->dmCopies, 7);
  EXPECT_EQ(validated->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(validated->dmPaperSize, DMPAPER_A5);

  // A value outside the known orientations does not make the call fail; the field falls back to
  // portrait.
  devmode->dmOrientation = 55;
  EXPECT_EQ(printer.Validated(devmode)->dmOrientation, DMORIENT_PORTRAIT);
}

// The record is stored for the printer first, and then the resource module is made unfindable. The
// defaults still come, since they are read from that record, while validating and converting need
// the model and fail.
TEST(DocumentPropertiesW, AnswerFromThePrintersStoredRecordWithoutTheModel) {
  const host::Printer printer{SmallModel{}};
  Devmode stored = Trusted(DriverDefault(printer));
  stored->dmCopies = 12;
  // The colour-management method and its bit are set so that the test can see them removed from
  // the answer.
  stored->dmICMMethod = DMICMMETHOD_SYSTEM;
  stored->dmFields |= DM_ICMMETHOD;
  // The spooler may leave anything behind the end of a name, and two calls must give the same bytes.
  const std::wstring deviceName{FieldText(stored->dmDeviceName)};
  const std::wstring formName{FieldText(stored->dmFormName)};
  std::ranges::fill(stored->dmDeviceName, L'x');
  std::ranges::fill(stored->dmFormName, L'y');
  SetFieldText(std::span{stored->dmDeviceName}.first(deviceName.size() + 1), deviceName);
  SetFieldText(std::span{stored->dmFormName}.first(formName.size() + 1), formName);
  PRINTER_INFO_9W info{stored.get()};
  ASSERT_TRUE(SetPrinterW(printer.handle(), 9, WritableBytesOf(info).data(), 0));
  printer.files().SetKey(L"UIResourceModule", L"missing.dll");

  const Devmode given = printer.DefaultDevmode();
  EXPECT_EQ(given->dmCopies, 12);
  EXPECT_EQ(given->dmICMMethod, DWORD{DMICMMETHOD_NONE});
  EXPECT_EQ(given->dmFields & DM_ICMMETHOD, 0u);
  EXPECT_THAT(given->dmDeviceName, ElementsAreArray(NameField<CCHDEVICENAME>(deviceName)));
  EXPECT_THAT(given->dmFormName, ElementsAreArray(NameField<CCHFORMNAME>(formName)));
  EXPECT_LT(DocumentPropertiesW(nullptr, printer.handle(), printer.name(), stored.get(), stored.get(),
                                DM_IN_BUFFER | DM_OUT_BUFFER),
            0);
  EXPECT_FALSE(Convert(printer, stored.get()));
}

TEST(ConvertDevMode, ChecksItsArguments) {
  const host::Printer printer{SmallModel{}};
  Devmode good = DriverDefault(printer);
  Devmode tooShort = good;
  tooShort->dmDriverExtra = 4519;
  struct Row {
    DWORD mode;
    DEVMODEW* in;
    DEVMODEW* out;
    LONG given, needed;
    DWORD error;
  };
  // A missing record is refused before the size is touched, so 5 stays 5. The other rows report
  // the needed 4740. In the third row the length is ample, but the output header claims 220 + 4519
  // = 4739, one byte too few.
  const Row rows[] = {{CDM_CONVERT, nullptr, good.get(), 5, 5, ERROR_INVALID_PARAMETER},
                      {CDM_CONVERT, good.get(), nullptr, 5, 5, ERROR_INVALID_PARAMETER},
                      {CDM_CONVERT, good.get(), tooShort.get(), 9999, 4740, ERROR_INSUFFICIENT_BUFFER},
                      {CDM_DRIVER_DEFAULT, nullptr, good.get(), -1, 4740, ERROR_INSUFFICIENT_BUFFER},
                      {CDM_DRIVER_DEFAULT, nullptr, nullptr, 9999, 4740, ERROR_INSUFFICIENT_BUFFER},
                      {CDM_CONVERT351, nullptr, good.get(), 4739, 4740, ERROR_INSUFFICIENT_BUFFER}};
  for (const Row& row : rows) {
    LONG needed = row.given;
    const BOOL done = EXPORT_OF(printer, DrvConvertDevMode)(printer.name(), row.in, row.out, &needed, row.mode);
    // The error code is read at once, before the checks make calls that could change it.
    const DWORD error = GetLastError();
    EXPECT_EQ(std::tuple(done, needed, error), std::tuple(FALSE, row.needed, row.error)) << &row - rows;
  }

  LONG needed = 4740;
  wchar_t unknown[] = L"No such printer";
  EXPECT_FALSE(EXPORT_OF(printer, DrvConvertDevMode)(unknown, nullptr, good.get(), &needed, CDM_DRIVER_DEFAULT));
  // Without an input record, this older conversion mode gives the driver's defaults.
  EXPECT_EQ(Convert(printer, nullptr, CDM_CONVERT351), good);
}

TEST(ConvertDevMode, ResolvesAProhibitedPairByPriority) {
  for (const bool orientationFirst : {true, false}) {
    const SmallModel model;
    // This forbids the second option of 800, landscape, together with the second option of 801,
    // colour, and the record below asks for both.
    model.Replace(L"CFGX", "<k></k>", R"(<k><l><E b="800" a="2"/><E b="801" a="2"/></l></k>)");
    // Each of the two sets the other back, so the one that is selected last stays.
    model.Replace(L"CFGX", R"(<F a="800"><E a="1" A="l"/><E a="2"/>)",
                  R"(<F a="800"><E a="1" A="l"/><E a="2"><R><E b="801" a="1"/></R></E>)");
    model.Replace(L"CFGX", R"(<F a="801"><E a="1" A="l"/><E a="2"/>)",
                  R"(<F a="801"><E a="1" A="l"/><E a="2"><R><E b="800" a="1"/></R></E>)");
    // Swapping the two entries swaps the outcome. With 800 first, landscape stays and colour gives
    // way to monochrome; with 801 first, colour stays and the page turns to portrait.
    if (!orientationFirst) model.Replace(L"CFGX", R"(<E a="800"/><E a="801"/></j>)", R"(<E a="801"/><E a="800"/></j>)");
    const host::Printer printer{model};
    Devmode both = Trusted(DriverDefault(printer));
    both->dmOrientation = DMORIENT_LANDSCAPE;
    both->dmColor = DMCOLOR_COLOR;

    const Devmode resolved = Convert(printer, both.get()).value();
    EXPECT_EQ(resolved->dmOrientation, orientationFirst ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    EXPECT_EQ(resolved->dmColor, orientationFirst ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR);
  }
}

TEST(ConvertDevMode, PrintsLabelsOnOneSideOfTheSamplePrinter) {
  constexpr WORD kLabels = 6;
  const host::Printer printer;
  Devmode devmode = Trusted(DriverDefault(printer));
  devmode->dmDuplex = DMDUP_VERTICAL;
  // Duplex has to survive on plain settings first; otherwise the simplex result below would say
  // nothing about labels.
  EXPECT_EQ(Convert(printer, devmode.get()).value()->dmDuplex, DMDUP_VERTICAL);

  devmode.as<DriverDevmode>().mediaType = kLabels;
  Devmode resolved = Convert(printer, devmode.get()).value();
  EXPECT_EQ(resolved.as<DriverDevmode>().mediaType, kLabels);
  EXPECT_EQ(resolved->dmDuplex, DMDUP_SIMPLEX);
}

// Converting a converted record must change no byte, or a record that passes through the driver
// repeatedly would drift.
TEST(ConvertDevMode, LeavesTheSamplePrintersRecordAsItIs) {
  const host::Printer printer;
  const Devmode once = Convert(printer, Trusted(DriverDefault(printer)).get()).value();
  EXPECT_EQ(Convert(printer, once.get()), once);
}

TEST(ConvertDevMode, TakesThePublicFieldsOfAnotherDriversRecord) {
  const host::Printer printer;
  // There is no private part, as dmDriverExtra is zero, and dmFields names just the two fields
  // that are set. The buffer ends with the public part, so the driver must not look for its own
  // data behind it.
  DEVMODEW foreign{.dmSpecVersion = 0x401, .dmDriverVersion = 0x600, .dmSize = sizeof foreign};
  foreign.dmFields = DM_COPIES | DM_ORIENTATION;
  foreign.dmCopies = 3;
  foreign.dmOrientation = DMORIENT_LANDSCAPE;
  const GuardedBytes guarded{BytesOf(foreign)};

  const Devmode converted = Convert(printer, guarded.data<DEVMODEW>()).value();
  EXPECT_TRUE(IsValidDEVMODE(converted.get()));
  EXPECT_EQ(converted->dmCopies, 3);
  EXPECT_EQ(converted->dmOrientation, DMORIENT_LANDSCAPE);
}

TEST(ConvertDevMode, UpgradesTheDriversOlderRecords) {
  const host::Printer printer;
  const Devmode current = Trusted(DriverDefault(printer));
  // The older records are made by cutting the current one short: 220 + 672 = 892 bytes for the
  // first and 3220 for the second. Header and buffer agree on the length, and the upgrade has to
  // supply the rest.
  for (const auto& [version, extra] : {std::pair<WORD, WORD>{0x300, 672}, {0x332, 3000}}) {
    SCOPED_TRACE(version);
    Bytes old = current.bytes();
    old.resize(sizeof(DEVMODEW) + extra);
    auto& dm = *reinterpret_cast<DEVMODEW*>(old.data());
    dm.dmDriverVersion = version;
    dm.dmDriverExtra = extra;
    dm.dmCopies = 5;
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    const GuardedBytes guarded{old};
    const Devmode upgraded = Convert(printer, guarded.data<DEVMODEW>()).value();
    EXPECT_TRUE(IsValidDEVMODE(upgraded.get()));
    EXPECT_EQ(upgraded->dmDriverVersion, current->dmDriverVersion);
    EXPECT_EQ(upgraded->dmCopies, 5);
    EXPECT_EQ(upgraded->dmOrientation, DMORIENT_LANDSCAPE);
  }
}

TEST(MainRoad, SurvivesDamagedRecords) {
  const host::Printer printer;
  const Devmode good = Trusted(DriverDefault(printer));
  ForEachMutation(good.bytes(), 40, [&](Bytes damaged) {
    // A caller does own as many bytes as its record claims, and the header that claims them.
    constexpr size_t kHeader = offsetof(DEVMODEW, dmFields);
    damaged.resize(std::max(damaged.size(), kHeader));
    // The first resize makes the two size fields readable; this one then brings the buffer to the
    // length that they claim.
    damaged.resize(std::max(DevmodeSize(reinterpret_cast<DEVMODEW*>(damaged.data())), kHeader));
    const GuardedBytes guarded{damaged};
    Convert(printer, guarded.data<DEVMODEW>());
    printer.Capability(DC_FIELDS, nullptr, guarded.data<DEVMODEW>());
    // The output starts as a good record, so it must be valid afterwards whether the driver
    // accepted the damaged input or refused it.
    Devmode out = good;
    DocumentPropertiesW(nullptr, printer.handle(), printer.name(), out.get(), guarded.data<DEVMODEW>(),
                        DM_IN_BUFFER | DM_OUT_BUFFER);
    EXPECT_TRUE(IsValidDEVMODE(out.get()));

    // The record that an application hands to CreateDC.
    DOCEVENT_CREATEDCPRE request{.pszDevice = printer.name(), .pdm = guarded.data<DEVMODEW>()};
    DEVMODEW* context = nullptr;
    const auto event = EXPORT_OF(printer, DrvDocumentEvent);
    ASSERT_EQ(
        event(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof request, &request, sizeof context, &context),
        1);
    EXPECT_TRUE(IsValidDEVMODE(context));
    // The record from CREATEDCPRE is given back within the same round, before the next damaged one
    // is tried.
    EXPECT_EQ(event(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof context, &context, 0, nullptr), 1);
  });

  ForEachMutation(printer.Data(L"VQDeviceProperty"), 20, [&](Bytes damaged) {
    // Whatever length the damaged block has, it is stored with 955 bytes, so this part tests wrong
    // contents and not a wrong size.
    damaged.resize(955);
    ASSERT_EQ(WritePrinterData(printer.handle(), L"VQDeviceProperty", damaged), DWORD{ERROR_SUCCESS});
    // Damaged printer settings may change an answer, but they must not stop a conversion or empty
    // the list of bins.
    EXPECT_TRUE(Convert(printer, good.get()));
    EXPECT_GT(printer.Capability(DC_BINS), 0u);
  });
}

TEST(MainRoad, ServesEightThreadsAtOnceAndLeavesTheirApartmentsAlone) {
  const host::Printer printer;
  const Devmode given = Trusted(DriverDefault(printer));
  const auto converted = Convert(printer, given.get());
  const auto names = printer.CapabilityNames(DC_PAPERNAMES);

  // This returns the apartment that the thread itself has entered, and APTTYPE_CURRENT when it has
  // entered none.
  const auto apartment = [] {
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier{};
    // A thread that has not started COM joins the others' multi-threaded apartment by default.
    const bool own = SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && qualifier != APTTYPEQUALIFIER_IMPLICIT_MTA;
    return own ? type : APTTYPE_CURRENT;
  };
  // The threads are declared last and join when they are destroyed, so the printer and the
  // expected results that they refer to outlive them.
  std::vector<std::jthread> threads;
  for (int number = 0; number < 8; ++number) {
    threads.emplace_back([&, number] {
      // The remainder picks the thread's state: 0, 3 and 6 do not start COM, 1, 4 and 7 enter a
      // single-threaded apartment, and 2 and 5 the multi-threaded one.
      const bool startsCom = number % 3 != 0;
      if (startsCom) CoInitializeEx(nullptr, number % 3 == 1 ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED);
      const APTTYPE before = apartment();
      for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Convert(printer, given.get()), converted);
        EXPECT_EQ(printer.CapabilityNames(DC_PAPERNAMES), names);
      }
      EXPECT_EQ(apartment(), before);
      if (startsCom) CoUninitialize();
      // COM counts its starts, so one that the driver left open would keep the thread in an
      // apartment here.
      EXPECT_EQ(apartment(), APTTYPE_CURRENT);
    });
  }
}

TEST(MainRoad, LeaksNothingInAThousandCalls) {
  const host::Printer printer{SmallModel{}};
  const Devmode given = Trusted(DriverDefault(printer));
  // Each round makes four calls into the driver, so 250 rounds make the thousand.
  EXPECT_TRUE(LeaksNothing(250, [&] {
    ASSERT_TRUE(Convert(printer, given.get()));
    DriverDefault(printer);
    printer.Validated(given);
    ASSERT_EQ(printer.Capability(DC_PAPERS), 4u);
  }));
}

}  // namespace
