#include "ui/framework/data/id_data.h"

#include <algorithm>
#include <utility>

#include "printer/ui_resource.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

namespace UIProc {
namespace {

struct SubDialog {
  UINT buttonId;
  UINT dialogId;
  UINT variantDialogId = dialogId;
};

constexpr SubDialog kSubDialogs[] = {
    {IDC_VERSION, DLGID_VERSION},
    {IDC_SETTING_INFO, DLGID_SETTING_INFO, DLGID_TRACE},
    {IDC_VERSION_2, DLGID_VERSION_2},
    {IDC_PAPER_SIZE, DLGID_OUT_PAPER, DLGID_FREE_SIZE},
    {IDC_SAVE_DELETE, DLGID_USER_SETTING},
    {IDC_EXT_SETTINGS, DLGID_EXT_SETTINGS},
    {IDC_SECURITY, DLGID_SECURITY},
    {IDC_OUTPUT_SETTINGS, DLGID_OUTPUT_SETTINGS},
    {IDC_PAGE_MERGE_SETTINGS, DLGID_PAGE_MERGE},
    {IDC_DUPLEX_SETTINGS, DLGID_DUPLEX},
    {IDC_PAGE_DECOR, DLGID_PAGE_DECOR},
    {IDC_EQUIP_OPTIONS, DLGID_OPTIONS},
    {IDC_EX_OPTIONS, DLGID_EX_OPTIONS},
    {IDC_PC_SETTINGS, DLGID_PC_SETTINGS},
    {IDC_RESERVE_JOBS, DLGID_RESERVE_JOBS},
    {IDC_ENVIRONMENT_DIALOG_1, DLGID_1259, DLGID_1255},
    {IDC_ENVIRONMENT_DIALOG_2, DLGID_1259, DLGID_1256},
    {IDC_CONSUMABLES_INFO, DLGID_CONSUMABLES},
    {IDC_STAMP_SETTINGS, DLGID_STAMP},
    {IDC_HEADER_SETTINGS, DLGID_HEADER},
    {IDC_FORM_SETTINGS, DLGID_FORM},
    {IDC_DECOR_DIALOG_1, DLGID_1250, DLGID_1252},
    {IDC_DECOR_DIALOG_2, DLGID_1253},
    {IDC_FAVORITE_SAVE_DIALOG, DLGID_FAVORITE_SAVE},
    {IDC_TRUETYPE_SETTINGS, DLGID_TRUETYPE},
    {IDC_TINT_SETTINGS, DLGID_TINT},
    {IDC_STAMP_ADD, DLGID_STAMP},
    {IDC_TINT_ADD, DLGID_TINT},
    {IDC_STANDARD_SETTINGS, DLGID_ADMIN_SECURITY},
    {IDC_STANDARD_SETTINGS_2, DLGID_ADMIN_SECURITY},
    {IDC_STAMP_ADD_FIELD, DLGID_SECURITY_STRING},
    {IDC_TINT_ADD_FIELD, DLGID_SECURITY_STRING},
    {IDC_ADMIN_HEADER_SETTINGS, DLGID_ADMIN_HEADER},
    {IDC_MODEL_DIALOG_1, DLGID_1260},
    {IDC_MODEL_DIALOG_2, DLGID_1251},
    {IDC_MODEL_DIALOG_3, DLGID_1258},
    {IDC_MODEL_DIALOG_4, DLGID_1258},
    {IDC_MODEL_DIALOG_5, DLGID_1260},
    {IDC_MODEL_DIALOG_6, DLGID_1257},
};

}  // namespace

std::optional<IDDataTable> CIDData::GetIDTable(UINT dialogId) {
  if (const auto known = tables_.find(dialogId); known != tables_.end()) return known->second;
  auto rows = BuiltInTable(dialogId);
  if (!rows) return std::nullopt;
  return AddTable(std::move(*rows), dialogId);
}

IDDataTable CIDData::AddTable(std::vector<IDDataRow> rows, UINT dialogId) {
  return tables_.try_emplace(dialogId, std::move(rows)).first->second;
}

UINT CIDData::GetSubDlgID(UINT buttonId, UINT variant) noexcept {
  const SubDialog* entry = std::ranges::find(kSubDialogs, buttonId, &SubDialog::buttonId);
  if (entry == std::end(kSubDialogs)) return 0;
  return variant ? entry->variantDialogId : entry->dialogId;
}

std::optional<IDDataTable> CIDDataEx::GetIDTable(UINT dialogId) {
  if (dialogId != kAllDialogs && strings_.FindIDTable(dialogId).empty())
    templates_.GetDlgTemplateByXML(strings_, dialogId);
  const IDDataTable table = strings_.FindIDTable(dialogId);
  if (table.empty()) return std::nullopt;
  return table;
}

}  // namespace UIProc
