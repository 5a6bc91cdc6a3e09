// The converters of what is laid over the page: forms, stamps and tint blocks.

#include <iterator>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"
#include "devmode/conv_page_dev.h"
#include "printer/core_manager.h"
#include "stamp/record_from_core.h"
#include "storage/locator.h"

// The settings of one of the two kinds of mark.
struct CConvPageDev::MarkKind {
  StampCollection collection;
  FunctionID mark;
  FunctionID enabled;
  FunctionID locked;
  // Every stored mark under its number, with the administrator's as its current item.
  FunctionID adminMark;
  FunctionID color;
  ItemID referenceColor;
};

constexpr CConvPageDev::MarkKind CConvPageDev::kStampMark{
    StampCollection::Stamps, FID_STAMP, FID_STAMP_ON, FID_NOT_ALLOW_STAMP, FID_ADMIN_STAMP, FID_STAMP_COLOR, 0};
constexpr CConvPageDev::MarkKind CConvPageDev::kTintMark{StampCollection::TintBlocks,
                                                         FID_TINT_BLOCK,
                                                         FID_TINT_BLOCK_ON,
                                                         FID_NOT_ALLOW_TINT_BLOCK,
                                                         FID_ADMIN_TINT_BLOCK,
                                                         FID_TINT_COLOR,
                                                         3};

// Japanese-language models keep their form overlay in other fields than the rest, so none of the next four can work
// without the model's information.

bool CConvPageDev::ConvertFormOverlay(Conversion how) {
  if (!model()) return false;
  if (IsJapaneseModel()) {
    if (how.toCore) {
      SetValue(FID_FORM_OVERLAY, OnOrOff(record_.formMode != 0));
    } else {
      record_.formMode = GetBit(FID_FORM_OVERLAY, how.source, kOff) ? 0 : 1;
    }
  } else if (how.toCore) {
    SetOnOrOff(FID_FORM_OVERLAY, record_.overlay.flags, DevmodeOptionBlock::kOverlayOn);
  } else {
    AssignBits(record_.overlay.flags, DevmodeOptionBlock::kOverlayOn, GetBit(FID_FORM_OVERLAY, how.source));
  }
  return true;
}

bool CConvPageDev::ConvertFormMode(Conversion how) {
  if (!model()) return false;
  if (!IsJapaneseModel()) {
    ConvertWord(FID_FORM_MODE, record_.overlay.formMode, how);
  } else if (how.toCore && record_.formMode == 0) {
    SetValue(FID_FORM_MODE, core().GetDefaultItemID(FID_FORM_MODE).value_or(0));
  } else if (how.toCore || GetBit(FID_FORM_OVERLAY, how.source)) {
    ConvertWord(FID_FORM_MODE, record_.formMode, how);
  }
  return true;
}

// Every model keeps the form's number where Japanese-language models keep it: the form-name list and the maker's
// overlay command choose a form by it in any language, and a choice that the record drops would be lost at the next
// load. The rendering module of other models reads the overlay block instead, and passes over this field.
bool CConvPageDev::ConvertFormName(Conversion how) {
  if (!model()) return false;
  if (how.toCore) {
    // The forms are the user's, so the model cannot list them.
    if (record_.formName != 0 && !core().AddItem(FID_FORM_NAME, record_.formName, L"", kUserItem)) return false;
    SetValue(FID_FORM_NAME, record_.formName);
  } else if (GetBit(FID_FORM_OVERLAY, how.source)) {
    record_.formName = GetValue(FID_FORM_NAME, how.source).value_or(record_.formName);
  }
  return true;
}

bool CConvPageDev::ConvertFuncLevel(Conversion how) {
  if (!IsJapaneseModel()) return model() != nullptr;
  if (how.toCore) {
    SelectOptionByAttribute(FID_FUNC_LEVEL, {{attr::kLevel, record_.formLevel}});
  } else if (GetBit(FID_FORM_OVERLAY, how.source)) {
    const auto level = core().GetFunctionAttribute(FID_FUNC_LEVEL, attr::kLevel, how.source);
    if (level) record_.formLevel = LowShort(level);
  }
  return true;
}

void CConvPageDev::ConvertOverlayField(FunctionID setting, Conversion how) {
  const ConvFieldTable table = IsJapaneseModel() ? SecondaryDevmodeFieldTable : DevmodeArrayFieldTable;
  if (!model() || !FindField(table, setting)) return;
  if (!how.toCore && core().HasFunction(FID_FORM_OVERLAY) && !core().IsOn(FID_FORM_OVERLAY)) return;
  ConvertByTable(setting, WritableBytesOf(record_), how, table);
}

bool CConvPageDev::ConvertStampOn(Conversion how) {
  if (how.toCore) return LoadMarkSwitch(kStampMark, record_.layoutFlags, LayoutFlags::kStampOn);
  const bool on = GetBit(FID_STAMP_ON, how.source);
  AssignBits(record_.layoutFlags, LayoutFlags::kStampOn, on);
  AssignBits(record_.featureFlags, FeatureFlags::kStampOn, on);
  return true;
}

bool CConvPageDev::ConvertTintBlockOn(Conversion how) {
  if (how.toCore) return LoadMarkSwitch(kTintMark, record_.stateFlags, DevmodeStateFlags::kTintBlockOn);
  AssignBits(record_.stateFlags, DevmodeStateFlags::kTintBlockOn, GetBit(FID_TINT_BLOCK_ON, how.source));
  return true;
}

// Under the administrator's lock, the record has no say.
bool CConvPageDev::LoadMarkSwitch(const MarkKind& kind, DWORD field, DWORD mask) {
  if (!core().IsOn(kind.locked)) {
    SetOnOrOff(kind.enabled, field, mask);
  } else if (core().HasFunction(kind.adminMark)) {
    const auto mark = core().GetCurrentItemID(kind.adminMark);
    if (!mark) return false;
    SetValue(kind.enabled, OnOrOff(*mark != STAMP_NUMBER_NONE));
  }
  return true;
}

// Only some variants of a model know the settings that a mark is made of. With the others it travels untouched.
void CConvPageDev::ConvertMarkRecord(const MarkKind& kind, StampRecord& mark, Conversion how) {
  const bool knowsMarks = cfgxNum_ == kCfgxFull || cfgxNum_ == kCfgxCreateDCPre || cfgxNum_ == kCfgxUpdate ||
                          (cfgxNum_ == kCfgxConvertDefault && !how.toCore);
  if (!knowsMarks || !core().HasFunction(kind.mark)) return;
  if (how.toCore) {
    LoadMark(kind, mark);
  } else {
    StoreMark(kind, mark, how.source);
  }
}

void CConvPageDev::ConvertStampRecord(Conversion how) { ConvertMarkRecord(kStampMark, record_.stamp, how); }
void CConvPageDev::ConvertTintRecord(Conversion how) { ConvertMarkRecord(kTintMark, record_.tintBlock, how); }

void CConvPageDev::LoadMark(const MarkKind& kind, const StampRecord& mark) {
  const auto forced = core().IsOn(kind.locked) ? core().GetCurrentItemID(kind.adminMark) : std::nullopt;
  if (forced) {
    SetValue(kind.mark, *forced);
  } else if (useDefaults_ || !IsMarkStored(kind, mark)) {
    // A mark that is no longer stored leaves the setting as a number that no stored mark holds leaves it: the core
    // refuses to select that.
    return;
  } else if (cfgxNum_ == kCfgxCreateDCPre) {
    core().SetCurrentItemID(kind.adminMark, mark.number);
  } else {
    SetValue(kind.mark, mark.number);
  }
}

// The model's marks are taken by their numbers, since their names follow the language. A mark of the user's own may
// have been deleted after the record was made, and its number given to a new one: the record names its mark, as it
// holds the name, cut to fit.
bool CConvPageDev::IsMarkStored(const MarkKind& kind, const StampRecord& mark) const {
  if (mark.number < STAMP_NUMBER_FIRST_REGISTERED || mark.nameId != 0) return true;
  const auto stored = core().GetItemName(kind.adminMark, static_cast<ItemID>(mark.number));
  return stored && std::wstring_view{*stored}.substr(0, std::size(mark.name) - 1) == FieldText(mark.name);
}

// Selecting a mark again brings its text, font and colour into the settings from which its record is built.
void CConvPageDev::StoreMark(const MarkKind& kind, StampRecord& mark, ValueSource source) {
  if (cfgxNum_ == kCfgxCreateDCPre) {
    StoreMarkForPrinting(kind, mark);
  } else if (cfgxNum_ == kCfgxConvertDefault) {
    const bool chosen = core().GetCurrentItemID(kind.mark).value_or(STAMP_NUMBER_NONE) != STAMP_NUMBER_NONE;
    if (chosen && Reselect(kind.mark)) mark = BuildMark(kind, false);
  } else if (GetValue(kind.mark, source)) {
    if (!TestMarkColour(kind) && Reselect(kind.mark)) {
      mark = BuildMark(kind, false);
    } else {
      core().UpdateStamp(mark, kind.collection == StampCollection::TintBlocks);
    }
  }
}

void CConvPageDev::StoreMarkForPrinting(const MarkKind& kind, StampRecord& mark) {
  if (core().IsOn(FID_JOB_CORRAL)) {
    mark = {};  // The job-combining program adds marks of its own.
  } else if (core().IsOn(kind.locked)) {
    mark = BuildMark(kind, true);
  } else if (kind.collection == StampCollection::Stamps) {
    if (!TestMarkColour(kind) && Reselect(kind.mark)) mark = BuildMark(kind, false);
    if (mark.kind != STAMP_KIND_PICTURE) SetFieldText(mark.file, L"");
  }
}

StampRecord CConvPageDev::BuildMark(const MarkKind& kind, bool administrator) const {
  return BuildStampRecordFromCore(core(), modelInfo_ ? &modelInfo_->Strings() : nullptr, kind.collection,
                                  {.administrator = administrator});
}

// Whether the mark's colour suits the colour mode as it is, so that the mark need not be selected again.
bool CConvPageDev::TestMarkColour(const MarkKind& kind) const {
  const auto mode = core().GetCurrentItemID(FID_COLOR_MODE);
  const auto color = core().GetCurrentItemID(kind.color);
  const auto mark = core().GetCurrentItemID(kind.mark);
  if (!mode || !color || !mark || *mark == STAMP_NUMBER_NONE) return true;
  return (*mode == DMCOLOR_COLOR) == (*color != kind.referenceColor);
}
