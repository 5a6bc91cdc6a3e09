#include <cstring>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/spooler.h"
#include "core/xml/xml_core.h"
#include "host/spooler/printer.h"
#include "host/ui/user.h"
#include "tests/ui/framework/own_templates.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/image_list.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/managers/xbapi_dll.h"
#include "ui/pages/sheet_pages.h"

// Stands in for the library's export, and claims twice the room that it was given.
extern "C" __declspec(dllexport) int WINAPI XBGetStatus(int /*channel*/, void* buffer, DWORD* size) {
  std::memset(buffer, 7, *size);
  *size *= 2;
  return 0;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using namespace UIProc;

TEST(Manager, RunsWithoutAPrinter) {
  const host::Model model;
  const ScopeExit forget{host::ForgetDriverState};
  EXPECT_FALSE(CUIProcMgr(nullptr, kReadOnly, SheetKind::kDocument).Init(nullptr));

  CUIProcMgr manager{nullptr, kReadOnly, SheetKind::kDocument};
  ASSERT_TRUE(manager.Init(nullptr, kWithImageLists, {model.dataFile(), model.folder()}, 0x407));
  EXPECT_EQ(manager.GetFunctionText(FID_MEMORY), L"Arbeitsspeicher");
  EXPECT_TRUE(manager.GetImageList(ImageListId::kLayout));
  EXPECT_TRUE(manager.GetHelp().GetPath().ends_with(L"\\VORLAQ\\demo\\HELP\\VQ420.0x407.chm"));

  UICore::CCoreItemInfo offset;
  offset.SetNumericValue(-25);
  EXPECT_EQ(manager.GetItemText(FID_OFFSET_TOP, offset), L"-2.5");
  EXPECT_EQ(manager.GetItemText(FID_COPIES, offset), L"-25");

  manager.GetPageData().SetCtrlHidden(PAGEID_ENVIRONMENT, CUIPageData::kWholeDialog, UIDataState::kHidden);
  const auto pages = CreateDocumentPages(manager, nullptr);
  EXPECT_THAT(pages, SizeIs(4));
  EXPECT_THAT(manager.GetDlgObjList(), SizeIs(4));
  for (const HANDLE page : pages) DestroyPropertySheetPage(static_cast<HPROPSHEETPAGE>(page));
  DeleteAllPages(manager);
  EXPECT_THAT(manager.GetDlgObjList(), IsEmpty());
}

// A sheet that fails to open deletes its manager with the pages made so far, which still hold on to it.
TEST(Manager, TakesItsPagesWithItWhenItGoes) {
  const host::Model model;
  const ScopeExit forget{host::ForgetDriverState};
  struct Page : CPsDlgObj {
    Page(CUIProcMgr& manager, int& living) : CPsDlgObj{manager, PAGEID_BASE}, living_{living} { ++living_; }
    ~Page() override { --living_; }
    int& living_;
  };
  int living = 0;
  {
    CUIProcMgr manager{nullptr, kReadOnly, SheetKind::kDocument};
    ASSERT_TRUE(manager.Init(nullptr, kNoImageLists, {model.dataFile(), model.folder()}));
    for (int page = 0; page < 3; ++page) new Page{manager, living};  // NOLINT(cppcoreguidelines-owning-memory)
    ASSERT_THAT(manager.GetDlgObjList(), SizeIs(3));
  }
  EXPECT_EQ(living, 0);
}

TEST(Manager, KnowsItsPortByTheExactName) {
  const std::tuple<const wchar_t*, bool, bool> cases[] = {
      {L"VORLAQ\\USBMemory:", true, false}, {L"VORLAQ\\usbmemory:", false, false}, {L"FILE:", false, true}};
  for (const auto& [port, usbMemory, file] : cases) {
    const host::Printer printer{host::Model{}, {.port = port, .sendDriverEvent = false}};
    CUIProcMgr manager{printer.handle(), kMayChange, SheetKind::kDevice};
    ASSERT_TRUE(manager.Init(nullptr));
    EXPECT_EQ(manager.HasFlag(UIProcFlags::kUsbMemoryPort), usbMemory) << port;
    EXPECT_EQ(manager.GetCore().IsOn(FID_USB_MEMORY_PORT), usbMemory) << port;
    EXPECT_EQ(manager.HasFlag(UIProcFlags::kFilePort), file) << port;
    EXPECT_FALSE(manager.GetImageList(ImageListId::kLayout));

    manager.SetPrinterName(L"No such printer");
    EXPECT_FALSE(manager.IsAdministrator());
    manager.SetPrinterName(printer.name());
    EXPECT_TRUE(manager.IsAdministrator());
  }
}

// Wine gives every user the administer right, so a user who is counted as an administrator here was asked no one.
TEST(Manager, CountsNoUserAsTheAdministratorOfANetworkPrinter) {
  const host::Printer printer{host::Model{}, {.sendDriverEvent = false}};
  for (const bool network : {true, false}) {
    SCOPED_TRACE(network ? "network printer" : "local printer");
    const auto stored = GetPrinterInfo2(printer.handle());
    ASSERT_TRUE(stored);
    PRINTER_INFO_2W info = *stored;
    info.Attributes =
        network ? info.Attributes | PRINTER_ATTRIBUTE_NETWORK : info.Attributes & ~PRINTER_ATTRIBUTE_NETWORK;
    ASSERT_TRUE(SetPrinterW(printer.handle(), 2, WritableBytesOf(info).data(), 0));

    CUIProcMgr manager{printer.handle(), kMayChange, SheetKind::kDevice};
    ASSERT_TRUE(manager.Init(nullptr));
    manager.SetPrinterName(printer.name());
    EXPECT_TRUE(manager.HasFlag(UIProcFlags::kAdministratorChecked));
    EXPECT_EQ(manager.IsAdministrator(), !network);
    EXPECT_EQ(manager.GetCore().GetCurrentItemID(FID_WRITE_RIGHT), network ? kOff : kOn);
  }
}

TEST(DialogObject, TakesTheAlternateColumnsForAJapaneseModelAbroad) {
  const host::Model model{L"japanese"};
  model.SetKey(L"StringData", nullptr);
  CUIProcMgr manager{nullptr, kReadOnly, SheetKind::kDocument};
  ASSERT_TRUE(manager.Init(nullptr, kNoImageLists, {model.dataFile(), model.folder()}));

  const CPsDlgObj base{manager, PAGEID_BASE};
  EXPECT_EQ(base.GetCtrlID(PAGEID_BASE), 2000);
  EXPECT_EQ(base.GetHelpID(IDC_PAPER_SIZE), 90105);
  EXPECT_EQ(base.GetToolTipID(IDC_PAPER_SIZE), 0);
  EXPECT_EQ(base.GetHelpID(IDC_ZOOM), 0);
  EXPECT_EQ(CPsDlgObj(manager, PAGEID_DOC_FALLBACK).GetCtrlID(1006), 2006);
  EXPECT_EQ(CPsDlgObj(manager, PAGEID_DEV_FALLBACK).GetCtrlID(1007), 1007);

  // A twin takes itself off the register, and not the first of its id.
  EXPECT_EQ(CPsDlgObj(manager, PAGEID_BASE).GetDlgID(), PAGEID_BASE);
  EXPECT_THAT(manager.GetDlgObjList(), ElementsAre(&base));

  manager.GetUICore().GetFunction(FID_PAGE_MERGE_ORDER_2)->SetAttributeInt(attr::kFunctionFlags, kFunctionUnlisted);
  EXPECT_THAT(CollectDlgFunctions(manager, manager.GetIDData().GetIDTable(DLGID_PAGE_MERGE).value(),
                                  [](DlgFunction entry) { return entry.controlId != IDC_MERGE_BORDER; }),
              ElementsAre(DlgFunction{806, 15101}, DlgFunction{807, 15107}));
}

// Not every table of the resource module lists Cancel, and Escape and the close box must always end a dialog.
TEST(DialogObject, EndsWithEscapeWhenItsTableListsNoCancel) {
  const host::Printer printer{host::Model{L"resource"}};
  CUIProcMgr manager{printer.handle(), kReadOnly, SheetKind::kDocument};
  ASSERT_TRUE(manager.Init(nullptr));
  ASSERT_FALSE(manager.GetIDData().GetIDTable(DLGID_PROGRESS));
  const auto dialog = CreateDialogObject(manager, DLGID_PROGRESS, CPsDlgObj::kNoSlot);
  INT_PTR result = 0;
  host::User user{[&] { result = dialog->DoModal(nullptr); }};
  user.Top().Press(VK_ESCAPE);
  user.Finish();
  EXPECT_EQ(result, IDCANCEL);
}

TEST(ImageList, LeavesOutMissingBitmapsAndLetsWhiteThrough) {
  struct OddBitmaps : CUIPageResource {
    UniqueBitmap LoadBitmap(WORD id) override {
      const DWORD whiteAndBlack[] = {0xFFFFFF, 0};
      return UniqueBitmap{id % 2 ? CreateBitmap(2, 1, 1, 32, whiteAndBlack) : nullptr};
    }
  } bitmaps;
  const CImageList list{bitmaps, {2, 1}, 4, 1};
  EXPECT_EQ(ImageList_GetImageCount(list.get()), 2);

  const DWORD blue[] = {0xFF, 0xFF};
  const UniqueDC dc{CreateCompatibleDC(nullptr)};
  const UniqueBitmap canvas{CreateBitmap(2, 1, 1, 32, blue)};
  const ScopedSelect selected{dc.get(), canvas.get()};
  ImageList_Draw(list.get(), 1, dc.get(), 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc.get(), 1, 0), RGB(0, 0, 0));
}

TEST(BidiLibrary, KeepsNoMoreThanTheBufferHolds) {
  CXbapiDll library;
  wchar_t self[MAX_PATH]{};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  ASSERT_TRUE(library.Load(self));
  BYTE buffer[4]{};
  DWORD size = sizeof buffer;
  EXPECT_EQ(library.GetStatus(1, buffer, size), 0);
  EXPECT_EQ(size, sizeof buffer);
  EXPECT_THAT(library.GetLastStatus(), ElementsAre(7, 7, 7, 7));
}

TEST(BidiLibrary, AnswersMinus100ForAMissingExport) {
  CXbapiDll library;
  ASSERT_TRUE(library.Load(L"version.dll"));
  BYTE buffer[4]{};
  DWORD size = sizeof buffer;
  EXPECT_EQ(library.GetStatus(1, buffer, size), -100);
  EXPECT_THAT(library.GetLastStatus(), IsEmpty());
}

TEST(LabelTexts, LoseTheirAcceleratorsAndBlanks) {
  const std::pair<const wchar_t*, const wchar_t*> labels[] = {{L"Paper &Size:", L"Paper Size"},
                                                              {L"Black && &white", L"Black & white"},
                                                              {L"Copies(&C):", L"Copies"},
                                                              {L"&", L""}};
  for (const auto& [label, text] : labels) EXPECT_EQ(CUIMgr::StripMnemonic(label), text);

  const std::pair<std::wstring, const wchar_t*> texts[] = {
      {L"a b \r\n\u3000", L"a b"}, {L"   ", L" "}, {L"a\n", L"a\n"}};
  for (auto [text, trimmed] : texts) {
    TrimTrailingBlanks(text);
    EXPECT_EQ(text, trimmed);
  }
}

}  // namespace
