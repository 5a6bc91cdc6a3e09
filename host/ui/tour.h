// Finds every page and dialog of a sheet as a curious user would: by working each control and clicking each button.
#pragma once

#include <functional>

#include "host/ui/user.h"

namespace host {

struct TourStop {
  // The sheet, open at a new page, or a new dialog or message box.
  Dialog window;
  // The title of the page or dialog.
  std::wstring title;
  // The control that led here; 0 for a page.
  int opener;
  bool isMessage;
  // A dialog or message that has appeared before, which the tour does not work again.
  bool seenBefore = false;
};

// Calls `visit` for each page, dialog and message whenever it appears; it works each of them only the first time.
// Dialogs are left with Cancel and questions are answered with Yes. The sheet stays open, with many of its settings
// changed.
// `clicked` hears of each button just before the tour clicks it.
void TakeTour(User& user, const Dialog& sheet, const std::function<void(const TourStop&)>& visit,
              const std::function<void(const Control&)>& clicked = {});

// Wine's own file dialog keeps registry keys, a thread and the folder that it showed each time it opens. While this is
// set, the tour passes over the controls that have opened a file or folder dialog before, so that a count of what the
// process holds sees only the driver's.
void PassOverFileDialogs(bool pass);

}  // namespace host
