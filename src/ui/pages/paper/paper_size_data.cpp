#include "ui/pages/paper/paper_size_data.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "printer/capabilities.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/saved_selection.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UserIF {

long CConvUnit::MillimetresToInches(long tenths) const {
  if (wBaseRes == 0) return 0;
  return Round(MillimetresToDots(tenths) * 100.0 / wBaseRes);
}

long CConvUnit::InchesToMillimetres(long hundredths) const {
  if (wBaseRes == 0) return 0;
  return Round(InchesToDots(hundredths) * static_cast<double>(kTenthsPerInch) / wBaseRes);
}

long CConvUnit::MarginDots() const noexcept {
  switch (wBaseRes) {
    case 600:
      return 120;
    case 1200:
      return 240;
    default:
      return 60;
  }
}

}  // namespace UserIF

namespace UIProc {
namespace {

constexpr uint32_t kNeedsOutputPaper = 0x1;

PaperControls MakeControls(UINT paperSize, UINT output) {
  return {paperSize,        output,   IDC_USE_SYSTEM_FORMS, IDC_RESOLUTION, IDC_PAPER_WIDTH,
          IDC_PAPER_HEIGHT, IDC_ZOOM, IDC_ZOOM_BY_RATE,     IDC_ZOOM_RATE};
}

}  // namespace

PaperControls PaperSizeControls(UINT paperSizeId) { return MakeControls(paperSizeId, IDC_OUTPUT_SIZE); }
PaperControls OutputPaperControls(UINT outputId) { return MakeControls(IDC_PAPER_SIZE, outputId); }

CUIBasePaperSizeData::CUIBasePaperSizeData(CPsDlgObj& page, UINT controlId, const PaperControls* controls)
    : CUINameRegistData{page, controlId} {
  if (!controls) throw E_FAIL;
  controls_ = *controls;
  Bind();
}

void CUIBasePaperSizeData::Bind() {
  wBaseRes = page_.GetManager().LogPrinter().wBaseRes;
  FindNextUserItemID();
}

// An ItemID that either list uses is taken, so that a paper that an older registration left in one list alone is
// never overwritten.
void CUIBasePaperSizeData::FindNextUserItemID() {
  std::set<ItemID> used;
  for (const FunctionID function : {GetPaperFunction(), GetOutputFunction()}) {
    for (const Item* item : core_.GetItemList(function)) {
      if (const auto id = item->GetID(); id && *id >= kFirstUserPaper) used.insert(*id);
    }
  }
  nextUserItem_ = kFirstUserPaper + 1;
  while (used.contains(nextUserItem_)) ++nextUserItem_;
}

std::vector<FunctionID> CUIBasePaperSizeData::StoredFunctions() {
  std::vector<FunctionID> functions{GetPaperFunction()};
  if (core_.HasFunction(GetOutputFunction())) functions.push_back(GetOutputFunction());
  return functions;
}

size_t CUIBasePaperSizeData::CountUserPapers() const {
  return static_cast<size_t>(std::ranges::count_if(core_.GetItemList(GetPaperFunction()), [](const Item* item) {
    return item->GetID().value_or(0) >= kFirstUserPaper;
  }));
}

bool CUIBasePaperSizeData::IsNameTaken(const std::wstring& name, ItemID except) const {
  return std::ranges::any_of(GetItemList(),
                             [&](const Item* item) { return item->GetID() != except && GetItemText(*item) == name; });
}

std::optional<std::wstring> CUIBasePaperSizeData::ListedName(ItemID item) const {
  const Item* paper = core_.GetItem(GetPaperFunction(), item);
  return paper ? paper->GetItemName() : std::nullopt;
}

std::vector<CUIBasePaperSizeData::ChosenPaper> CUIBasePaperSizeData::NoteChosenPapers() const {
  std::vector<ChosenPaper> chosen;
  for (const FunctionID function : {GetPaperFunction(), GetOutputFunction()}) {
    const Item* current = core_.GetCurrentItem(function);
    const auto id = current ? current->GetID() : std::nullopt;
    if (id && *id >= kFirstUserPaper) chosen.push_back({function, *id, current->GetItemName()});
  }
  return chosen;
}

// The reading keeps the selection on the number, whatever the store holds under it now: left so, the job would print
// on another sheet's new paper, or on whatever the list fell back to without the steps that go with a paper.
bool CUIBasePaperSizeData::LeaveGonePapers(const std::vector<ChosenPaper>& chosen, PaperLeft* left) {
  const bool gone = std::ranges::any_of(chosen, [&](const ChosenPaper& paper) {
    const Item* stored = core_.GetItem(paper.function, paper.item);
    return !stored || !paper.name || stored->GetItemName() != paper.name;
  });
  if (!gone) return true;
  const SavedSelection saved{core_, kTrialSlot};
  bool needsOutputPaper = false;
  if (!SelectAwayFrom(&needsOutputPaper)) {
    saved.Restore();
    return false;
  }
  if (left) *left = {.wasCurrent = true, .needsOutputPaper = needsOutputPaper};
  return true;
}

FunctionID CUIBasePaperSizeData::FunctionOf(PaperControl control) const {
  return GetCtrlFunction(page_, controls_[control]);
}

CUIData::Item* CUIBasePaperSizeData::CurrentItemOf(PaperControl control) const {
  return GetCtrlItem(page_, controls_[control]);
}

void CUIBasePaperSizeData::WriteSize(Item& item, uint32_t width, uint32_t height) const {
  item.SetAttributeInt(attr::kPaperWidth, width);
  item.SetAttributeInt(attr::kPaperHeight, height);
  item.SetAttributeInt(attr::kPrintableWidth, static_cast<uint32_t>(PrintableDots(width)));
  item.SetAttributeInt(attr::kPrintableHeight, static_cast<uint32_t>(PrintableDots(height)));
}

std::unique_ptr<CUIData::Item> CUIBasePaperSizeData::MakePaperItem(UICore::CUICore& core, ItemID item,
                                                                   const std::wstring* name, uint32_t width,
                                                                   uint32_t height, PaperItemMode mode) const {
  const FunctionID source = mode == PaperItemMode::kOutput ? FID_OUTPUT_PAPER_SIZE : FID_PAPER_SIZE;
  const Item* templateItem = core.GetItem(source, kUserDefinedPaper);
  if (!templateItem) return nullptr;

  auto paper = Item::CopyOf(*templateItem);
  paper->SetAttributeInt(attr::kId, item);
  paper->SetAttributeInt(attr::kStringId, 0);
  if (name) paper->SetItemName(*name);
  paper->SetAttribute(attr::kHidden, token::kUnmarked);
  WriteSize(*paper, width, height);
  paper->SetAttributeInt(attr::kPrintableLeft, 0);
  paper->SetAttributeInt(attr::kPrintableTop, 0);
  if (mode != PaperItemMode::kOutput) paper->SetAttributeInt(attr::kUnit, mode == PaperItemMode::kMillimetres);
  paper->SetAttribute(attr::kPaperFlags, L"0x0");
  return paper;
}

// A user's paper is an item of both lists or of neither: each is in place before either list is saved, and a failed
// save takes both out again.
RegisterResult CUIBasePaperSizeData::RegisterUserPaper(const std::wstring& name, bool millimetres, uint32_t width,
                                                       uint32_t height, PaperLeft* left) {
  const FunctionID paperFunction = GetPaperFunction();
  const FunctionID outputFunction = GetOutputFunction();
  if (!core_.HasFunction(outputFunction)) return RegisterResult::kFailed;
  const auto chosen = NoteChosenPapers();
  const UICore::CStoredItemsEdit edit{core_, StoredFunctions()};
  if (!LeaveGonePapers(chosen, left) || !edit) return RegisterResult::kFailed;

  const auto limit = GetCtrlFuncAttr(page_, controls_[kPaperSizeCtrl], attr::kMaxEntries).value_or(0);
  if (CountUserPapers() >= limit) return RegisterResult::kListFull;
  if (name.empty()) return RegisterResult::kNoName;
  if (IsNameTaken(name, 0)) return RegisterResult::kNameTaken;
  FindNextUserItemID();
  const ItemID id = nextUserItem_;
  const PaperItemMode mode = millimetres ? PaperItemMode::kMillimetres : PaperItemMode::kInches;
  auto paper = MakePaperItem(core_, id, &name, width, height, mode);
  auto output = MakePaperItem(core_, id, &name, width, height, PaperItemMode::kOutput);
  if (!paper || !output) return RegisterResult::kFailed;

  if (!core_.InsertItemNode(paperFunction, kUserDefinedPaper, std::move(paper), kUserItem, kNoSave)) {
    return RegisterResult::kFailed;
  }
  if (!core_.InsertItemNode(outputFunction, kUserDefinedPaper, std::move(output), kUserItem, kNoSave)) {
    core_.DeleteItem(paperFunction, id, kNoSave);
    return RegisterResult::kFailed;
  }
  if (!SaveBothLists()) {
    core_.DeleteItem(paperFunction, id, kNoSave);
    core_.DeleteItem(outputFunction, id, kNoSave);
    SaveBothLists();
    return RegisterResult::kFailed;
  }
  FindNextUserItemID();
  return RegisterResult::kRegistered;
}

bool CUIBasePaperSizeData::SaveBothLists() {
  const bool paperSaved = core_.SaveUserItems(GetPaperFunction());
  const bool outputSaved = core_.SaveUserItems(GetOutputFunction());
  return paperSaved && outputSaved;
}

PaperChange CUIBasePaperSizeData::UpdateUserPaper(ItemID item, const std::wstring* name, bool millimetres,
                                                  uint32_t width, uint32_t height, PaperLeft* left) {
  if (item != kUserDefinedPaper && item < kFirstUserPaper) return PaperChange::kFailed;
  const auto write = [&](Item& paper, Item& output) {
    for (Item* node : {&paper, &output}) {
      if (item != kUserDefinedPaper && name) node->SetItemName(*name);
      WriteSize(*node, width, height);
    }
    paper.SetAttributeInt(attr::kUnit, millimetres);
  };
  // The user-defined size lives in the selection alone.
  if (item == kUserDefinedPaper) {
    Item* paper = core_.GetItem(GetPaperFunction(), item);
    Item* output = core_.GetItem(GetOutputFunction(), item);
    if (!paper || !output) return PaperChange::kFailed;
    write(*paper, *output);
    return PaperChange::kChanged;
  }

  const auto listed = ListedName(item);
  const auto chosen = NoteChosenPapers();
  const UICore::CStoredItemsEdit edit{core_, StoredFunctions()};
  if (!LeaveGonePapers(chosen, left) || !edit) return PaperChange::kFailed;
  Item* paper = core_.GetItem(GetPaperFunction(), item);
  Item* output = core_.GetItem(GetOutputFunction(), item);
  if (!paper || !listed || paper->GetItemName() != listed) return PaperChange::kGone;
  if (!output || output->GetItemName() != listed) return PaperChange::kFailed;
  if (name && IsNameTaken(*name, item)) return PaperChange::kFailed;
  const auto paperBefore = Item::CopyOf(*paper);
  const auto outputBefore = Item::CopyOf(*output);
  write(*paper, *output);
  if (SaveBothLists()) return PaperChange::kChanged;
  paper->Assign(*paperBefore);
  output->Assign(*outputBefore);
  SaveBothLists();
  return PaperChange::kFailed;
}

bool CUIBasePaperSizeData::SelectAwayFrom(bool* needsOutputPaper) {
  const FunctionID paperFunction = GetPaperFunction();
  const FunctionID outputFunction = GetOutputFunction();
  const auto fallback = core_.GetDefaultItemID(paperFunction);
  if (!fallback || !core_.SetItemByID(paperFunction, *fallback)) return false;
  const Item* now = core_.GetCurrentItem(paperFunction);
  const auto flags = now ? now->GetAttributeInt(attr::kPaperFlags) : std::nullopt;
  if (!flags) return false;
  if (*flags & kNeedsOutputPaper) {
    if (needsOutputPaper) *needsOutputPaper = true;
    return true;
  }
  if (!SetCtrlItemID(page_, controls_[kZoomCtrl], kOff, kNoPropagate)) return false;
  if (!core_.SetItemByID(outputFunction, now->GetID().value_or(0))) return false;
  if (const Item* chosen = core_.GetCurrentItem(outputFunction)) {
    if (const auto sheetClass = chosen->GetAttributeInt(attr::kPaperLink)) {
      if (!core_.SetItemByID(FID_996, *sheetClass) || !core_.SetItemByID(FID_995, *sheetClass)) return false;
    }
  }
  return SetCtrlItemID(page_, controls_[kZoomByRateCtrl], kOff, kNoPropagate) &&
         SetCtrlNumValueTo100(page_, controls_[kZoomRateCtrl]);
}

// Every step that may be refused comes before either list loses the paper, which then leaves both at once. A paper
// that only the paper size lists, as an older registration could leave one, goes from there alone.
bool CUIBasePaperSizeData::DeleteUserPaper(ItemID item, bool* wasCurrent, bool* needsOutputPaper) {
  const FunctionID paperFunction = GetPaperFunction();
  const FunctionID outputFunction = GetOutputFunction();
  // Asked before the lists are read again, which moves the selection away from a paper that is no longer stored.
  const bool current =
      wasCurrent && (core_.GetCurrentItemID(paperFunction) == item || core_.GetCurrentItemID(outputFunction) == item);
  const auto listed = ListedName(item);
  const auto chosen = NoteChosenPapers();
  const UICore::CStoredItemsEdit edit{core_, StoredFunctions()};
  PaperLeft left;
  const bool leftGone = LeaveGonePapers(chosen, &left);
  // What was left stays left, whatever the deletion comes to.
  if (left.wasCurrent) {
    if (wasCurrent) *wasCurrent = true;
    if (needsOutputPaper) *needsOutputPaper = left.needsOutputPaper;
  }
  if (!leftGone || !edit) return false;
  // A paper of another name under the number is a new one of another sheet's, which stays.
  const auto holds = [&](FunctionID function) {
    const Item* node = core_.GetItem(function, item);
    return node && listed && node->GetItemName() == listed ? node : nullptr;
  };
  const Item* paper = holds(paperFunction);
  const Item* output = holds(outputFunction);
  const bool stored = paper || output;
  if ((stored && !paper) || (paper && !paper->IsUserItem()) || (output && !output->IsUserItem())) return false;

  const SavedSelection saved{core_, kTrialSlot};
  if (current && !left.wasCurrent && !SelectAwayFrom(needsOutputPaper)) {
    saved.Restore();
    return false;
  }
  if (wasCurrent) *wasCurrent = current || left.wasCurrent;
  if (!stored) {
    FindNextUserItemID();
    return true;
  }

  // What puts the paper back where it was, should the lists not be saved.
  struct Removed {
    FunctionID function;
    std::unique_ptr<Item> copy;
    std::optional<ItemID> next;
  };
  std::vector<Removed> removed;
  for (const auto& [function, node] : {std::pair{paperFunction, paper}, std::pair{outputFunction, output}}) {
    if (!node) continue;
    const std::vector<Item*> list = core_.GetItemList(function);
    const auto position = std::ranges::find(list, node);
    const auto next =
        position == list.end() || std::next(position) == list.end() ? std::nullopt : (*std::next(position))->GetID();
    removed.push_back({function, Item::CopyOf(*node), next});
  }
  // Neither can be refused now: both are items of the user's.
  for (const Removed& each : removed) core_.DeleteItem(each.function, item, kNoSave);
  FindNextUserItemID();
  if (SaveBothLists()) return true;

  for (Removed& each : removed) {
    if (each.next) {
      core_.InsertItemNode(each.function, *each.next, std::move(each.copy), kUserItem, kNoSave);
    } else {
      core_.AddItemNode(each.function, std::move(each.copy), kUserItem, kNoSave);
    }
  }
  saved.Restore();
  FindNextUserItemID();
  SaveBothLists();
  if (wasCurrent) *wasCurrent = left.wasCurrent;
  if (needsOutputPaper) *needsOutputPaper = left.needsOutputPaper;
  return false;
}

bool CUIBasePaperSizeData::GetPaperRange(PaperLength& minimum, PaperLength& maximum, bool millimetres) const {
  const ExtentUnit unit = millimetres ? ExtentUnit::kMetric : ExtentUnit::kInch;
  const PaperExtent smallest = GetCustomPaperExtent(core_, ExtentLimit::kSmallest, unit);
  const PaperExtent largest = GetCustomPaperExtent(core_, ExtentLimit::kLargest, unit);
  if (largest.width == 0 || largest.height == 0) return false;
  minimum = {smallest.width, smallest.height};
  maximum = {largest.width, largest.height};
  return true;
}

bool CUIBasePaperSizeData::ComputeFitZoom(const Item* paper, const Item* output, Item* zoomRate) {
  if (!paper || !output || !zoomRate) return false;
  const auto length = [](const Item* item, std::wstring_view name) {
    return static_cast<int>(item->GetAttributeInt(name).value_or(0));
  };
  const int width = length(paper, attr::kPaperWidth);
  const int height = length(paper, attr::kPaperHeight);
  int rate = 0;
  if (width != 0 && height != 0) {
    rate = std::min(length(output, attr::kPaperWidth) * 100 / width, length(output, attr::kPaperHeight) * 100 / height);
  }
  // A paper without a size would give 0 per cent, which no printer takes; the rate's limits hold for it too.
  const NumberRange limits = GetNumberRange(*zoomRate);
  rate = std::min(std::max(rate, limits.minimum), limits.maximum);
  zoomRate->SetNumericValue(static_cast<uint32_t>(rate));
  return true;
}

bool CUIBasePaperSizeData::SelectWithRefusal(HWND owner, FunctionID function, ItemID item) {
  const UICore::CCoreBaseInfo* message = nullptr;
  if (core_.SetItemByID(function, item, kPropagate, kByProgram, kCheckProhibit, &message)) return true;
  ShowRefusalMessage(owner, message);
  return false;
}

bool CUIBasePaperSizeData::SetOutputAndClass(HWND owner, ItemID item, const SavedSelection& saved) {
  const FunctionID output = GetOutputFunction();
  if (!core_.HasFunction(output)) return true;
  if (AskWarnings(owner, CollectWarnings(output, item))) return false;
  if (!SelectWithRefusal(owner, output, item)) {
    saved.Restore();
    return false;
  }
  const Item* current = core_.GetCurrentItem(output);
  const auto sheetClass = current ? current->GetAttributeInt(attr::kPaperLink) : std::nullopt;
  if (!sheetClass) return true;
  if (AskWarnings(owner, CollectWarnings(FID_996, *sheetClass)) || !SelectWithRefusal(owner, FID_996, *sheetClass) ||
      !core_.SetItemByID(FID_995, *sheetClass)) {
    saved.Restore();
    return false;
  }
  return true;
}

bool CUIBasePaperSizeData::SetPaperWithChecks(HWND owner, ItemID item, ConfirmCallback confirm, void* argument,
                                              bool force) {
  const SavedSelection saved{core_, kTrialSlot};
  const FunctionID paperFunction = GetPaperFunction();
  const Item* paper = core_.GetItem(paperFunction, item);
  if (!paper) return false;

  const bool zoomOn = GetCtrlItemID(page_, controls_[kZoomCtrl]) == kOn;
  bool fitZoom = zoomOn;
  if (force || !zoomOn) {
    const auto flags = paper->GetAttributeInt(attr::kPaperFlags);
    if (!flags) return false;
    if ((*flags & kNeedsOutputPaper) && confirm) {
      if (!confirm(argument)) return false;
      if (!SetCtrlItemID(page_, controls_[kZoomCtrl], kOn, kPropagate)) {
        saved.Restore();
        return false;
      }
      fitZoom = true;
    } else if ((*flags & kNeedsOutputPaper) == 0 && !SetOutputAndClass(owner, item, saved)) {
      return false;
    }
  }
  if (fitZoom && GetCtrlItemID(page_, controls_[kZoomByRateCtrl]) != kOn) {
    ComputeFitZoom(paper, CurrentItemOf(kOutputPaperCtrl), CurrentItemOf(kZoomRateCtrl));
  }
  refusal_ = nullptr;
  if (!core_.SetItemByID(paperFunction, item, kPropagate, kByProgram, kCheckProhibit, &refusal_)) {
    saved.Restore();
    return false;
  }
  return true;
}

bool CUIBasePaperSizeData::SetItem(Item& item, Propagation propagation) {
  const SavedSelection saved{core_, kTrialSlot};
  if (!CUIData::SetItem(item, propagation)) return false;
  if (GetFunction() == FID_OUTPUT_PAPER_SIZE) {
    const auto sheetClass = item.GetAttributeInt(attr::kPaperLink);
    if (!sheetClass || !core_.SetItemByID(FID_996, *sheetClass, kNoPropagate, kByProgram, kCheckProhibit) ||
        !core_.SetItemByID(FID_995, *sheetClass)) {
      saved.Restore();
      return false;
    }
  }
  if (GetCtrlItemID(page_, controls_[kZoomByRateCtrl]) != kOn &&
      !ComputeFitZoom(CurrentItemOf(kPaperSizeCtrl), &item, CurrentItemOf(kZoomRateCtrl))) {
    saved.Restore();
    return false;
  }
  return true;
}

bool CUIBasePaperSizeData::SetItemByID(ItemID item, Propagation propagation) {
  Item* node = GetItem(item);
  return node && SetItem(*node, propagation);
}

bool CUIBasePaperSizeData::CheckChange(HWND owner, CheckPhase phase, ItemID item) {
  if (phase != kBeforeStore || GetFunction() != FID_OUTPUT_PAPER_SIZE) return CUIData::CheckChange(owner, phase, item);
  auto warnings = CollectWarnings(FID_OUTPUT_PAPER_SIZE, item);
  const Item* node = GetItem(item);
  if (const auto sheetClass = node ? node->GetAttributeInt(attr::kPaperLink) : std::nullopt) {
    const auto more = CollectWarnings(FID_996, *sheetClass);
    warnings.insert(warnings.end(), more.begin(), more.end());
  }
  return AskWarnings(owner, warnings);
}

CUINormalPaperSizeData::CUINormalPaperSizeData(CPsDlgObj& page, UINT controlId, const PaperControls* controls)
    : CUIBasePaperSizeData{page, controlId, controls}, outputPaperFunction_{GetCtrlFunction(page, IDC_OUTPUT_SIZE)} {}

}  // namespace UIProc
