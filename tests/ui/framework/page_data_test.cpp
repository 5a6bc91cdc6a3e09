#include "ui/framework/data/page_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/xml/nodes.h"
#include "storage/locator.h"
#include "tests/ui/framework/own_templates.h"
#include "ui/framework/data/depend_data.h"
#include "ui/framework/data/id_data.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(PageData, KeepsTheMarksOfDialogsAndControlsApart) {
  CUIPageData data;
  EXPECT_FALSE(data.SetCtrlHidden(1000, 10101, UIDataState::kHidden));
  UICore::CCoreBaseInfo modelInfo{L"i"};
  data.SetFromXml(&modelInfo);
  const auto state = [&](UINT dialog, UINT control) {
    return std::pair{data.IsCtrlVisible(dialog, control), data.IsCtrlEnabled(dialog, control)};
  };

  ASSERT_TRUE(data.SetCtrlHidden(1000, 10101, UIDataState::kDisabled));
  UICore::CCoreBaseInfo saved;
  saved.Assign(*data.GetUIDataNode());
  EXPECT_EQ(state(1000, 10101), std::pair(true, false));
  EXPECT_EQ(state(1001, 10101), std::pair(true, true));

  data.SetCtrlHidden(1000, 10101, UIDataState::kHidden);
  data.SetCtrlHidden(1003, 0, UIDataState::kHidden);
  EXPECT_EQ(state(1000, 10101), std::pair(false, false));
  EXPECT_EQ(state(1003, 0), std::pair(false, true));
  EXPECT_EQ(state(1003, 10417), std::pair(true, true));

  data.SetUIDataNode(saved);
  data.SetUIDataNode(*data.GetUIDataNode());
  EXPECT_EQ(state(1000, 10101), std::pair(true, false));
  EXPECT_EQ(state(1003, 0), std::pair(true, true));
}

TEST(ControlDependencies, AreListedBothWays) {
  const host::ScratchFolder folder;
  const host::ModelFiles model{folder / L"MODEL.DAT"};
  CFilePagePath locator;
  locator.Init(model.dataFile());
  CUIDependData data;
  EXPECT_FALSE(data.Load(locator));

  WriteModelFile(model, L"UIDepend", R"(<Z>
      <f a="1001"><F a="20" n="5"><E a="3"/></F></f>
      <f a="1000"><F a="21" n="2"><E a="1"/><E a="2"/></F><F a="20" n="4"><E a="1"/><E/></F></f></Z>)");
  ASSERT_TRUE(data.Load(locator));
  EXPECT_THAT(data.GetGroup(1000), ElementsAre(21, 20));
  EXPECT_THAT(data.GetDependents(1), ElementsAre(21, 20));
  EXPECT_THAT(data.GetSources(21), ElementsAre(1, 2));
  EXPECT_THAT(data.GetSources(20), ElementsAre(1));
  EXPECT_EQ(data.GetDependencyKind(20), 4);
  EXPECT_THAT(data.GetSources(1), IsEmpty());
}

TEST(BuiltInTables, TellAnEmptyTableFromNone) {
  UIProc::CIDData tables;
  const IDDataTable base = tables.GetIDTable(1000).value();
  ASSERT_EQ(base.size(), 33);
  EXPECT_THAT(base[0], FieldsAre(1000, 2000, 10100, 90100, 0, false, 0));
  EXPECT_THAT(base[3], FieldsAre(10101, 0, 10105, 90105, 0, true, 0));
  EXPECT_EQ(tables.GetIDTable(1000)->data(), base.data());
  EXPECT_THAT(tables.GetIDTable(1214)->front(), FieldsAre(1229, 2229, 0, 0, 0, false, 0));
  EXPECT_THAT(tables.GetIDTable(1251).value(), IsEmpty());
  EXPECT_FALSE(tables.GetIDTable(1002));

  EXPECT_EQ(tables.GetSubDlgID(10101, 0), 1206);
  EXPECT_EQ(tables.GetSubDlgID(10101, 1), 1207);
  EXPECT_EQ(tables.GetSubDlgID(10003, 1), 1229);
  EXPECT_EQ(tables.GetSubDlgID(10000, 0), 0);
}

}  // namespace
