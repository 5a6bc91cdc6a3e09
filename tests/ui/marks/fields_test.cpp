// The fields, such as the user's name or the date, that go into a mark's text as lines of their own.
#include "ui/pages/marks/fields.h"

#include <string>

#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using UIProc::InsertTokenLine;
using UIProc::TextWithCaret;

TEST(MarkFields, GoBehindTheCaretsLineOrBeforeItWhenTheCaretStartsIt) {
  constexpr auto kToken = L"'user'";
  struct Case {
    const wchar_t* text;
    int caret;
    TextWithCaret expected;
  };
  const Case cases[] = {
      // Inside the first line, and at the start of the second: the token becomes the second line.
      {L"ab\r\ncd", 1, {L"ab\r\n'user'\r\ncd", 10}},
      {L"ab\r\ncd", 4, {L"ab\r\n'user'\r\ncd", 10}},
      {L"ab\r\ncd", 2, {L"ab\r\n'user'\r\ncd", 10}},
      // Inside the last line, at its end, and without a caret: a new last line.
      {L"ab\r\ncd", 5, {L"ab\r\ncd\r\n'user'", 14}},
      {L"ab\r\ncd", 6, {L"ab\r\ncd\r\n'user'", 14}},
      {L"ab\r\ncd", -1, {L"ab\r\ncd\r\n'user'", 14}},
      // In front of everything.
      {L"ab\r\ncd", 0, {L"'user'\r\nab\r\ncd", 6}},
      {L"", 0, {L"'user'", 6}},
      {L"", -1, {L"'user'", 6}},
      {L"", 3, {L"'user'", 6}},
      // Empty lines at the end go, even where the caret stood on them, or beyond the lines that are kept.
      {L"ab\r\n\r\n", -1, {L"ab\r\n'user'", 10}},
      {L"ab\r\n\r\n", 6, {L"ab\r\n'user'", 10}},
      {L"ab\r\n\r\n", 4, {L"ab\r\n'user'", 10}},
      {L"ab", 40, {L"ab\r\n'user'", 10}},
      {L"ab", 2, {L"ab\r\n'user'", 10}},
      {L"ab\r\n", 4, {L"ab\r\n'user'", 10}},
      {L"\r\n\r\n", 2, {L"'user'", 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertTokenLine(c.text, c.caret, kToken), c.expected)
        << testing::PrintToString(c.text) << " at " << c.caret;
  }
}

TEST(MarkFields, AreInsertedByClicksAndRefusedWhereTheTextHasNoRoom) {
  host::Printer printer;
  host::DocumentSheet sheet{printer};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  {
    const host::Dialog designer = security[IDC_STAMP_ADD].Open();
    designer[IDC_STAMP_POSITION].Select(L"Repeated in rows");
    // The caret stays behind the empty lines, which the field replaces.
    designer[IDC_STAMP_MULTI_TEXT].Type(L"DRAFT\n\n");
    const host::Dialog fields = designer[IDC_STAMP_ADD_FIELD].Open();
    EXPECT_TRUE(fields[IDC_FIELD_DOC_NAME].Visible());
    fields[IDC_FIELD_DATE].Click();
    EXPECT_FALSE(fields.Exists());
    EXPECT_EQ(designer[IDC_STAMP_MULTI_TEXT].Text(), L"DRAFT\r\n'date'");
    designer.Cancel();
  }
  const host::Dialog designer = security[IDC_TINT_ADD].Open();
  designer[IDC_TINT_POSITION].Select(L"Tiles");
  designer[IDC_TINT_TEXT].Type(L"A\nB\nC");
  const host::Dialog fields = designer[IDC_TINT_ADD_FIELD].Open();
  // Only a stamp knows the document and the copy.
  EXPECT_FALSE(fields[IDC_FIELD_DOC_NAME].Visible());
  EXPECT_FALSE(fields[IDC_FIELD_COLLATE_NUMBER].Visible());
  // Tiles take three lines, which the text has already.
  fields[IDC_FIELD_USER_NAME].Click();
  EXPECT_FALSE(fields.Exists());
  // Rows show up to five lines, and no fourth has come.
  designer[IDC_TINT_POSITION].Select(L"Rows");
  EXPECT_EQ(designer[IDC_TINT_TEXT].Text(), L"A\r\nB\r\nC");
  designer[IDC_TINT_ADD_FIELD].Open()[IDC_FIELD_USER_NAME].Click();
  EXPECT_EQ(designer[IDC_TINT_TEXT].Text(), L"A\r\nB\r\nC\r\n'user'");
  designer.Cancel();
}

}  // namespace
