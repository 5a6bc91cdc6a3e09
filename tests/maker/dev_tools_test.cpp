// The model maker's tools: the export of a resource module to XML, CSV tables, previews and the string-fit check.
#include "maker/dev_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "host/spooler/printer.h"
#include "host/ui/user.h"
#include "printer/ui_resource.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "ui/framework/templates/dialog_resource.h"
#include "vqui.h"

namespace {

using testing::HasSubstr;
using UIProc::ReadDialogResource;

// The low ten bits of a LANGID hold the language and the rest the region: 0x0407 is language 0x07
// with sublanguage 1. The files under test write the same numbers without the leading zero, as in
// 0x407.
constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kGerman = 0x0407;

// Returns a view into the loaded module, not a copy, so it is valid only while the module stays
// loaded. An empty view means that the module has no such dialog in that language, which lets the
// caller scan a range of numbers.
ByteView DialogOf(HMODULE module, UINT id, LANGID language) {
  const HRSRC found = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(id), language);
  if (!found) return {};
  return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

// The tools' exports take narrow strings, so a path must survive the conversion to the ANSI code
// page.
std::string Narrow(const std::wstring& path) { return WideToAnsiString(path); }

TEST(XmlText, IsEscapedAndLosesItsAcceleratorMarks) {
  // keepDouble decides what becomes of a doubled ampersand: with true "&&" stays as two escaped
  // ones, with false both vanish and "A&&B" gives "AB". A single mark is dropped either way, and
  // so is a bracketed one such as "(&S)", even when the text ends in the middle of it.
  struct Case {
    std::wstring_view text;
    bool keepDouble;
    std::wstring_view escaped;
  };
  const Case cases[] = {
      {L"&Print", true, L"Print"},
      {L"Pa&per && Tray", true, L"Paper &amp;&amp; Tray"},
      {L"A&&B", false, L"AB"},
      {L"Setup(&S)...", true, L"Setup..."},
      {L"It's <\"x\">", true, L"It&apos;s &lt;&quot;x&quot;&gt;"},
      {L"one\r\ntwo", true, L"one&#13;&#10;two"},
      {L"End(&", true, L"End"},
      {L"(&", true, L""},
  };
  for (const Case& test : cases)
    EXPECT_EQ(UIProc::EscapeXmlText(test.text, test.keepDouble), test.escaped) << std::wstring{test.text};

  // The cut never leaves half an entity.
  const std::wstring escaped = UIProc::EscapeXmlText(std::wstring(1020, L'x') + L"<<", true);
  // Each "<" takes four characters as an entity, so the first would end at 1,024. It is left out
  // whole, and the text ends after its 1,020 letters.
  EXPECT_EQ(escaped, std::wstring(1020, L'x'));
}

TEST(DialogResource, IsReadWithinItsBoundsAndWithItsMenuAndClass) {
  ByteWriter out;
  // DS_SETFONT announces the point size and typeface that follow the caption. Without the bit a
  // reader would take those bytes for the first item.
  out.U32(WS_POPUP | DS_SETFONT);
  out.U32(0);
  // The number of items, which must agree with the single item written below. The position and
  // size come next.
  out.U16(1);
  for (const WORD value : {1, 2, 30, 40}) out.U16(value);
  out.TerminatedText(L"Menu");  // a named menu
  out.U16(0xFFFF);              // a class by ordinal
  out.U16(0x8002);
  out.TerminatedText(L"Caption");
  out.U16(9);
  out.TerminatedText(L"Face");
  // Items start on a four-byte boundary. Without the padding the item's fields would be read from
  // shifted offsets.
  out.Align(4);
  out.U32(WS_CHILD);
  out.U32(0);
  for (const WORD value : {5, 6, 7, 8}) out.U16(value);
  out.U16(77);
  out.TerminatedText(L"msctls_updown32");
  out.TerminatedText(L"&Up");
  out.U16(4);  // two bytes of creation data, with the count's own
  out.U16(0xABCD);
  const Bytes bytes = out.Release();

  const auto dialog = ReadDialogResource(bytes);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->menu.name, L"Menu");
  EXPECT_EQ(dialog->windowClass.ordinal, 0x8002);
  EXPECT_EQ(dialog->caption, L"Caption");
  EXPECT_EQ(dialog->typeface, L"Face");
  ASSERT_EQ(dialog->items.size(), 1U);
  EXPECT_EQ(dialog->items[0].windowClass.name, L"msctls_updown32");
  EXPECT_EQ(dialog->items[0].title.name, L"&Up");
  // The last of the four numbers 5, 6, 7, 8, so it is right only if the padding and the fields
  // before it were read correctly.
  EXPECT_EQ(dialog->items[0].cy, 8);

  // Tries every length that cuts into more than the creation data. The condition leaves out the
  // last two lengths, where just the final two bytes are affected.
  for (size_t size = 0; size + 2 < bytes.size(); ++size) {
    const GuardedBytes cut{ByteView{bytes}.first(size)};
    EXPECT_FALSE(ReadDialogResource({cut.data(), size})) << size;
  }
  // Nothing is expected of the result, since a changed resource may still be readable. What counts
  // is that the reader returns without leaving the buffer, which has exactly the length that it is
  // told.
  ForEachMutation(bytes, 2000, [](const Bytes& mutated) {
    const GuardedBytes guarded{mutated};
    ReadDialogResource({guarded.data(), mutated.size()});
  });
}

// GoogleTest makes a new fixture for each test, so every test begins with a newly made driver and
// model, and a text replaced in one model_ is not carried over in the object.
class Tools : public testing::Test {
 protected:
  host::Driver driver_;
  host::Model model_;
};

TEST_F(Tools, TheSamplesResourceModuleExportsToXmlThatBuildsTheSameDialogs) {
  const host::ScratchFolder scratch;
  // The folder's name tells the export which language to write, here English. The closing
  // backslash is needed, because file names are appended directly and the language is not
  // recognised without it.
  const std::wstring folder = scratch / L"us\\";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::wstring moduleName = model_.Key(L"UIResourceModule");
  // Works on a copy, because the export puts its files next to the module.
  ASSERT_TRUE(CopyFileW(model_.PathOf(L"UIResourceModule").c_str(), (folder + moduleName).c_str(), FALSE));
  ASSERT_TRUE(EXPORT_OF(driver_, CreateXMLFromUIResourceModule)(Narrow(moduleName).c_str(), Narrow(folder).c_str()));

  const Bytes text = ReadWholeFile(folder + L"VQ0000X4.E.CFX").value();
  ASSERT_GT(text.size(), 4U);
  // The UTF-8 byte order mark.
  EXPECT_EQ(Bytes(text.begin(), text.begin() + 3), (Bytes{0xEF, 0xBB, 0xBF}));
  EXPECT_EQ(text.back(), ' ');

  UIProc::CUIPageResource strings;
  // The original dialogs and strings are read from this module, so it must stay loaded as long as
  // the views that DialogOf gives are in use.
  ASSERT_TRUE(strings.Load(folder + moduleName, UIProc::LoadAs::kDataFile));
  UIProc::CConvDlgTmpl converter;
  converter.SetInfo({}, {}, {}, kEnglish);
  int compared = 0;
  // The dialog numbers are not listed anywhere here, so the whole range is tried and the gaps are
  // skipped. The count checked after the loop keeps the test from passing with nothing compared.
  for (UINT id = 1000; id < 2000; ++id) {
    const ByteView resource = DialogOf(strings.Module(), id, kEnglish);
    if (resource.empty()) continue;
    ASSERT_TRUE(converter.ConvertXMLToDlgTmpl(&strings, id, UIProc::DLGCONV_BUILD, folder + L"VQ0000X4.E.CFX")) << id;
    const DLGTEMPLATE* built = converter.GetDlgTemplate(strings, id);
    ASSERT_TRUE(built) << id;
    const auto original = ReadDialogResource(resource);
    // Generous: the reader stops where the items end.
    const auto rebuilt = ReadDialogResource({reinterpret_cast<const BYTE*>(built), 0x10000});
    ASSERT_TRUE(original && rebuilt) << id;
    // A rebuilt template carries the font bit even where the original had none, so the bit is
    // added to the expected style.
    EXPECT_EQ(rebuilt->style, original->style | DS_SETFONT) << id;
    EXPECT_EQ(rebuilt->caption, original->caption) << id;
    EXPECT_EQ(rebuilt->typeface, original->typeface) << id;
    EXPECT_EQ(rebuilt->pointSize, original->pointSize) << id;
    EXPECT_EQ(std::tie(rebuilt->x, rebuilt->y, rebuilt->cx, rebuilt->cy),
              std::tie(original->x, original->y, original->cx, original->cy))
        << id;
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the
    // original's count.
    ASSERT_EQ(rebuilt->items.size(), original->items.size()) << id;
    for (size_t index = 0; index < original->items.size(); ++index) {
      UIProc::DialogResourceItem expected = original->items[index];
      expected.extendedStyle = 0;  // not part of the file
      EXPECT_EQ(rebuilt->items[index], expected) << id << " item " << index;
    }
    ++compared;
  }
  EXPECT_GT(compared, 10);

  // The strings come out under their own numbers less 10,000.
  UIProc::CUIPageResource exported;
  // The string file is read without the module, so what it returns can come from the export alone.
  exported.SetStringDataPath(folder + L"VQ0000XS.CFX");
  ASSERT_EQ(exported.GetXMLLanguages(), std::vector<LANGID>{kEnglish});
  int texts = 0;
  for (UINT id = 0; id < 10000; ++id) {
    wchar_t expected[1024]{};
    // LoadStringW returns 0 for a number without a string. String 10042 of the module, for
    // example, is looked up as 42 in the file.
    if (LoadStringW(strings.Module(), id + 10000, expected, 1024) <= 0) continue;
    ASSERT_EQ(exported.GetStringFromXML(id, kEnglish), expected) << id;
    ++texts;
  }
  EXPECT_GT(texts, 20);
}

TEST_F(Tools, TheFolderOfAModuleGivesTheLanguageOfItsExport) {
  const host::ScratchFolder scratch;
  const std::wstring folder = scratch / L"De\\";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  // The same module as above, which also holds English dialogs. The folder alone makes the
  // difference: German texts are exported and no 0x409 entry appears.
  ASSERT_TRUE(CopyFileW(model_.PathOf(L"UIResourceModule").c_str(), (folder + L"VQ4200bc.dll").c_str(), FALSE));
  ASSERT_TRUE(EXPORT_OF(driver_, CreateXMLFromUIResourceModule)("VQ4200bc.dll", Narrow(folder).c_str()));
  // A missing file becomes empty text, so the matchers below report it instead of an exception
  // ending the test.
  const std::string text{CharsOf(ReadWholeFile(folder + L"VQ0000X4.E.CFX").value_or(Bytes{}))};
  EXPECT_THAT(text, HasSubstr("<F a='1000' O='0x"));
  EXPECT_THAT(text, HasSubstr("<h a='0x407' ad='MS Shell Dlg' T='Allgemein' B='"));
  EXPECT_THAT(text, testing::Not(HasSubstr("a='0x409'")));
}

TEST(ResourceModules, AreFoundBelowAFolderButNotInHiddenOnes) {
  const host::ScratchFolder scratch;
  // CreateDirectoryW makes one level at a time, so EN must come before EN\DE.
  for (const wchar_t* folder : {L"EN", L"EN\\DE", L".git"}) CreateDirectoryW((scratch / folder).c_str(), nullptr);
  // Two modules to be found, at different depths and in different letter case; one in a hidden
  // folder and one file of another kind to be passed over.
  for (const wchar_t* file : {L"EN\\VQ4200bc.dll", L"EN\\DE\\VQ4200BC.DLL", L".git\\VQ4200bc.dll", L"EN\\notes.txt"}) {
    ReplaceWholeFile(scratch / file, BytesOfText(std::string_view{"x"}));
  }
  std::vector<std::wstring> found;
  ASSERT_TRUE(FindResourceModules(scratch.path() + L"\\", found));
  std::ranges::sort(found);
  EXPECT_EQ(found, (std::vector<std::wstring>{scratch / L"EN\\DE\\VQ4200BC.DLL", scratch / L"EN\\VQ4200bc.dll"}));

  // Only the last folder counts, in either letter case, and it must be closed by a backslash. An
  // unknown name gives no language rather than a default one.
  EXPECT_EQ(LanguageFromFolder(L"C:\\models\\de\\"), 0x0407);
  EXPECT_EQ(LanguageFromFolder(L"C:\\models\\TC\\"), 0x0C04);
  EXPECT_EQ(LanguageFromFolder(L"C:\\models\\de"), std::nullopt);
  EXPECT_EQ(LanguageFromFolder(L"C:\\models\\xx\\"), std::nullopt);
}

TEST_F(Tools, AModuleInAFolderWithoutALanguageIsSkipped) {
  const host::ScratchFolder scratch;
  const std::wstring folder = scratch / L"xx\\";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_FALSE(EXPORT_OF(driver_, CreateXMLFromUIResourceModule)("VQ4200bc.dll", Narrow(folder).c_str()));
  EXPECT_FALSE(FileExists(folder + L"VQ0000X4.E.CFX"));
}

TEST_F(Tools, ConvertXML2CSVWritesATableForEachLanguage) {
  const std::wstring path = model_.PathOf(L"DlgTmpl");
  ASSERT_TRUE(EXPORT_OF(driver_, ConvertXML2CSV)(Narrow(path).c_str()));
  // Keeps the dot, so that adding the language and "txt" replaces the extension: "name.CFX"
  // becomes "name.0x409.txt".
  const std::wstring stem = path.substr(0, path.rfind(L'.') + 1);
  for (const wchar_t* language : {L"0x409", L"0x407"}) {
    const Bytes bytes = ReadWholeFile(stem + language + L".txt").value_or(Bytes{});
    ASSERT_GT(bytes.size(), 2U) << language;
    // The UTF-16 little-endian mark. It is skipped before the rest is read as text.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const std::wstring text = TextFromBytes(ByteView{bytes}.subspan(2));
    // The dialog line of the basic page, and the line of a check box on it.
    EXPECT_THAT(text, HasSubstr(L",1000,,,,")) << language;
    // Finds the control by its number, then goes back to the preceding line break. The 2 skips the
    // break itself, and the six characters compared are the beginning of that control's line.
    const size_t line = text.find(L",10171,");
    ASSERT_NE(line, std::wstring::npos) << language;
    EXPECT_EQ(text.substr(text.rfind(L"\r\n", line) + 2, 6), L",128,\"") << language;
  }
}

TEST_F(Tools, ConvertXML2CSVFailsWhenTheStringDataGivesNoLanguage) {
  const std::wstring original = model_.PathOf(L"DlgTmpl");
  const host::ScratchFolder scratch;
  const std::wstring name{FileNameOf(original)};
  // The template is copied to an otherwise empty folder, so that the string data beside it is just
  // what this test writes.
  const std::wstring path = scratch / name;
  ASSERT_TRUE(CopyFileW(original.c_str(), path.c_str(), FALSE));
  // The name of the string data follows from the template's: a name that begins with VQ420 leads
  // to VQ4200XS.CFX. The tool looks for it in the template's folder.
  const std::wstring stringData = scratch / (L"VQ" + name.substr(2, 3) + L"0XS.CFX");
  const std::wstring stem = path.substr(0, path.rfind(L'.') + 1);

  // XML that breaks off inside a tag, so it names a language and yet cannot be read.
  ASSERT_TRUE(ReplaceWholeFile(stringData, BytesOfText(std::string_view{"<y><F a='0x409'"})));
  EXPECT_FALSE(EXPORT_OF(driver_, ConvertXML2CSV)(Narrow(path).c_str()));
  EXPECT_FALSE(FileExists(stem + L"0x409.txt"));

  // Readable, but without a language: nothing is written, and the call says so.
  ASSERT_TRUE(ReplaceWholeFile(stringData, BytesOfText(std::string_view{"<y/>"})));
  EXPECT_FALSE(EXPORT_OF(driver_, ConvertXML2CSV)(Narrow(path).c_str()));
  EXPECT_FALSE(FileExists(stem + L"0x409.txt"));
}

TEST_F(Tools, ExportsLeaveNothingBehind) {
  const std::string path = Narrow(model_.PathOf(L"DlgTmpl"));
  const host::ScratchFolder scratch;
  // All preparation stays outside the lambda, so that just the two exports are measured.
  const std::wstring folder = scratch / L"US\\";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileW(model_.PathOf(L"UIResourceModule").c_str(), (folder + L"VQ4200bc.dll").c_str(), FALSE));
  EXPECT_TRUE(LeaksNothing(4, [&] {
    EXPECT_TRUE(EXPORT_OF(driver_, ConvertXML2CSV)(path.c_str()));
    EXPECT_TRUE(EXPORT_OF(driver_, CreateXMLFromUIResourceModule)("VQ4200bc.dll", Narrow(folder).c_str()));
  }));
}

TEST_F(Tools, AutoCheckStringFindsALabelMadeFarTooLongInItsLanguageOnly) {
  const std::wstring path = model_.PathOf(L"DlgTmpl");
  const std::wstring log = std::wstring{FolderOf(path)} + L"AutoCheck.txt";
  ASSERT_TRUE(EXPORT_OF(driver_, AutoCheckString)(Narrow(path).c_str(), FALSE, 0));
  // The file's content is optional, and a missing file does not equal empty bytes. The log must
  // therefore exist even when nothing is too long.
  EXPECT_EQ(ReadWholeFile(log), Bytes{}) << "the sample's texts all fit, in both languages";

  // Measured on one line, and listed without its line break.
  model_.Replace(L"StringData", "w=\"Collect jobs for preview and editing\"",
                 "w=\"Collect jobs for preview&#13;&#10;and editing, joining, sorting, stapling and whatever else\"");
  // Language 0 checks all languages of the string data, so the absence of 0x0407 from the log
  // means that the German label was examined and fits.
  ASSERT_TRUE(EXPORT_OF(driver_, AutoCheckString)(Narrow(path).c_str(), FALSE, 0));
  const std::string listed{CharsOf(ReadWholeFile(log).value_or(Bytes{}))};
  // The line break is removed without a space in its place, hence "previewand". Comparing the
  // whole text also shows that no other control is listed.
  EXPECT_EQ(listed,
            "LangID:0x0409 DialogID:1000 ControlID:10171 String:Collect jobs for previewand editing, joining, "
            "sorting, stapling and whatever else\n");
  EXPECT_THAT(listed, testing::Not(HasSubstr("0x0407")));

  // A language that the string data lacks examines nothing, and then the log has no place but the one that the user
  // picks.
  ASSERT_TRUE(DeleteFileW(log.c_str()));
  BOOL checked = FALSE;
  // The export blocks in its Save dialog, so it runs through host::User while the test works the
  // dialog. Finish() must come before the result is read.
  host::User user{[&] { checked = EXPORT_OF(driver_, AutoCheckString)(Narrow(path).c_str(), FALSE, 0x0411); }};
  const host::Dialog save = user.Top();
  EXPECT_EQ(save.Text(), L"Save");
  save.Cancel();
  user.Finish();
  // Cancelling the choice of a file does not count as a failure of the check.
  EXPECT_TRUE(checked);
  EXPECT_FALSE(FileExists(log));
}

TEST_F(Tools, PreviewsShowTheTemplatesPagesAndDialogs) {
  const std::string path = Narrow(model_.PathOf(L"DlgTmpl"));
  // Neither call may open a window, as no one is there to close it: the first names a dialog that
  // does not exist, the second a path without a folder.
  EXPECT_FALSE(EXPORT_OF(driver_, PreviewDialog)(path.c_str(), kEnglish, 1999));
  EXPECT_FALSE(EXPORT_OF(driver_, PreviewUI)("no backslash", kEnglish));

  BOOL shown = FALSE;
  {
    host::User user{[&] { shown = EXPORT_OF(driver_, PreviewUI)(path.c_str(), kGerman); }};
    const host::Dialog sheet = user.Top();
    EXPECT_EQ(sheet.Text(), L"Preview");
    // The German title shows that the language argument decides which texts the preview uses.
    EXPECT_THAT(sheet.PageTitles(), testing::Contains(L"Allgemein"));
    sheet.Cancel();
    user.Finish();
  }
  EXPECT_TRUE(shown);

  // Without its template the favourites page is left out.
  model_.Replace(L"DlgTmpl", "<F a=\"1008\"", "<F a=\"1998\"");
  {
    host::User user{[&] { shown = EXPORT_OF(driver_, PreviewUI)(path.c_str(), kEnglish); }};
    const host::Dialog sheet = user.Top();
    const auto titles = sheet.PageTitles();
    EXPECT_THAT(titles, testing::Not(testing::Contains(L"Favourites")));
    // The other pages stay, with the basic page still in front: one absent template does not spoil
    // the preview.
    EXPECT_EQ(titles.at(0), L"Basic");
    sheet.Cancel();
    user.Finish();
  }

  {
    host::User user{[&] { shown = EXPORT_OF(driver_, PreviewDialog)(path.c_str(), kEnglish, 1203); }};
    const host::Dialog dialog = user.Top();
    EXPECT_TRUE(dialog.Has(IDOK));
    dialog.Ok();
    user.Finish();
  }
  EXPECT_TRUE(shown);
}

TEST(ShowUIfromCFGX, CancelLeavesTheSettingsAsTheyWere) {
  const host::Printer printer;
  const host::Devmode before = printer.DefaultDevmode();
  // Differs from both results expected below, 0 after cancelling and -1 for an unknown printer, so
  // a call that did not return would be noticed.
  int result = -2;
  {
    host::User user{[&] { result = EXPORT_OF(printer, ShowUIfromCFGX)(nullptr, printer.name()); }};
    const host::Dialog sheet = user.Top();
    EXPECT_EQ(sheet.Text(), printer.name());
    EXPECT_GE(sheet.PageTitles().size(), 5U);
    sheet.Cancel();
    user.Finish();
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(printer.DefaultDevmode(), before);
  // The parameter is not const, and the cast lets a literal be passed. The call fails before there
  // is any sheet to close.
  EXPECT_EQ(EXPORT_OF(printer, ShowUIfromCFGX)(nullptr, const_cast<wchar_t*>(L"No such printer")), -1);
}

}  // namespace
