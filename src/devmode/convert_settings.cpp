// Which setting goes which way between the DEVMODE and the core, and the converters of the job's own settings.

#include "base/bytes.h"
#include "devmode/conv_page_dev.h"
#include "storage/locator.h"

namespace {

// The items of FID_FONT_SUBS.
constexpr ItemID kKeepFonts = 1;
constexpr ItemID kSubstituteFonts = 2;

// In place of an item of FID_245, while FID_831 is on.
constexpr WORD kSetting831Mark = 0xFFFF;

}  // namespace

bool CConvPageDev::ConvertSetting(FunctionID setting, Conversion how) {
  if (!core().HasFunction(setting)) return true;
  // clang-format off
  switch (setting) {
    case FID_FORM_OVERLAY:       return ConvertFormOverlay(how);
    case FID_FORM_MODE:          return ConvertFormMode(how);
    case FID_FORM_NAME:          return ConvertFormName(how);
    case FID_FUNC_LEVEL:         return ConvertFuncLevel(how);
    case FID_STAMP_ON:           return ConvertStampOn(how);
    case FID_TINT_BLOCK_ON:      return ConvertTintBlockOn(how);

    case FID_PAPER_SIZE:         ConvertPaperSize(how); break;
    case FID_OUTPUT_PAPER_SIZE:  ConvertOutputPaperSize(how); break;
    case FID_ZOOM_RATE:          ConvertZoomRate(how); break;
    case FID_PAPER_SOURCE:       ConvertPaperSource(how); break;
    case FID_MEDIA_TYPE:         ConvertMediaType(how); break;

    case FID_COLLATE:            ConvertCollate(how); break;
    case FID_DUPLEX:             ConvertDuplex(how); break;
    case FID_BINDING_EDGE:       ConvertBindingEdge(how); break;
    case FID_BOOKLET:            ConvertBooklet(how); break;
    case FID_PAGE_MERGE_COUNT:   ConvertPageMergeCount(how); break;
    case FID_PAGE_MERGE_ORDER_2: ConvertPageMergeOrder(setting, PageMergeMode::kTwoPages, how); break;
    case FID_PAGE_MERGE_ORDER_4: ConvertPageMergeOrder(setting, PageMergeMode::kFourPages, how); break;

    case FID_RESOLUTION:         ConvertResolution(how); break;
    case FID_419:                Convert419(how); break;
    case FID_MANUAL_SETTING:     ConvertManualSetting(how); break;
    case FID_HALFTONE:           ConvertHalftone(how); break;
    case FID_ICM:                ConvertIcm(how); break;
    case FID_214:                Convert214(how); break;
    case FID_216:                Convert216(how); break;
    case FID_219:                Convert219(how); break;
    case FID_220:                Convert220(how); break;

    case FID_USER_NAME:          ConvertUserName(how); break;
    case FID_JOB_NAME:           ConvertJobName(how); break;
    case FID_PASSWORD:           ConvertPassword(how); break;
    case FID_JOB_CORRAL:         ConvertJobCorral(how); break;
    case FID_FONT_SUBS:          ConvertFontSubstitution(how); break;
    case FID_EQUIP_INFO_MODE:    ConvertEquipmentMode(how); break;
    case FID_598:                Convert598(how); break;
    case FID_831:                Convert831(how); break;

    default:                     ConvertGeneric(setting, how); break;
  }
  // clang-format on
  return true;
}

// No setting has a row in more than one table.
void CConvPageDev::ConvertGeneric(FunctionID setting, Conversion how) {
  if (how.toCore) {
    if (setting == FID_HEADER && core().IsOn(FID_NOT_ALLOW_HEADER)) return;
    if (setting == FID_PASSWORD_JOB && !core().IsFunctionEnabledByRule(setting)) return;
  }
  ConvertByTable(setting, WritableBytesOf(record_), how, PublicDevmodeFieldTable);
  if (publicTableOnly_) return;
  ConvertByTable(setting, WritableBytesOf(record_), how, PrivateDevmodeFieldTable);
  ConvertOverlayField(setting, how);
}

// The record in which a public field is valid: the caller's, else the printer's, else none.
const DriverDevmode* CConvPageDev::RecordWith(DWORD field) const noexcept {
  if (record_.dm.dmFields & field) return &record_;
  return stored_ && (stored_->dm.dmFields & field) ? stored_.get() : nullptr;
}

void CConvPageDev::ConvertDevmodeField(const ConvFieldDesc& row, Conversion how) {
  if (how.toCore) {
    if (const DriverDevmode* record = RecordWith(row.mask)) SetValue(row.setting, ReadField(row, BytesOf(*record)));
    return;
  }
  record_.dm.dmFields |= row.mask;
  if (const auto value = GetValue(row.setting, how.source)) WriteField(row, WritableBytesOf(record_), *value);
}

bool CConvPageDev::IsHeaderForced() const { return core().IsOn(FID_ADMIN_HEADER) && core().IsOn(FID_NOT_ALLOW_HEADER); }

void CConvPageDev::ConvertNibbleField(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) {
  if (!IsHeaderForced()) {
    CConvData::ConvertNibbleField(row, record, how);
  } else if (!how.toCore && cfgxNum_ == kCfgxCreateDCPre && adminHeaderItems_) {
    record_.headerItems = *adminHeaderItems_;
  }
}

void CConvPageDev::ConvertWord(FunctionID setting, WORD& field, Conversion how) {
  if (how.toCore) {
    SetValue(setting, field);
  } else if (const auto value = GetValue(setting, how.source)) {
    field = LowWord(value);
  }
}

void CConvPageDev::ConvertJobText(FunctionID setting, std::span<char> field, Conversion how) {
  // While the administrator forbids confidential jobs, no password is loaded and so none goes out again.
  const bool forbidden = core().IsOn(FID_NOT_ALLOW_PASSWORD) && core().GetCurrentItemID(FID_ADMIN_PASSWORD) == kOff;
  if (how.toCore) {
    if (!forbidden) SetString(setting, AnsiToWide(field));
  } else if (!forbidden || setting == FID_PASSWORD) {
    if (const auto text = GetString(setting, how.source)) WideToAnsi(field, *text);
  }
}

void CConvPageDev::ConvertUserName(Conversion how) { ConvertJobText(FID_USER_NAME, record_.userName, how); }
void CConvPageDev::ConvertJobName(Conversion how) { ConvertJobText(FID_JOB_NAME, record_.jobName, how); }
void CConvPageDev::ConvertPassword(Conversion how) { ConvertJobText(FID_PASSWORD, record_.jobPassword, how); }

void CConvPageDev::ConvertJobCorral(Conversion how) {
  if (!how.toCore) {
    AssignBits(record_.stateFlags, DevmodeStateFlags::kJobCorral, GetBit(FID_JOB_CORRAL, how.source));
  } else if (core().IsFunctionEnabledByRule(FID_JOB_CORRAL)) {
    SetOnOrOff(FID_JOB_CORRAL, record_.stateFlags, DevmodeStateFlags::kJobCorral);
  } else {
    record_.stateFlags &= ~DevmodeStateFlags::kJobCorral;
  }
}

void CConvPageDev::ConvertFontSubstitution(Conversion how) {
  if (how.toCore) {
    SetValue(FID_FONT_SUBS, record_.fontFlags & FontFlags::kSubstitute ? kSubstituteFonts : kKeepFonts);
  } else {
    AssignBits(record_.fontFlags, FontFlags::kSubstitute, GetBit(FID_FONT_SUBS, how.source, kSubstituteFonts));
  }
}

// A setting of the printer, which the job only passes on.
void CConvPageDev::ConvertEquipmentMode(Conversion how) {
  if (how.toCore) return;
  AssignBits(record_.featureFlags, FeatureFlags::kEquipmentFromPrinter, GetBit(FID_EQUIP_INFO_MODE, how.source));
}

void CConvPageDev::Convert598(Conversion how) {
  if (how.toCore) {
    SetOnOrOff(FID_598, record_.fontFlags, FontFlags::kSetting598);
  } else {
    AssignBits(record_.fontFlags, FontFlags::kSetting598 | FontFlags::kSetting598Companion,
               GetBit(FID_598, how.source));
  }
}

void CConvPageDev::Convert831(Conversion how) {
  if (how.toCore) {
    SetValue(FID_831, record_.setting245 == kSetting831Mark ? 1 : 0);
  } else if (GetBit(FID_831, how.source)) {
    record_.setting245 = kSetting831Mark;
  }
}
