// The driver's own texts for messages that a model need not hold, through the lookup and through real sheets.
#include "ui/framework/controls/messages.h"

#include <shlobj.h>

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/spooler/driver.h"
#include "host/ui/sheets.h"
#include "printer/ui_resource.h"
#include "ui/framework/ids/control_ids.h"

namespace {

constexpr UINT kErrorCaption = 2001;
constexpr UINT kWarningCaption = 2002;
// The driver has no text of its own for this message, unlike the three that follow.
constexpr UINT kPaperNoName = 7002;
constexpr UINT kPapersNotSaved = 7015;
constexpr UINT kFavoritesNotSaved = 7021;
constexpr UINT kFavoriteNotExported = 7022;

// These repeat the strings in the driver's module word for word, so a change there has to be made
// here as well.
constexpr auto kDriversErrorCaption = L"Printer settings";
constexpr auto kDriversWarningCaption = L"Confirm";
constexpr auto kDriversPapersNotSaved = L"The paper sizes could not be saved.";
constexpr auto kDriversFavoritesNotSaved = L"The favourites could not be saved. They are as they were.";

// Takes the strings out of every language of the model's string data, as a model made without them would be.
void RemoveStrings(const host::ModelFiles& model, std::initializer_list<UINT> ids) {
  const std::wstring path = model.PathOf(L"StringData");
  std::string text{CharsOf(ReadWholeFile(path).value_or(Bytes{}))};
  // The search comes before the replacement so that an id which the model does not hold fails the
  // test; the replacement alone would change nothing and say nothing. A file that cannot be read
  // counts as empty and fails here too. The assertion leaves only this function, and the calling
  // test runs on with the failure recorded.
  for (const UINT id : ids) {
    const std::regex entry{R"(<E a=")" + std::to_string(id) + R"(" w="[^"]*"/>)"};
    ASSERT_TRUE(std::regex_search(text, entry)) << id;
    text = std::regex_replace(text, entry, "");
  }
  ASSERT_TRUE(ReplaceWholeFile(path, BytesOfText(text)));
}

class MessageTexts : public testing::Test {
 protected:
  // Builds the model's strings from the given entries by writing them to a file and loading it.
  // The language set at the end must be the one written into the file, 0x409, or the entries would
  // not be found. Each call overwrites the same file in the test's scratch folder.
  std::unique_ptr<UIProc::CUIPageResource> Strings(std::string_view entries) {
    EXPECT_TRUE(ReplaceWholeFile(folder_ / L"strings.xml",
                                 BytesOfText(R"(<y><F a="0x409" A="l">)" + std::string{entries} + "</F></y>")));
    auto strings = std::make_unique<UIProc::CUIPageResource>();
    strings->SetStringDataPath(folder_ / L"strings.xml");
    strings->SetConfiguredLanguage(0x409);
    return strings;
  }

  host::ScratchFolder folder_;
  const host::Driver driver_;
};

TEST_F(MessageTexts, AreTheDriversOwnWhereTheModelHasNone) {
  struct Row {
    UINT id;
    UINT captionId;
    const wchar_t* caption;
    const wchar_t* text;
  };
  // The last two rows differ only in the caption's id, which shows that the caption is looked up
  // apart from the text.
  const Row rows[] = {
      {kPapersNotSaved, kErrorCaption, kDriversErrorCaption, kDriversPapersNotSaved},
      {kFavoritesNotSaved, kErrorCaption, kDriversErrorCaption, kDriversFavoritesNotSaved},
      {kFavoriteNotExported, kErrorCaption, kDriversErrorCaption, L"The favourite could not be written to the file."},
      {kFavoriteNotExported, kWarningCaption, kDriversWarningCaption,
       L"The favourite could not be written to the file."},
  };
  for (const Row& row : rows) {
    const std::string id = std::to_string(row.id);
    const std::string caption = std::to_string(row.captionId);
    const auto texts = [&](std::string_view entries) {
      return UIProc::TextsOfMessage(*Strings(entries), driver_.module(), row.id, row.captionId);
    };

    // Four cases follow for each row. With no entries, both strings come from the driver.
    auto shown = texts("");
    EXPECT_EQ(shown.text, row.text) << id;
    EXPECT_EQ(shown.caption, row.caption) << id;
    // An entry with an empty text counts as missing, so the driver's text is taken, but a caption
    // that the model does hold goes before the driver's.
    shown = texts(R"(<E a=")" + id + R"(" w=""/><E a=")" + caption + R"(" w="Vorlaq"/>)");
    EXPECT_EQ(shown.text, row.text) << id << " an empty text is none";
    EXPECT_EQ(shown.caption, L"Vorlaq") << id << " the model's caption";
    // Once the text is the model's, a missing caption stays empty although the driver has one: the
    // driver's caption goes only with the driver's text.
    shown = texts(R"(<E a=")" + id + R"(" w="The model's own"/>)");
    EXPECT_EQ(shown.text, L"The model's own") << id;
    EXPECT_EQ(shown.caption, L"") << id << " as the model has it";
    // A null module is allowed and leaves nothing to fall back on.
    shown = UIProc::TextsOfMessage(*Strings(""), nullptr, row.id, row.captionId);
    EXPECT_EQ(shown.text, L"") << id << " without the driver's module";
  }
}

TEST_F(MessageTexts, OfOtherMessagesAreTheModelsAlone) {
  for (const UINT id : {kPaperNoName, 5000u, 7023u, 60080u}) {
    // The caption asked for is one that the driver has. It must still come back empty, because
    // there is no driver's text for it to go with.
    const auto shown = UIProc::TextsOfMessage(*Strings(""), driver_.module(), id, kErrorCaption);
    EXPECT_EQ(shown.text, L"") << id;
    EXPECT_EQ(shown.caption, L"") << id;
  }
}

// Through real sheets of a printer whose model lacks the texts.
class DriversMessages : public testing::Test {
 protected:
  // The tests change this model first and only then make the printer from it, so that the sheets
  // are opened on the changed data.
  host::Model model_;
};

TEST_F(DriversMessages, TellOfFavouritesThatCannotBeSavedUnderTheModelsCaption) {
  RemoveStrings(model_, {kFavoritesNotSaved});
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  sheet[IDC_COPIES_EDIT].Enter(L"2");
  const host::Dialog dialog = sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
  dialog[IDC_FAVORITE_NAME].Type(L"Held");
  {
    // Another program holds the settings store open and lets nobody write it.
    const std::wstring store = *GetSpecialFolder(CSIDL_COMMON_APPDATA) + L"\\VORLAQ\\PRINTER\\VQAUDL01.AUD";
    // Sharing for reading alone makes any attempt to open the store for writing fail while this
    // handle lives. OPEN_EXISTING needs the file to be there already. The inner block closes the
    // handle before the dialogs are closed.
    const UniqueKernelHandle holder{
        CreateFileW(store.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    dialog[IDC_FAVORITE_SAVE].Click();
    const host::Dialog box = sheet.user().Above(dialog);
    EXPECT_EQ(box.Text(), L"Printer settings");
    EXPECT_EQ(box.Message(), kDriversFavoritesNotSaved);
    box.Ok();
  }
  dialog.Cancel();
  sheet.Cancel();
  sheet.Finish();
}

TEST_F(DriversMessages, TellOfPaperSizesThatCannotBeSavedUnderTheirOwnCaptionWhereTheModelHasNone) {
  // The output papers have no user-defined size from which a new one is made, so no user paper can be registered.
  model_.Replace(L"CFGX",
                 R"(<E a="256" j="34638" c="2100" D="2970" I="9441" F="13551" Y="0" J="0" an="1" N="0" M="-1" )"
                 R"(t="256" bf="1"/>)",
                 "");
  // Both the text and the error caption go, so that this message must take both from the driver.
  RemoveStrings(model_, {kPapersNotSaved, kErrorCaption});
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);

  // An empty name brings up message 7002, whose text is still in the model. Its caption was
  // removed above, and the driver's is not put in its place.
  dialog[IDC_PAPER_NAME].Type(L"");
  dialog[IDC_PAPER_SAVE].Click();
  host::Dialog box = sheet.user().Above(dialog);
  EXPECT_EQ(box.Text(), L"") << "a message that the model has keeps the model's caption";
  EXPECT_EQ(box.Message(), L"Enter a name for the paper size.");
  box.Ok();

  // With a name given, the dialog gets as far as saving, which fails for want of the user-defined
  // size.
  dialog[IDC_PAPER_NAME].Type(L"Card");
  dialog[IDC_PAPER_SAVE].Click();
  box = sheet.user().Above(dialog);
  EXPECT_EQ(box.Text(), kDriversErrorCaption);
  EXPECT_EQ(box.Message(), kDriversPapersNotSaved);
  box.Ok();
  dialog.Cancel();
  sheet.Cancel();
  sheet.Finish();
}

}  // namespace
