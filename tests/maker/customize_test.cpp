/*
 * Drives the DRVUICustomizeFunc export as a calling program would: it opens a handle on a printer,
 * lists and sets values by key, reads the DEVMODE back and releases the handle. Customizer wraps
 * one such handle, and Answers uses it to record what the listed keys give before and after three
 * changes. The order of calls matters, because an accepted change alters what later queries
 * return, and a failed rebuild leaves nothing to do but release. Many expected codes are literals
 * that belong to the sample model, so a change to that model can change them.
 */
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "tests/support/leaks.h"
#include "vqui.h"

namespace {

// Answers asks just the keys in this list, so a new key is compared between the two printers only
// once it is added here. Its map names hold the key's number, not its name: the 12 copies set
// there come back as "value changed 0".
constexpr DWORD kKeys[] = {CUSTOMIZE_KEY_COPIES,       CUSTOMIZE_KEY_DUPLEX,     CUSTOMIZE_KEY_COLOR,
                           CUSTOMIZE_KEY_PAGES,        CUSTOMIZE_KEY_PAGE_ORDER, CUSTOMIZE_KEY_PAGE_BORDER,
                           CUSTOMIZE_KEY_BINDING_EDGE, CUSTOMIZE_KEY_COLLATE,    CUSTOMIZE_KEY_JOB_CORRAL};

// One program's handle on a printer.
class Customizer {
 public:
  // Opens the handle at once but does not stop on failure. The result is kept for opened(), which
  // a test checks before it relies on the other calls.
  explicit Customizer(const host::Printer& printer, DWORD from = CUSTOMIZE_FROM_MODEL,
                      const DEVMODEW* devmode = nullptr)
      : call_{EXPORT_OF(printer, DRVUICustomizeFunc)} {
    // The export gets the address of this string as an integer, so the local must live until the
    // call returns. The length goes along in bytes, not characters: a name of 5 characters is 10
    // bytes.
    const std::wstring name = printer.name();
    DWORD size = sizeof handle_;
    opened_ = call_(nullptr, CUSTOMIZE_OPEN, from, reinterpret_cast<DWORD_PTR>(name.c_str()),
                    name.size() * sizeof(wchar_t), &handle_, &size, devmode, 0);
  }
  // A failed open leaves the handle null, and then there is nothing to release. Otherwise the
  // release itself is checked, also at the end of tests that have made the handle unusable for
  // anything else.
  ~Customizer() {
    if (handle_) {
      EXPECT_EQ(Call(CUSTOMIZE_RELEASE), CUSTOMIZE_OK);
    }
  }

  DWORD opened() const { return opened_; }
  // Leaves out the arguments that just CUSTOMIZE_OPEN needs here: the byte length of the name and
  // the starting DEVMODE go as 0 and null.
  DWORD Call(DWORD command, DWORD_PTR a1 = 0, DWORD_PTR a2 = 0, void* a4 = nullptr, DWORD* a5 = nullptr) {
    return call_(handle_, command, a1, a2, 0, a4, a5, nullptr, 0);
  }
  // The codes of a list command, or its result as a single negative entry.
  std::vector<long> Values(DWORD command, DWORD key) {
    // Asks twice: with no buffer and size 0 the export answers CUSTOMIZE_MORE_DATA and puts the
    // needed byte count in size. Any other first answer is final and comes back negated, which
    // keeps it apart from the codes, none of which are expected to be negative.
    DWORD size = 0;
    const DWORD first = Call(command, key, 0, nullptr, &size);
    if (first != CUSTOMIZE_MORE_DATA) return {-static_cast<long>(first)};
    // The size is in bytes, so 12 bytes make room for three codes.
    std::vector<DWORD> codes(size / sizeof(DWORD));
    const DWORD result = Call(command, key, 0, codes.data(), &size);
    if (result != CUSTOMIZE_OK) return {-static_cast<long>(result)};
    // Iterators do not convert to long, so the braces pick the range constructor and each DWORD is
    // converted to a long.
    return {codes.begin(), codes.end()};
  }
  // Passes the full size at once, without asking for it first. A failed call is recorded by the
  // EXPECT, but the buffer is returned all the same.
  Bytes Devmode() {
    Bytes devmode(kDevmodeSize);
    DWORD size = kDevmodeSize;
    EXPECT_EQ(Call(CUSTOMIZE_GET_DEVMODE, 0, 0, devmode.data(), &size), CUSTOMIZE_OK);
    return devmode;
  }

 private:
  // The pointer's type comes from the declaration in vqui.h, so a changed signature shows up when
  // the tests are compiled.
  decltype(&DRVUICustomizeFunc) call_;
  // Must start as null: the open call passes it as the current handle, and the destructor takes
  // null to mean that nothing was opened.
  void* handle_ = nullptr;
  DWORD opened_ = CUSTOMIZE_FAILED;
};

// Every key's answers to the three queries, before and after a few changes that the rules react to.
std::map<std::string, std::vector<long>> Answers(const host::Printer& printer) {
  std::map<std::string, std::vector<long>> answers;
  Customizer customizer{printer};
  EXPECT_EQ(customizer.opened(), CUSTOMIZE_OK);
  // Stores three entries per key under names such as "value changed 3", so the two rounds do not
  // overwrite each other.
  const auto ask = [&](const std::string& when) {
    for (const DWORD key : kKeys) {
      const std::string name = when + " " + std::to_string(key);
      answers["selectable " + name] = customizer.Values(CUSTOMIZE_GET_SELECTABLE, key);
      answers["all " + name] = customizer.Values(CUSTOMIZE_GET_ALL, key);
      answers["value " + name] = customizer.Values(CUSTOMIZE_GET_VALUE, key);
    }
  };
  ask("first");
  // Two-sided printing is what frees the binding edge: key 6 offers {0} in the first round and {0,
  // 1, 2} in the second.
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_DUPLEX, 2), CUSTOMIZE_OK);
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_PAGES, 2), CUSTOMIZE_OK);
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_COPIES, 12), CUSTOMIZE_OK);
  ask("changed");
  return answers;
}

TEST(Customize, AnswersTheSameWithAndWithoutTheModelCache) {
  const host::Printer cached;
  // Both printers use an unchanged model and differ in the driver event alone, so a difference in
  // the answers comes from how the model was obtained.
  const host::Printer uncached{host::Model{}, {.sendDriverEvent = false}};
  const auto answers = Answers(cached);
  EXPECT_EQ(Answers(uncached), answers);

  using Values = std::vector<long>;
  // Comparing the two maps would miss an error that both share, so a selection of answers is also
  // checked against fixed codes.
  const std::map<std::string, Values> expected = {
      {"all first 0", {1, 999}},      {"selectable first 0", {1, 999}},
      {"value first 0", {1}},         {"all first 1", {2, 0}},
      {"selectable first 1", {2, 0}}, {"value first 1", {0}},
      {"all first 3", {0, 1, 2}},     {"selectable first 3", {0, 1, 2}},
      {"all first 4", {0, 1, 2, 3}},  {"selectable first 4", {0}},  // no pages merged: the order is greyed
      {"selectable first 6", {0}},                                  // one-sided: the binding edge is greyed
      {"value changed 0", {12}},      {"value changed 1", {2}},
      {"value changed 3", {2}},       {"selectable changed 6", {0, 1, 2}},
  };
  // at() throws for a name that was not recorded, so a misspelt entry fails instead of being
  // compared with an empty list.
  for (const auto& [what, values] : expected) EXPECT_EQ(answers.at(what), values) << what;
}

TEST(Customize, RefusesValuesAndKeepsTheSettings) {
  const host::Printer printer;
  Customizer customizer{printer};
  ASSERT_EQ(customizer.opened(), CUSTOMIZE_OK);
  // Taken before the first refusal, to be compared byte for byte after the last one.
  const Bytes before = customizer.Devmode();
  // The result tells two refusals apart. Page order 2 is among the key's values {0, 1, 2, 3} but
  // greyed while no pages are merged, hence CUSTOMIZE_NOT_SELECTABLE. Duplex 1 is not in the list
  // {2, 0} at all, hence CUSTOMIZE_FAILED.
  const struct {
    DWORD key;
    DWORD value;
    DWORD result;
  } refusals[] = {
      {CUSTOMIZE_KEY_COPIES, 1000, CUSTOMIZE_FAILED},
      {CUSTOMIZE_KEY_COPIES, 0, CUSTOMIZE_FAILED},
      {CUSTOMIZE_KEY_DUPLEX, 1, CUSTOMIZE_FAILED},  // a value without an item
      {CUSTOMIZE_KEY_COLOR, 7, CUSTOMIZE_FAILED},
      {CUSTOMIZE_KEY_PAGE_ORDER, 2, CUSTOMIZE_NOT_SELECTABLE},
      {CUSTOMIZE_KEY_BINDING_EDGE, 1, CUSTOMIZE_NOT_SELECTABLE},
      {8, 0, CUSTOMIZE_FAILED},
  };
  for (const auto& refusal : refusals)
    EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, refusal.key, refusal.value), refusal.result) << refusal.key;
  EXPECT_EQ(customizer.Devmode(), before);

  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_COLLATE, 1), CUSTOMIZE_OK);
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_COPIES, 3), CUSTOMIZE_OK);
  const Bytes after = customizer.Devmode();
  const auto& devmode = *reinterpret_cast<const DriverDevmode*>(after.data());
  EXPECT_EQ(devmode.dm.dmCopies, 3);
  EXPECT_EQ(devmode.dm.dmCollate, DMCOLLATE_TRUE);
  EXPECT_EQ(devmode.stateFlags & DevmodeStateFlags::kTransient, 0U);

  // A new start from that DEVMODE keeps it.
  EXPECT_EQ(customizer.Call(CUSTOMIZE_REBUILD, 0, reinterpret_cast<DWORD_PTR>(after.data())), CUSTOMIZE_OK);
  // The copies must come from the DEVMODE passed to the rebuild, whose address went in the second
  // numeric argument.
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_COPIES), std::vector<long>{3});
  // Opened while the first handle is still in use, so two handles on one printer exist side by
  // side. A failed open would show in the next line as a negative entry.
  Customizer fromDevmode{printer, CUSTOMIZE_FROM_DEVMODE, reinterpret_cast<const DEVMODEW*>(after.data())};
  EXPECT_EQ(fromDevmode.Values(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_COLLATE), std::vector<long>{1});
}

TEST(Customize, BuffersSizesHandlesAndCommandsGiveResultCodes) {
  const host::Printer printer;
  Customizer customizer{printer};
  ASSERT_EQ(customizer.opened(), CUSTOMIZE_OK);

  // A recognisable pattern, so that even a partial write would show.
  DWORD value = 0xAAAAAAAA;
  // One byte less than the DWORD that a value needs.
  DWORD size = 3;
  EXPECT_EQ(customizer.Call(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_COPIES, 0, &value, &size), CUSTOMIZE_MORE_DATA);
  EXPECT_EQ(size, 3U);  // a buffer that is too small gets nothing, and its size stays as it was
  EXPECT_EQ(value, 0xAAAAAAAA);
  EXPECT_EQ(customizer.Call(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_COPIES, 0, &value, nullptr), CUSTOMIZE_FAILED);
  // With no buffer and size 0 the call reports the size needed, in contrast to a buffer that is
  // merely too short, where the size is left alone.
  size = 0;
  EXPECT_EQ(customizer.Call(CUSTOMIZE_GET_DEVMODE, 0, 0, nullptr, &size), CUSTOMIZE_MORE_DATA);
  EXPECT_EQ(size, kDevmodeSize);
  Bytes shortDevmode(kDevmodeSize, 0xAA);
  size = kDevmodeSize - 1;
  EXPECT_EQ(customizer.Call(CUSTOMIZE_GET_DEVMODE, 0, 0, shortDevmode.data(), &size), CUSTOMIZE_MORE_DATA);
  EXPECT_EQ(size, kDevmodeSize - 1);
  EXPECT_EQ(shortDevmode, Bytes(kDevmodeSize, 0xAA));
  // For an unknown key the two list commands fail, while the value query calls it unsupported.
  // Callers can see this difference, so it is fixed here.
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_SELECTABLE, 8), std::vector<long>{-CUSTOMIZE_FAILED});
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_ALL, 8), std::vector<long>{-CUSTOMIZE_FAILED});
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_VALUE, 8), std::vector<long>{-CUSTOMIZE_UNSUPPORTED});
  for (const DWORD command : {7U, 9U, 0xFFFFFFFFU}) EXPECT_EQ(customizer.Call(command), CUSTOMIZE_UNSUPPORTED);

  const auto call = EXPORT_OF(printer, DRVUICustomizeFunc);
  // The size still holds kDevmodeSize - 1, ample for one value, so the failure is due to the null
  // handle and not to the buffer.
  EXPECT_EQ(call(nullptr, CUSTOMIZE_GET_VALUE, 0, 0, 0, &value, &size, nullptr, 0), CUSTOMIZE_FAILED);
  EXPECT_EQ(call(nullptr, CUSTOMIZE_RELEASE, 0, 0, 0, nullptr, nullptr, nullptr, 0), CUSTOMIZE_FAILED);

  // Opening: no room for the handle, too little of it, no name, an unknown printer or start.
  const std::wstring name = printer.name();
  const auto nameArgument = reinterpret_cast<DWORD_PTR>(name.c_str());
  const DWORD_PTR bytes = name.size() * sizeof(wchar_t);
  void* handle = nullptr;
  DWORD room = sizeof handle;
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 0, nameArgument, bytes, nullptr, &room, nullptr, 0), CUSTOMIZE_FAILED);
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 0, nameArgument, bytes, &handle, nullptr, nullptr, 0), CUSTOMIZE_FAILED);
  // Less than a 64-bit pointer needs. The full size is put back afterwards, so that each later
  // refusal comes from the argument under test.
  room = 4;
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 0, nameArgument, bytes, &handle, &room, nullptr, 0), CUSTOMIZE_FAILED);
  room = sizeof handle;
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 0, 0, bytes, &handle, &room, nullptr, 0), CUSTOMIZE_FAILED);
  // Six bytes are the first three characters of the name, which match no printer.
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 0, nameArgument, 6, &handle, &room, nullptr, 0), CUSTOMIZE_FAILED);
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 5, nameArgument, bytes, &handle, &room, nullptr, 0), CUSTOMIZE_FAILED);
  EXPECT_EQ(call(nullptr, CUSTOMIZE_OPEN, 2, nameArgument, bytes, &handle, &room, nullptr, 0), CUSTOMIZE_FAILED);
  // None of the refused calls may leave anything in the handle, since a caller could take it for
  // an open one.
  EXPECT_EQ(handle, nullptr);

  // A failed rebuild leaves a handle that can only be released.
  EXPECT_EQ(customizer.Call(CUSTOMIZE_REBUILD, 0, 0), CUSTOMIZE_FAILED);
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_COPIES), std::vector<long>{-CUSTOMIZE_FAILED});
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_COPIES, 2), CUSTOMIZE_FAILED);
  // The full size is given, so the expected failure cannot be a matter of too little room. The
  // destructor then checks that the release still succeeds.
  size = kDevmodeSize;
  Bytes devmode(kDevmodeSize);
  EXPECT_EQ(customizer.Call(CUSTOMIZE_GET_DEVMODE, 0, 0, devmode.data(), &size), CUSTOMIZE_FAILED);
}

TEST(Customize, AKeyWhoseFunctionTheModelLacksHasNoValues) {
  const host::Model model;
  // Must come before the printer is made from the model. It renumbers the function behind the job
  // corral key, so that the key finds nothing under its own number.
  model.Replace(L"CFGX_DCPRE", R"(<F a="551" j="37843" bg="1">)", R"(<F a="9551" j="37843" bg="1">)");
  const host::Printer printer{model};
  Customizer customizer{printer};
  ASSERT_EQ(customizer.opened(), CUSTOMIZE_OK);
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_SELECTABLE, CUSTOMIZE_KEY_JOB_CORRAL),
            std::vector<long>{-CUSTOMIZE_FAILED});
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_ALL, CUSTOMIZE_KEY_JOB_CORRAL), std::vector<long>{-CUSTOMIZE_FAILED});
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_VALUE, CUSTOMIZE_KEY_JOB_CORRAL),
            std::vector<long>{-CUSTOMIZE_UNSUPPORTED});
  // Setting fails too, with the same code as for an unknown key, while the collate key below is
  // unaffected.
  EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_JOB_CORRAL, 1), CUSTOMIZE_FAILED);
  EXPECT_EQ(customizer.Values(CUSTOMIZE_GET_ALL, CUSTOMIZE_KEY_COLLATE), (std::vector<long>{1, 0}));  // in list order
}

TEST(Customize, OpeningAndReleasingLeaksNothing) {
  const host::Printer printer;
  // The printer is made outside the lambda, so its own resources are not measured. The Customizer
  // is made inside, so that its release belongs to what is measured. Starting from the printer's
  // settings is a path that the other tests do not take.
  EXPECT_TRUE(LeaksNothing(10, [&] {
    Customizer customizer{printer, CUSTOMIZE_FROM_PRINTER};
    EXPECT_EQ(customizer.opened(), CUSTOMIZE_OK);
    EXPECT_EQ(customizer.Call(CUSTOMIZE_SET_VALUE, CUSTOMIZE_KEY_DUPLEX, 2), CUSTOMIZE_OK);
  }));
}

}  // namespace
