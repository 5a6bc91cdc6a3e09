// The binding of the paper lists. A paper size is an item of the paper size and, under the same number, of the output
// paper; the binding keeps the two, the user's own papers and the zoom in step.
#pragma once

#include <windows.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/stored_items_edit.h"
#include "printer/capabilities.h"
#include "ui/pages/common/combo_data.h"

namespace UICore {
class CUICore;
}

namespace UserIF {

// Lengths in tenths of a millimetre or hundredths of an inch, converted through whole dots of the model's resolution,
// so that a length converts to what the printer can print. A length that goes there and back may move by one step.
class CConvUnit {
 public:
  explicit CConvUnit(WORD resolution = 0) : wBaseRes{resolution} {}

  long MillimetresToDots(long tenths) const { return Round(tenths * static_cast<double>(wBaseRes) / kTenthsPerInch); }
  long InchesToDots(long hundredths) const { return Round(hundredths * static_cast<double>(wBaseRes) / 100); }
  long MillimetresToInches(long tenths) const;
  long InchesToMillimetres(long hundredths) const;
  // The margin that the printer cannot reach, on each side, in dots.
  long MarginDots() const noexcept;
  // What the printer can reach of a length, in dots.
  long PrintableDots(long tenths) const { return MillimetresToDots(tenths) - 2 * MarginDots(); }

  // Half away from zero, as the printer's own firmware rounds.
  static long Round(double value) { return std::lround(value); }

  WORD wBaseRes;
};

}  // namespace UserIF

namespace UIProc {

// The controls through whose bindings the paper steps reach their settings.
enum PaperControl : size_t {
  kPaperSizeCtrl,
  kOutputPaperCtrl,
  kPaperCtrl2,
  kPaperCtrl3,
  kUserWidthCtrl,
  kUserHeightCtrl,
  kZoomCtrl,
  kZoomByRateCtrl,
  kZoomRateCtrl,
};
using PaperControls = std::array<UINT, 9>;

// The arrays of the three paper lists: the paper size, the output paper of the layout page and that of its dialog.
PaperControls PaperSizeControls(UINT paperSizeId);
PaperControls OutputPaperControls(UINT outputId);

// The user-defined size, and the first number of the papers that the user names.
inline constexpr ItemID kUserDefinedPaper = 256;
inline constexpr ItemID kFirstUserPaper = 1000;

// Width and height, in tenths of a millimetre or hundredths of an inch.
struct PaperLength {
  uint32_t width = 0;
  uint32_t height = 0;

  bool operator==(const PaperLength&) const = default;
};

// How a new paper item is made: from the output paper's user-defined size, or from the paper size's one, noting the
// unit in which it was entered.
enum class PaperItemMode { kOutput, kMillimetres, kInches };

// Registration results: the list holds as many of the user's papers as the model allows, a paper needs a name, and
// no other paper may have it.
enum class RegisterResult { kRegistered, kListFull, kNoName, kNameTaken, kFailed };

// What a change of a paper came to: done, nothing because the paper is no longer stored, or nothing because it failed.
enum class PaperChange { kChanged, kGone, kFailed };

// What an edit of the lists did to the chosen paper. A user's paper that was chosen here and that the store no longer
// holds under its name, deleted by another sheet and its number perhaps given to a new paper, is left as a delete of
// it leaves it: another paper is chosen, which may need an output paper.
struct PaperLeft {
  bool wasCurrent = false;
  bool needsOutputPaper = false;
};

class CUIBasePaperSizeData : public CUINameRegistData, public UserIF::CConvUnit {
 public:
  // Asks the user whether an output paper may be chosen; false cancels the paper.
  using ConfirmCallback = bool (*)(void* argument);

  CUIBasePaperSizeData(CPsDlgObj& page, UINT controlId, const PaperControls* controls);

  bool SetItem(Item& item, Propagation propagation) override;
  bool SetItemByID(ItemID item, Propagation propagation) override;
  bool CheckChange(HWND owner, CheckPhase phase, ItemID item) override;

  // Takes the resolution of the model and finds the next free number for a user's paper.
  void Bind();
  // Chooses a paper with all that goes with it: the output paper or the zoom, the sheet class and the fit scale.
  bool SetPaperWithChecks(HWND owner, ItemID item, ConfirmCallback confirm, void* argument, bool force);
  // The user's papers are changed on both lists as they are stored now, so that what other sheets and programs stored
  // meanwhile stays; the lists of this sheet then show them too. Whatever fails, both lists are as they were, here
  // and in the store, and the selection too. Nothing here asks the user anything. A user's paper is the one that this
  // sheet lists under its number and name: another sheet may have deleted it since and given its number to a new
  // paper, which is then never changed or deleted in its place. A chosen paper that the store no longer holds so is
  // left as a delete of it leaves it, whatever the edit comes to, and reported.
  //
  // Into the paper size and the output paper together, or into neither. A model whose output paper has no
  // user-defined size to copy, or no output paper at all, takes none. The model's limit counts the stored papers.
  RegisterResult RegisterUserPaper(const std::wstring& name, bool millimetres, uint32_t width, uint32_t height,
                                   PaperLeft* left = nullptr);
  // Changes a user's paper, which is then saved, or the user-defined size (whose name stays), which is not. A name
  // that another paper has now fails.
  PaperChange UpdateUserPaper(ItemID item, const std::wstring* name, bool millimetres, uint32_t width, uint32_t height,
                              PaperLeft* left = nullptr);
  // False when a step was refused or the lists could not be saved. A paper that is no longer stored is gone already,
  // and the selection then moves away from it as from a deleted one.
  bool DeleteUserPaper(ItemID item, bool* wasCurrent, bool* needsOutputPaper);
  bool GetPaperRange(PaperLength& minimum, PaperLength& maximum, bool millimetres) const;
  std::unique_ptr<Item> MakePaperItem(UICore::CUICore& core, ItemID item, const std::wstring* name, uint32_t width,
                                      uint32_t height, PaperItemMode mode) const;
  // Sets the zoom rate that fits the paper onto the output paper, within the rate's limits.
  static bool ComputeFitZoom(const Item* paper, const Item* output, Item* zoomRate);

  FunctionID GetPaperFunction() const { return FunctionOf(kPaperSizeCtrl); }
  FunctionID GetOutputFunction() const { return FunctionOf(kOutputPaperCtrl); }
  UINT GetControl(PaperControl control) const noexcept { return controls_[control]; }
  ItemID GetNextUserItemID() const noexcept { return nextUserItem_; }

 protected:
  FunctionID FunctionOf(PaperControl control) const;
  Item* CurrentItemOf(PaperControl control) const;
  // Writes the size and the printable area derived from it.
  void WriteSize(Item& item, uint32_t width, uint32_t height) const;

 private:
  void FindNextUserItemID();
  // The lists that an edit takes: both, or the paper size alone for a model without an output paper.
  std::vector<FunctionID> StoredFunctions();
  size_t CountUserPapers() const;
  bool IsNameTaken(const std::wstring& name, ItemID except) const;
  // The name under which this sheet lists a paper, read before an edit reads the lists afresh.
  std::optional<std::wstring> ListedName(ItemID item) const;
  // The user's papers that are chosen in either list, under the names by which this sheet lists them, noted before an
  // edit reads the lists afresh; and, after it, the steps that leave those that the store no longer holds so. False
  // when those steps were refused: the selection is then as the reading left it.
  struct ChosenPaper {
    FunctionID function;
    ItemID item;
    std::optional<std::wstring> name;
  };
  std::vector<ChosenPaper> NoteChosenPapers() const;
  bool LeaveGonePapers(const std::vector<ChosenPaper>& chosen, PaperLeft* left);
  // Both, whatever the first gave, so that the document holds them in step.
  bool SaveBothLists();
  // The steps that choose another paper instead of a current one that is deleted.
  bool SelectAwayFrom(bool* needsOutputPaper);
  bool SetOutputAndClass(HWND owner, ItemID item, const class SavedSelection& saved);
  bool SelectWithRefusal(HWND owner, FunctionID function, ItemID item);

  PaperControls controls_;
  ItemID nextUserItem_ = kFirstUserPaper + 1;
};

// The binding of the paper-size combo, which also knows the setting of the output paper.
class CUINormalPaperSizeData : public CUIBasePaperSizeData {
 public:
  CUINormalPaperSizeData(CPsDlgObj& page, UINT controlId, const PaperControls* controls);

  FunctionID GetOutputPaperFunction() const noexcept { return outputPaperFunction_; }

 private:
  FunctionID outputPaperFunction_;
};

}  // namespace UIProc
