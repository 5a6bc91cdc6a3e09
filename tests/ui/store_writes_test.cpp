// Every change that a user makes to the lists of the settings store, through the sheets and real clicks: papers,
// favourites, marks, colour modes and the font substitutions. Other sheets and programs write the store too, so each
// change holds the store's lock from its fresh read to its last write; and when another program holds the lock for
// longer than the driver waits, the change stores nothing, the sheet lists what is stored, and the user is told.
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/files.h"
#include "host/ui/sheets.h"
#include "storage/printer_data.h"
#include "tests/support/store_lock.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/device/font_table.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// A sheet of the printer with the dialogs that were opened over it, the uppermost last.
class Scene {
 public:
  explicit Scene(const host::Printer& printer) : printer_{printer} {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() { Close(); }

  const host::Printer& printer() const { return printer_; }
  // A scratch folder for the files that the user exports and imports.
  std::wstring File(std::wstring_view name) const { return folder_ / name; }

  host::DocumentSheet& Document() {
    if (!document_) document_.emplace(printer_);
    return *document_;
  }
  host::DeviceSheet& Device() {
    if (!device_) device_.emplace(printer_);
    return *device_;
  }
  host::User& user() { return document_ ? document_->user() : device_->user(); }

  // The dialog that has opened over the uppermost one, or that the button opens there.
  const host::Dialog& Opened() { return dialogs_.emplace_back(user().Above(Top())); }
  const host::Dialog& Open(int button) { return dialogs_.emplace_back(Top()[button].Open()); }
  // The dialogs as they were opened, the first over the sheet first.
  const host::Dialog& Over(size_t index) const { return dialogs_.at(index); }

  // The uppermost of the dialogs that are still open, or the sheet.
  host::Dialog Top() const {
    const auto open = std::ranges::find_if(dialogs_.rbegin(), dialogs_.rend(), &host::Dialog::Exists);
    if (open != dialogs_.rend()) return *open;
    return document_ ? host::Dialog{*document_} : host::Dialog{*device_};
  }

  // The text of the message box that has opened over the uppermost dialog, answered with OK; nothing when none has.
  std::optional<std::wstring> Message() {
    if (user().Finished()) return std::nullopt;
    const host::Dialog top = user().Top();
    if (top.hwnd() == Top().hwnd()) return std::nullopt;
    std::wstring text = top.Message();
    top.Answer(IDOK);
    return text;
  }

  // Gives up whatever is still open, the uppermost first.
  void Close() {
    for (auto dialog = dialogs_.rbegin(); dialog != dialogs_.rend(); ++dialog) {
      if (dialog->Exists()) dialog->Cancel();
    }
    dialogs_.clear();
    if (!document_ && !device_) return;
    if (!user().Finished()) Top().Cancel();
    if (document_) document_->Finish();
    if (device_) device_->Finish();
    document_.reset();
    device_.reset();
  }

 private:
  const host::Printer& printer_;
  const host::ScratchFolder folder_;
  std::optional<host::DocumentSheet> document_;
  std::optional<host::DeviceSheet> device_;
  std::vector<host::Dialog> dialogs_;
};

// An entry as it is stored: its name, a tab, and what it holds.
using Entries = std::vector<std::wstring>;

Entries NamesOf(const Entries& entries) {
  Entries names;
  for (const std::wstring& entry : entries) names.push_back(entry.substr(0, entry.find(L'\t')));
  return names;
}

// What the driver keeps for the printer and its users: the settings store, and the printer's data.
std::map<std::wstring, Bytes> StoredBytes(const host::Printer& printer) {
  std::map<std::wstring, Bytes> stored;
  const auto folder = GetSpecialFolder(CSIDL_COMMON_APPDATA);
  if (folder) stored[L"store"] = ReadWholeFile(*folder + L"\\VORLAQ\\PRINTER\\VQAUDL01.AUD").value_or(Bytes{});
  DWORD size = 0;
  DWORD count = 0;
  EnumPrinterDataExW(printer.handle(), L"PrinterDriverData", nullptr, 0, &size, &count);
  Bytes values(size);
  if (EnumPrinterDataExW(printer.handle(), L"PrinterDriverData", values.data(), size, &size, &count) == ERROR_SUCCESS) {
    const auto* value = reinterpret_cast<const PRINTER_ENUM_VALUESW*>(values.data());
    for (DWORD index = 0; index < count; ++index, ++value) {
      stored[L"value " + std::wstring{value->pValueName}] = Bytes(value->pData, value->pData + value->cbData);
    }
  }
  return stored;
}

std::vector<std::wstring> ChangedSince(const std::map<std::wstring, Bytes>& before,
                                       const std::map<std::wstring, Bytes>& now) {
  std::vector<std::wstring> changed;
  for (const auto& [name, bytes] : now) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : before) {
    if (!now.contains(name)) changed.push_back(name + L" (gone)");
  }
  return changed;
}

// Papers of the user's own, in the dialog of the user-defined size.

void OpenUserSizes(Scene& scene) {
  scene.Document()[IDC_PAPER_SIZE].Select(L"Custom size...");
  scene.Opened();
}

void TypePaper(Scene& scene, const wchar_t* name, const wchar_t* width = nullptr) {
  OpenUserSizes(scene);
  scene.Top()[IDC_PAPER_NAME].Type(name);
  if (width) scene.Top()[IDC_PAPER_WIDTH_EDIT].Enter(width);
  if (width) scene.Top()[IDC_PAPER_HEIGHT_EDIT].Enter(L"1400");
}

void RegisterPapers(Scene& scene, std::initializer_list<const wchar_t*> names) {
  Scene own{scene.printer()};
  OpenUserSizes(own);
  const host::Dialog dialog = own.Top();
  for (const wchar_t* name : names) {
    dialog[IDC_PAPER_NAME].Type(name);
    dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"900");
    dialog[IDC_PAPER_HEIGHT_EDIT].Enter(L"1400");
    dialog[IDC_PAPER_SAVE].Click();
  }
}

Entries ShownPapers(Scene& scene) {
  Entries papers = scene.Top()[IDC_PAPER_LIST].Items();
  std::erase(papers, L"Custom size");
  return papers;
}

Entries StoredPapers(const host::Printer& printer) {
  Scene scene{printer};
  OpenUserSizes(scene);
  Entries papers;
  for (const std::wstring& name : ShownPapers(scene)) {
    const host::Dialog dialog = scene.Top();
    dialog[IDC_PAPER_NAME].Type(name);
    papers.push_back(name + L'\t' + dialog[IDC_PAPER_WIDTH_EDIT].Text() + L'x' + dialog[IDC_PAPER_HEIGHT_EDIT].Text());
  }
  return papers;
}

// Favourites, each with the copies that it sets.

Entries ShownFavorites(Scene& scene) {
  Entries favorites = scene.Document()[IDC_FAVORITE_LIST].Items();
  std::erase_if(favorites, [](const std::wstring& item) {
    return item == L"Standard" || item == L"Changed settings" || item == L"Two-sided" || item == L"Save paper" ||
           item == L"Booklet" || item == L"Draft" || item == L"Photo";
  });
  return favorites;
}

void OpenFavoriteSave(Scene& scene, const wchar_t* name, const wchar_t* copies) {
  scene.Document()[IDC_COPIES_EDIT].Enter(copies);
  scene.Open(IDC_FAVORITE_SAVE_DIALOG)[IDC_FAVORITE_NAME].Type(name);
}

void SaveFavorites(Scene& scene, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> favorites) {
  Scene own{scene.printer()};
  for (const auto& [name, copies] : favorites) {
    OpenFavoriteSave(own, name, copies);
    own.Top()[IDC_FAVORITE_SAVE].Click();
    own.Top().Cancel();
  }
}

void ChooseFavorite(Scene& scene, const wchar_t* name) { scene.Document()[IDC_FAVORITE_LIST].Select(name); }

void ChooseFile(const host::Dialog& files, const std::wstring& path) {
  HWND box = GetDlgItem(files.hwnd(), cmb13);
  if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr)) box = edit;
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  files.Answer(IDOK);
}

Entries StoredFavorites(const host::Printer& printer) {
  Scene scene{printer};
  Entries favorites;
  for (const std::wstring& name : ShownFavorites(scene)) {
    scene.Document()[IDC_FAVORITE_LIST].Select(name);
    favorites.push_back(name + L'\t' + scene.Document()[IDC_COPIES_EDIT].Text());
  }
  return favorites;
}

// Stamps and tint blocks of the user's own, each with its text, in the security dialog.
struct MarkKind {
  int add, selector, settings, name, text, remove;
  // The model's own marks.
  std::vector<std::wstring> builtIn;
};

const MarkKind kStamps{.add = IDC_STAMP_ADD,
                       .selector = IDC_STAMP,
                       .settings = IDC_STAMP_SETTINGS,
                       .name = IDC_STAMP_NAME,
                       .text = IDC_STAMP_TEXT,
                       .remove = IDC_STAMP_DELETE,
                       .builtIn = {L"None", L"Confidential", L"Draft", L"Copy", L"Internal use"}};
const MarkKind kTintBlocks{.add = IDC_TINT_ADD,
                           .selector = IDC_TINT_BLOCK,
                           .settings = IDC_TINT_SETTINGS,
                           .name = IDC_TINT_NAME,
                           .text = IDC_TINT_TEXT,
                           .remove = IDC_TINT_DELETE,
                           .builtIn = {L"None", L"Copy", L"Void"}};

Entries ShownMarks(const Scene& scene, const MarkKind& kind) {
  Entries marks = scene.Over(0)[kind.selector].Items();
  std::erase_if(marks, [&](const std::wstring& mark) { return std::ranges::count(kind.builtIn, mark) > 0; });
  return marks;
}

void OpenMarkDesigner(Scene& scene, const MarkKind& kind, const wchar_t* name) {
  scene.Document();
  scene.Open(IDC_SECURITY);
  const host::Dialog& designer = scene.Open(kind.add);
  designer[kind.name].Enter(name);
  designer[kind.text].Enter(std::wstring{name} + L" TEXT");
}

void RegisterMarks(const Scene& scene, const MarkKind& kind, std::initializer_list<const wchar_t*> names) {
  Scene own{scene.printer()};
  own.Document();
  const host::Dialog security = own.Open(IDC_SECURITY);
  for (const wchar_t* name : names) {
    const host::Dialog designer = security[kind.add].Open();
    designer[kind.name].Enter(name);
    designer[kind.text].Enter(std::wstring{name} + L" TEXT");
    designer.Ok();
  }
}

void OpenMarkEditor(Scene& scene, const MarkKind& kind, const wchar_t* name) {
  scene.Document();
  scene.Open(IDC_SECURITY)[kind.selector].Select(name);
  scene.Open(kind.settings);
}

Entries StoredMarks(const host::Printer& printer, const MarkKind& kind) {
  Scene scene{printer};
  scene.Document();
  const host::Dialog security = scene.Open(IDC_SECURITY);
  Entries marks;
  for (const std::wstring& name : ShownMarks(scene, kind)) {
    security[kind.selector].Select(name);
    const host::Dialog editor = security[kind.settings].Open();
    marks.push_back(name + L'\t' + editor[kind.text].Text());
    editor.Cancel();
  }
  return marks;
}

// Colour modes of the user's own, each with the cyan of its colour settings.

void SetCyan(Scene& scene, int cyan) {
  host::DocumentSheet& sheet = scene.Document();
  sheet[IDC_QUALITY_MANUAL].Click();
  const host::Dialog colours = sheet[IDC_EXT_SETTINGS].Open();
  colours[IDC_CYAN].Slide(cyan);
  colours.Ok();
}

void OpenModes(Scene& scene) {
  scene.Document()[IDC_QUALITY_MANUAL].Click();
  scene.Open(IDC_SAVE_DELETE);
}

void SaveModes(const Scene& scene, std::initializer_list<std::pair<const wchar_t*, int>> modes) {
  Scene own{scene.printer()};
  for (const auto& [name, cyan] : modes) {
    SetCyan(own, cyan);
    OpenModes(own);
    own.Top()[IDC_USER_SETTING_NAME].Type(name);
    own.Top()[IDC_USER_SETTING_SAVE].Click();
  }
}

Entries ShownModes(const Scene& scene) { return scene.Top()[IDC_USER_SETTING_LIST].Items(); }

Entries StoredModes(const host::Printer& printer) {
  Scene scene{printer};
  OpenModes(scene);
  const Entries names = ShownModes(scene);
  scene.Top().Cancel();
  Entries modes;
  host::DocumentSheet& sheet = scene.Document();
  for (const std::wstring& name : names) {
    sheet[IDC_MANUAL_SETTING].Select(name);
    const host::Dialog colours = sheet[IDC_EXT_SETTINGS].Open();
    modes.push_back(name + L'\t' + colours[IDC_CYAN_EDIT].Text());
    colours.Cancel();
  }
  return modes;
}

// The font substitutions, as the printer's data holds them.

Entries StoredFonts(const host::Printer& printer) {
  Entries fonts;
  for (const UIProc::FontSubstEntry& entry : UIProc::ReadFontSubstTable(printer.handle())) {
    fonts.push_back(std::wstring{entry.face} + L'\t' + entry.substitute);
  }
  return fonts;
}

void StoreFont(const Scene& scene, std::wstring_view face, std::wstring_view substitute) {
  UIProc::FontSubstEntry entry{};
  std::ranges::copy(face, entry.face);
  std::ranges::copy(substitute, entry.substitute);
  const auto count = DWORD{1};
  WritePrinterData(scene.printer().handle(), UIProc::kFontSubstCountValue, BytesOf(count), REG_DWORD);
  WritePrinterData(scene.printer().handle(), UIProc::kFontSubstTableValue,
                   {reinterpret_cast<const BYTE*>(&entry), sizeof entry});
}

void ChooseSubstitute(Scene& scene, std::wstring_view face, const wchar_t* substitute) {
  host::DeviceSheet& sheet = scene.Device();
  const host::Control list = sheet[IDC_FONT_TABLE];
  const auto rows = list.Items();
  const auto row = std::ranges::find_if(rows, [&](const std::wstring& text) { return text.starts_with(face); });
  ASSERT_NE(row, rows.end()) << "no row of the face";
  list.Select(static_cast<int>(row - rows.begin()));
  sheet[IDC_PRINTER_FONT].Select(substitute);
}

// One change that a user makes to what is stored, and what it stores.
struct StoreWrite {
  const char* name;
  // What is stored before, by sheets of their own.
  std::function<void(Scene&)> before;
  // Brings the sheet to the change.
  std::function<void(Scene&)> reach;
  // The one action that makes the change, with the answer to the question that it asks first.
  std::function<void(Scene&)> act;
  // The entries as the sheet lists them; none for the font page, which keeps the user's choices for another OK.
  std::function<Entries(Scene&)> shown;
  // The entries as they are stored, read back afresh.
  std::function<Entries(const host::Printer&)> stored;
  Entries storedBefore;
  Entries storedAfter;
  // What the user is told when the change cannot be stored.
  const wchar_t* notSaved;
  // For a change that other work of the same action precedes: the printer data values that it reads and writes.
  std::vector<std::wstring> values;
};

void PrintTo(const StoreWrite& write, std::ostream* out) { *out << write.name; }

class StoreWrites : public testing::TestWithParam<StoreWrite> {
 protected:
  host::Printer printer_;
};

TEST_P(StoreWrites, HoldTheLockFromTheFreshReadToTheLastWrite) {
  const StoreWrite& write = GetParam();
  Scene scene{printer_};
  if (write.before) write.before(scene);
  ASSERT_THAT(write.stored(printer_), ElementsAreArray(write.storedBefore));
  write.reach(scene);
  {
    const StoreLockWatch watch{printer_.driver().module(), write.values};
    write.act(scene);
    EXPECT_TRUE(write.values.empty() ? watch.HeldFromTheFirstTakingToTheLastWrite()
                                     : watch.HeldFromTheFreshReadToTheLastWrite());
  }
  scene.Close();
  EXPECT_THAT(write.stored(printer_), ElementsAreArray(write.storedAfter));
}

TEST_P(StoreWrites, StoreNothingWhileAnotherProgramHoldsTheLockAndSaySo) {
  const StoreWrite& write = GetParam();
  Scene scene{printer_};
  if (write.before) write.before(scene);
  write.reach(scene);
  const auto stored = StoredBytes(printer_);
  {
    const StoreLockHeldElsewhere busy{printer_.driver().module()};
    write.act(scene);
    EXPECT_GT(busy.Refusals(), 0) << "the change went for the lock";
    EXPECT_EQ(scene.Message(), std::wstring{write.notSaved}) << "the user is told";
    if (write.shown) {
      EXPECT_THAT(write.shown(scene), ElementsAreArray(NamesOf(write.storedBefore)))
          << "the sheet lists what is stored";
    }
    // Also once the user has read the message, which a change that goes on regardless would wait for.
    EXPECT_THAT(busy.Written(), IsEmpty());
  }
  EXPECT_THAT(ChangedSince(stored, StoredBytes(printer_)), IsEmpty());
  scene.Close();
  EXPECT_THAT(write.stored(printer_), ElementsAreArray(write.storedBefore));
}

constexpr auto kPapersNotSaved = L"The paper sizes could not be saved.";
constexpr auto kFavoritesNotSaved = L"The favourites could not be saved. They are as they were.";
constexpr auto kStampsNotSaved = L"The stamps could not be saved. They are as they were.";
constexpr auto kTintBlocksNotSaved = L"The tint blocks could not be saved. They are as they were.";
constexpr auto kModesNotSaved = L"The modes could not be saved. They are as they were.";
constexpr auto kFontsNotSaved = L"The font substitutions could not be saved.";

void ClickAndAgree(Scene& scene, int button) {
  const host::Dialog top = scene.Top();
  top[button].Click();
  scene.user().AnswerMessage(top, IDYES);
}

// Each kind of mark has the same changes.
StoreWrite RegisterMark(const char* name, const MarkKind& kind, const wchar_t* notSaved) {
  return {.name = name,
          .before = [&kind](Scene& scene) { RegisterMarks(scene, kind, {L"Old"}); },
          .reach = [&kind](Scene& scene) { OpenMarkDesigner(scene, kind, L"Seal"); },
          .act = [](Scene& scene) { scene.Top()[IDOK].Click(); },
          .shown = [&kind](Scene& scene) { return ShownMarks(scene, kind); },
          .stored = [&kind](const host::Printer& printer) { return StoredMarks(printer, kind); },
          .storedBefore = {L"Old\tOld TEXT"},
          .storedAfter = {L"Old\tOld TEXT", L"Seal\tSeal TEXT"},
          .notSaved = notSaved};
}

StoreWrite DeleteMark(const char* name, const MarkKind& kind, const wchar_t* notSaved) {
  return {.name = name,
          .before =
              [&kind](Scene& scene) {
                RegisterMarks(scene, kind, {L"Old", L"Seal"});
              },
          .reach = [&kind](Scene& scene) { OpenMarkEditor(scene, kind, L"Old"); },
          .act = [&kind](Scene& scene) { ClickAndAgree(scene, kind.remove); },
          .shown = [&kind](Scene& scene) { return ShownMarks(scene, kind); },
          .stored = [&kind](const host::Printer& printer) { return StoredMarks(printer, kind); },
          .storedBefore = {L"Old\tOld TEXT", L"Seal\tSeal TEXT"},
          .storedAfter = {L"Seal\tSeal TEXT"},
          .notSaved = notSaved};
}

INSTANTIATE_TEST_SUITE_P(
    , StoreWrites,
    testing::Values(
        StoreWrite{.name = "PaperRegistered",
                   .before = [](Scene& scene) { RegisterPapers(scene, {L"Card"}); },
                   .reach = [](Scene& scene) { TypePaper(scene, L"Slip", L"1000"); },
                   .act = [](Scene& scene) { scene.Top()[IDC_PAPER_SAVE].Click(); },
                   .shown = ShownPapers,
                   .stored = StoredPapers,
                   .storedBefore = {L"Card\t900x1400"},
                   .storedAfter = {L"Card\t900x1400", L"Slip\t1000x1400"},
                   .notSaved = kPapersNotSaved},
        StoreWrite{.name = "PaperChanged",
                   .before = [](Scene& scene) { RegisterPapers(scene, {L"Card"}); },
                   .reach = [](Scene& scene) { TypePaper(scene, L"Card", L"1100"); },
                   .act = [](Scene& scene) { ClickAndAgree(scene, IDC_PAPER_SAVE); },
                   .shown = ShownPapers,
                   .stored = StoredPapers,
                   .storedBefore = {L"Card\t900x1400"},
                   .storedAfter = {L"Card\t1100x1400"},
                   .notSaved = kPapersNotSaved},
        StoreWrite{.name = "PaperDeleted",
                   .before =
                       [](Scene& scene) {
                         RegisterPapers(scene, {L"Card", L"Slip"});
                       },
                   .reach = [](Scene& scene) { TypePaper(scene, L"Card"); },
                   .act = [](Scene& scene) { ClickAndAgree(scene, IDC_PAPER_DELETE); },
                   .shown = ShownPapers,
                   .stored = StoredPapers,
                   .storedBefore = {L"Card\t900x1400", L"Slip\t900x1400"},
                   .storedAfter = {L"Slip\t900x1400"},
                   .notSaved = kPapersNotSaved},
        StoreWrite{.name = "FavouriteSaved",
                   .before =
                       [](Scene& scene) {
                         SaveFavorites(scene, {{L"Old", L"2"}});
                       },
                   .reach = [](Scene& scene) { OpenFavoriteSave(scene, L"Report", L"3"); },
                   .act = [](Scene& scene) { scene.Top()[IDC_FAVORITE_SAVE].Click(); },
                   .shown = ShownFavorites,
                   .stored = StoredFavorites,
                   .storedBefore = {L"Old\t2"},
                   .storedAfter = {L"Report\t3", L"Old\t2"},
                   .notSaved = kFavoritesNotSaved},
        // Once the file is chosen, the sheet reads the driver's name under a lock of its own, to pass over another
        // driver's favourite before it asks about a name that is taken: the change begins with the answer.
        StoreWrite{.name = "FavouriteImported",
                   .before =
                       [](Scene& scene) {
                         SaveFavorites(scene, {{L"Old", L"2"}, {L"Carried", L"5"}});
                         Scene own{scene.printer()};
                         ChooseFavorite(own, L"Carried");
                         ChooseFile(own.Open(IDC_FAVORITE_EXPORT), scene.File(L"carried.vqc"));
                       },
                   .reach =
                       [](Scene& scene) {
                         scene.Document();
                         ChooseFile(scene.Open(IDC_FAVORITE_IMPORT), scene.File(L"carried.vqc"));
                         scene.Opened();
                       },
                   .act = [](Scene& scene) { scene.Top().Answer(IDYES); },
                   .shown = ShownFavorites,
                   .stored = StoredFavorites,
                   .storedBefore = {L"Carried\t5", L"Old\t2"},
                   .storedAfter = {L"(1) - Carried\t5", L"Carried\t5", L"Old\t2"},
                   .notSaved = kFavoritesNotSaved},
        StoreWrite{.name = "FavouriteDeleted",
                   .before =
                       [](Scene& scene) {
                         SaveFavorites(scene, {{L"Old", L"2"}, {L"Report", L"3"}});
                       },
                   .reach = [](Scene& scene) { ChooseFavorite(scene, L"Old"); },
                   .act = [](Scene& scene) { ClickAndAgree(scene, IDC_FAVORITE_DELETE); },
                   .shown = ShownFavorites,
                   .stored = StoredFavorites,
                   .storedBefore = {L"Report\t3", L"Old\t2"},
                   .storedAfter = {L"Report\t3"},
                   .notSaved = kFavoritesNotSaved},
        StoreWrite{.name = "FavouriteMoved",
                   .before =
                       [](Scene& scene) {
                         SaveFavorites(scene, {{L"Old", L"2"}, {L"Report", L"3"}});
                       },
                   .reach = [](Scene& scene) { ChooseFavorite(scene, L"Old"); },
                   .act = [](Scene& scene) { scene.Top()[IDC_FAVORITE_TOP].Click(); },
                   .shown = ShownFavorites,
                   .stored = StoredFavorites,
                   .storedBefore = {L"Report\t3", L"Old\t2"},
                   .storedAfter = {L"Old\t2", L"Report\t3"},
                   .notSaved = kFavoritesNotSaved},
        RegisterMark("StampRegistered", kStamps, kStampsNotSaved), DeleteMark("StampDeleted", kStamps, kStampsNotSaved),
        RegisterMark("TintBlockRegistered", kTintBlocks, kTintBlocksNotSaved),
        DeleteMark("TintBlockDeleted", kTintBlocks, kTintBlocksNotSaved),
        StoreWrite{.name = "ColourModeSaved",
                   .before =
                       [](Scene& scene) {
                         SaveModes(scene, {{L"Old", 5}});
                       },
                   .reach =
                       [](Scene& scene) {
                         SetCyan(scene, 10);
                         OpenModes(scene);
                         scene.Top()[IDC_USER_SETTING_NAME].Type(L"Mine");
                       },
                   .act = [](Scene& scene) { scene.Top()[IDC_USER_SETTING_SAVE].Click(); },
                   .shown = ShownModes,
                   .stored = StoredModes,
                   .storedBefore = {L"Old\t5"},
                   .storedAfter = {L"Old\t5", L"Mine\t10"},
                   .notSaved = kModesNotSaved},
        StoreWrite{.name = "ColourModeDeleted",
                   .before =
                       [](Scene& scene) {
                         SaveModes(scene, {{L"Old", 5}, {L"Mine", 10}});
                       },
                   .reach =
                       [](Scene& scene) {
                         OpenModes(scene);
                         scene.Top()[IDC_USER_SETTING_LIST].Select(L"Old");
                       },
                   .act = [](Scene& scene) { ClickAndAgree(scene, IDC_USER_SETTING_DELETE); },
                   .shown = ShownModes,
                   .stored = StoredModes,
                   .storedBefore = {L"Old\t5", L"Mine\t10"},
                   .storedAfter = {L"Mine\t10"},
                   .notSaved = kModesNotSaved},
        // The other pages of the sheet take the lock on OK too, each for work of its own, before the font page.
        StoreWrite{.name = "FontsApplied",
                   .before = [](Scene& scene) { StoreFont(scene, L"Face Of Another Computer", L"VQ Sans"); },
                   .reach = [](Scene& scene) { ChooseSubstitute(scene, L"Tahoma\t", L"VQ Serif"); },
                   .act = [](Scene& scene) { scene.Device().Ok(); },
                   .stored = StoredFonts,
                   .storedBefore = {L"Face Of Another Computer\tVQ Sans"},
                   .storedAfter = {L"Symbol\tVQ Symbol", L"Tahoma\tVQ Serif", L"Face Of Another Computer\tVQ Sans"},
                   .notSaved = kFontsNotSaved,
                   .values = {UIProc::kFontSubstCountValue, UIProc::kFontSubstTableValue}}),
    [](const testing::TestParamInfo<StoreWrite>& each) { return std::string{each.param.name}; });

}  // namespace
