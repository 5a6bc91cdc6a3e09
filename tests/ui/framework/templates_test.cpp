#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printer/ui_resource.h"
#include "tests/ui/framework/own_templates.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/data/page_data.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "ui/framework/templates/dialog_description.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using namespace UIProc;

class Templates : public testing::Test {
 protected:
  Templates() {
    WriteModelFile(model, L"StringData", R"(<y>
        <F a="0x409"><E a="120" w="English"/><E a="121" w="9"/></F>
        <F a="0x807"><E a="120" w="Swiss"/><E a="121" w="10"/></F></y>)");
    strings.SetStringDataPath(model.PathOf(L"StringData"));
  }

  void Load(const std::string& dialogs, LANGID language = 0x409) {
    SetTemplates(model, dialogs);
    converter.emplace().SetInfo({}, model.dataFile(), model.folder(), language);
  }

  ByteView Template(UINT id, size_t size) {
    const DLGTEMPLATE* dialog = converter->GetDlgTemplate(strings, id);
    return dialog ? ByteView{reinterpret_cast<const BYTE*>(dialog), size} : ByteView{};
  }

  std::wstring Caption(UINT id) {
    constexpr size_t kCaptionOffset = 22;
    return reinterpret_cast<const wchar_t*>(Template(id, kCaptionOffset).data() + kCaptionOffset);
  }

  host::ScratchFolder folder;
  host::ModelFiles model{folder / L"MODEL.DAT"};
  CUIPageResource strings;
  std::optional<CConvDlgTmpl> converter;
};

TEST_F(Templates, AreLaidOutAsWindowsReadsThem) {
  Load(R"(<F a="1201" O="0x80C00000" cv="1"><h a="0x409" T="Hi" ad="F" B="#121" H="1" V="2" U="3" f="4"/>
            <!-- no control -->
            <E a="0x10007" n="0x80" O="0x50010000"><h a="0x409" T="Go" bj="#1" H="-5" V="6" U="7" f="8"/></E>
            <E a="8" n="151" O="2" cv="3" T="x"/></F>)");
  // clang-format off
  const WORD expected[] = {
      0x0040, 0x80C0, 1, 0, 2, 1, 2, 3, 4, 0, 0, 'H', 'i', 0, 9, 'F', 0, 0,
      0, 0x5001, 0, 0, 0xFFFB, 6, 7, 8, 7, 0xFFFF, 0x80, 'G', '&', 'o', 0, 0,
      2, 0, 3, 0, 0, 0, 0, 0, 8, 'S', 'y', 's', 'P', 'a', 'g', 'e', 'r', 0, 'x', 0, 0};
  // clang-format on
  EXPECT_THAT(Template(1201, sizeof expected), ElementsAreArray(BytesOf(expected)));
  EXPECT_EQ(Template(1201, 1).data(), Template(1201, 1).data());
  EXPECT_TRUE(Template(1202, 1).empty());
  EXPECT_TRUE(Template(kAllDialogs, 1).empty());
}

TEST_F(Templates, TakeTheNearestLanguage) {
  const std::tuple<const char*, const wchar_t*> cases[] = {
      {R"(<h a="0x409" T="us"/><h a="0x407" T="de"/><h a="0x807" T="ch"/>)", L"ch"},
      {R"(<h a="0x409" T="us"/><h a="0x407" T="#120"/><h a="0xC07" T="at"/>)", L"Swiss"},
      {R"(<h a="0x411" T="jp"/><h a="0x809" T="#120"/><h a="0x409" T="us"/>)", L"English"},
      {R"(<h a="0x411" T="jp"/>)", L""},
  };
  for (const auto& [blocks, caption] : cases) {
    Load(std::string{"<F a='1000'>"} + blocks + "</F>", 0x807);
    EXPECT_EQ(Caption(1000), caption) << blocks;
  }
  Load(R"(<F a="1000" T="all"><h a="0x409" T="us"/></F>)");
  EXPECT_EQ(Caption(2000), L"all");
}

TEST_F(Templates, BringTheirControlTable) {
  Load(R"(<F a="1001"><h a="0x409" bi="5"/>
            <E a="10"><h a="0x409"/></E>
            <E a="11" bi="6" bh="7" bk="l" cc="4"><h a="0x409" bi="8"/></E>
            <E a="12" bk="l"><h a="0x411"/></E>
            <E a="13" bk="l" bp="23"><h a="0x409"/></E><E a="14" bp="24"><h a="0x409"/></E>
            <E a="15" bp="25"><h a="0x409"/></E><E a="16" bp="26"><h a="0x409"/></E></F>)");
  const auto own = [](UINT id) { return FieldsAre(id, 0, 0, 0, 0, false, 0); };
  const auto created = [](UINT id) { return FieldsAre(id, 0, 0, 0, 0, true, 0); };
  CIDDataEx tables{strings, *converter};
  EXPECT_THAT(
      tables.GetIDTable(2001).value(),
      ElementsAre(FieldsAre(1001, 2001, 5, 5, 0, false, 0), FieldsAre(11, 0, 8, 8, 7, true, 4), own(13), created(23),
                  own(14), created(24), own(15), created(25), own(16), created(26), created(IDCANCEL)));
  EXPECT_FALSE(tables.GetIDTable(1003));
}

TEST_F(Templates, BindEachControlIdOnce) {
  Load(R"(<F a="1000"><E a="10" b="200"/><E a="11" b="800" bo="2"/><E a="12"/></F>
          <F a="1001"><E a="10" b="203"/></F>)");
  CUIPageData pageData;
  converter->ConvertXMLToCtrlTbl(pageData);
  EXPECT_EQ(pageData.GetCtrlBinding(10), (CtrlBinding{0, 10, 200, -1}));
  EXPECT_EQ(pageData.GetCtrlBinding(11), (CtrlBinding{0, 11, 800, 2}));
  EXPECT_EQ(pageData.GetCtrlBinding(12), CtrlBinding{});
}

// The block of a dialog without a fitting language keeps its size, so that a page of it still opens, empty.
TEST(DialogBlocks, AreMeasuredBeforeTheyAreBuilt) {
  DialogDescription dialog{.caption = {L"Hi"},
                           .typeface = L"F",
                           .controls = {{.windowClass = 0x80, .title = {L"Go"}, .accelerator = L"#1"},
                                        {.windowClass = 151, .title = {L"x"}}},
                           .hasLanguage = true};
  // A header of 36 bytes; an item of 32 with its class ordinal; one of 44 with its class name.
  EXPECT_EQ(MeasureDialog(dialog), 112u);
  EXPECT_EQ(BuildDlgTemplate(dialog).size(), 112u);
  dialog.hasLanguage = false;
  EXPECT_EQ(BuildDlgTemplate(dialog), Bytes(112));
}

TEST(Accelerators, GoWhereTheModelSays) {
  const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
      {L"Save...", L"S", L"Save(&S)..."}, {L"...", L"S", L"...(&S)"},   {L"Print", L"#2", L"Pr&int"},
      {L"Print", L"#5", L"Print"},        {L"Print", L"#-1", L"Print"}, {L"Print", L"", L"Print"},
  };
  for (const auto& [text, accelerator, expected] : cases) EXPECT_EQ(ApplyAccelerator(text, accelerator), expected);
}

}  // namespace
