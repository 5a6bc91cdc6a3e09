#include "host/ui/tour.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <set>

#include "base/text.h"

namespace host {
namespace {

constexpr int kDefaultButton = 10004;
constexpr int kMessageText = 0xFFFF;
constexpr int kFileNameBox = 0x47C;  // Of the system's file dialogs.
constexpr int kFolderTree = 0x3741;  // Of its folder dialog.
constexpr int kMostItems = 12;
// The buttons that print: a status sheet, as a raw job or through the driver's device context, and the setting
// information. Under Wine such a job can wait for a print processor for ever, and the device context is Wine's own
// PostScript one, so the tour leaves them alone; the tests of those sheets print them with the processor in place.
constexpr std::array kPrintButtons{10406, 10419, 10420, 10421, 17701};

// The controls that have brought up one of the system's file or folder dialogs, and whether the tour passes over them.
std::set<int> fileDialogOpeners;
bool passOverFileDialogs = false;

enum class Kind { kButton, kCheckBox, kRadio, kList, kEdit, kSlider, kSpin, kOther };

Kind KindOf(const Control& control) {
  const std::wstring name = control.ClassName();
  const LONG style = GetWindowLongW(control.hwnd(), GWL_STYLE);
  if (EqualsNoCase(name, WC_COMBOBOXW) || EqualsNoCase(name, WC_LISTBOXW)) return Kind::kList;
  if (EqualsNoCase(name, WC_EDITW)) return style & ES_READONLY ? Kind::kOther : Kind::kEdit;
  if (EqualsNoCase(name, TRACKBAR_CLASSW)) return Kind::kSlider;
  if (EqualsNoCase(name, UPDOWN_CLASSW)) return Kind::kSpin;
  if (!EqualsNoCase(name, WC_BUTTONW)) return Kind::kOther;
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      return Kind::kCheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return Kind::kRadio;
    case BS_GROUPBOX:
      return Kind::kOther;
    default:
      return Kind::kButton;
  }
}

class Tour {
 public:
  Tour(User& user, const std::function<void(const TourStop&)>& visit,
       const std::function<void(const Control&)>& clicked)
      : user_{user}, visit_{visit}, clicked_{clicked} {}

  void Explore(const Dialog& dialog) {
    std::set<int> clicked{IDOK, IDCANCEL, IDHELP, kDefaultButton};
    clicked.insert(kPrintButtons.begin(), kPrintButtons.end());
    ClickNewButtons(dialog, clicked);
    // One choice can grey another and two may be needed to enable a third, so the first round takes each choice back
    // and the second lets them add up.
    for (const bool takeBack : {true, false}) {
      for (const Control& control : dialog.Controls()) Work(dialog, control, takeBack, clicked);
    }
    if (dialog.Exists() && dialog.Has(kDefaultButton)) Use(dialog, dialog[kDefaultButton], &Control::Click);
  }

 private:
  // Does something with a control if a user could, and deals with whatever opens.
  void Use(const Dialog& dialog, const Control& control, const std::function<void(const Control&)>& action) {
    if (!control.Usable() || (passOverFileDialogs && fileDialogOpeners.contains(control.id()))) return;
    const int id = control.id();
    const size_t open = user_.OpenDialogs();
    action(control);
    while (user_.OpenDialogs() > open) Handle(user_.Above(dialog), id);
  }

  void Handle(const Dialog& opened, int opener) {
    if (opened.Has(kFileNameBox) || opened.Has(kFolderTree)) {
      fileDialogOpeners.insert(opener);
      return opened.Cancel();
    }
    const bool isMessage = opened.Has(IDABORT) && opened.Has(kMessageText);
    std::wstring identity = isMessage ? opened.Message() : opened.Text();
    for (const Control& control : opened.Controls()) identity += std::to_wstring(control.id());
    const bool seenBefore = !seen_.insert(identity).second;
    visit_({opened, opened.Text(), opener, isMessage, seenBefore});
    if (!seenBefore && !isMessage) Explore(opened);
    Leave(opened, isMessage);
  }

  void Leave(const Dialog& dialog, bool isMessage) {
    const auto ways = isMessage ? std::array{IDYES, IDOK, IDCANCEL} : std::array{IDCANCEL, IDYES, IDOK};
    for (const int way : ways) {
      if (dialog.Exists() && dialog.Has(way)) Use(dialog, dialog[way], &Control::Click);
    }
    Require(!dialog.Exists(), L"there is no way out of " + (dialog.Exists() ? dialog.Text() : std::wstring{}));
  }

  void ClickNewButtons(const Dialog& dialog, std::set<int>& clicked) {
    for (const Control& control : dialog.Controls()) {
      if (control.Usable() && KindOf(control) == Kind::kButton && clicked.insert(control.id()).second) {
        if (clicked_) clicked_(control);
        Use(dialog, control, &Control::Click);
      }
    }
  }

  void Work(const Dialog& dialog, const Control& control, bool takeBack, std::set<int>& clicked) {
    if (!control.Usable()) return;
    const auto use = [&](const std::function<void(const Control&)>& action) {
      Use(dialog, control, action);
      ClickNewButtons(dialog, clicked);
    };
    switch (KindOf(control)) {
      case Kind::kCheckBox:
        if (takeBack || !control.Checked()) use(&Control::Click);
        if (takeBack) use(&Control::Click);
        break;
      case Kind::kRadio:
        use(&Control::Click);
        break;
      case Kind::kList:
        TryItems(control, takeBack, use);
        break;
      case Kind::kEdit:
        use([](const Control& edit) { edit.Enter(L"25"); });
        break;
      case Kind::kSlider:
        use([&](const Control& bar) {
          bar.Slide(static_cast<int>(bar.Send(takeBack ? TBM_GETRANGEMIN : TBM_GETRANGEMAX)));
        });
        break;
      case Kind::kSpin:
        use([&](const Control& spin) { spin.Spin(takeBack); });
        break;
      default:
        break;
    }
  }

  static void TryItems(const Control& list, bool takeBack, const auto& use) {
    // A choice can change the list itself.
    const auto select = [&](int index) {
      if (!list.Usable() || index < 0 || index >= std::ssize(list.Items())) return;
      // A list that only shows something cannot be chosen from, and one of several choices switches its entries on
      // and off.
      const bool listBox = EqualsNoCase(list.ClassName(), WC_LISTBOXW);
      const LONG style = GetWindowLongW(list.hwnd(), GWL_STYLE);
      if (listBox && (style & LBS_NOSEL)) return;
      const bool several = listBox && (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
      use([=](const Control& same) { several ? same.ClickEntry(index) : same.Select(index); });
    };
    const int original = list.Selection();
    const int last = static_cast<int>(list.Items().size()) - 1;
    for (int index = 0; takeBack && index < std::min(last, kMostItems); ++index) select(index);
    select(last);
    if (takeBack) select(original);
  }

  User& user_;
  const std::function<void(const TourStop&)>& visit_;
  const std::function<void(const Control&)>& clicked_;
  std::set<std::wstring> seen_;
};

}  // namespace

void PassOverFileDialogs(bool pass) { passOverFileDialogs = pass; }

void TakeTour(User& user, const Dialog& sheet, const std::function<void(const TourStop&)>& visit,
              const std::function<void(const Control&)>& clicked) {
  const auto titles = sheet.PageTitles();
  for (int page = 0; page < std::ssize(titles); ++page) {
    sheet.ShowPage(page);
    visit({sheet, titles[page], 0, false});
  }
  Tour tour{user, visit, clicked};
  for (int page = 0; page < std::ssize(titles); ++page) {
    sheet.ShowPage(page);
    tour.Explore(sheet);
  }
}

}  // namespace host
