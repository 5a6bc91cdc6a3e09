// The printer's status and pictures, its status sheets and the helper programs.
#include "ui/framework/controls/lists.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/status/gauges.h"
#include "ui/pages/status/job_corral_check_box.h"
#include "ui/pages/status/printer_image.h"
#include "ui/pages/status/status_buttons.h"
#include "ui/pages/status/status_sheets.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_JOB_CORRAL, Make<CQuillonCheckBox>},
    {IDC_TONER_REFRESH_INTERVAL, Make<CCombo>},
    {IDC_TONER_1, Make<CTonerImage>},
    {IDC_TONER_2, Make<CTonerImage>},
    {IDC_TONER_3, Make<CTonerImage>},
    {IDC_TONER_4, Make<CTonerImage>},
    {IDC_PHOTOCON_FRAME_1, Make<CPhotoConFrame>},
    {IDC_PHOTOCON_1, Make<CPhotoConStatus>},
    {IDC_PHOTOCON_FRAME_2, Make<CPhotoConFrame>},
    {IDC_PHOTOCON_2, Make<CPhotoConStatus>},
    {IDC_PHOTOCON_FRAME_3, Make<CPhotoConFrame>},
    {IDC_PHOTOCON_3, Make<CPhotoConStatus>},
    {IDC_PHOTOCON_FRAME_4, Make<CPhotoConFrame>},
    {IDC_PHOTOCON_4, Make<CPhotoConStatus>},
    {IDC_ORDER_ONLINE, Make<COrderOnlineButton>},
    {IDC_WARNING_MARK_1, Make<CWrnStsImage>},
    {IDC_WARNING_MARK_2, Make<CWrnStsImage>},
    {IDC_WARNING_MARK_3, Make<CWrnStsImage>},
    {IDC_WARNING_MARK_4, Make<CWrnStsImage>},
    {IDC_WARNING_MARK_5, Make<CWrnStsImage>},
    {10043, Make<CWrnStsImage>},
    {10044, Make<CWrnStsImage>},
    {10045, Make<CWrnStsImage>},
    {IDC_QUALITY_PICTURE_1, Make<CPrnQualityImage, IDC_QUALITY_1>},
    {IDC_QUALITY_PICTURE_2, Make<CPrnQualityImage, IDC_QUALITY_2>},
    {IDC_QUALITY_PICTURE_3, Make<CPrnQualityImage, IDC_QUALITY_3>},
    {IDC_QUALITY_PICTURE_4, Make<CPrnQualityImage, IDC_QUALITY_4>},
    {IDC_QUALITY_PICTURE_5, Make<CPrnQualityImage, IDC_QUALITY_5>},
    {IDC_QUALITY_PICTURE_6, Make<CPrnQualityImage, IDC_QUALITY_6>},
    {IDC_QUALITY_PICTURE_7, Make<CPrnQualityImage, IDC_QUALITY_7>},
    {IDC_QUALITY_PICTURE_8, Make<CPrnQualityImage, IDC_QUALITY_8>},
    {IDC_BASE_PRINTER_PICTURE, Make<CPrinterImage, true>},
    {IDC_EQUIP_PRINTER_PICTURE, Make<CPrinterImage, false>},
    {IDC_OPTION_PRINTER_PICTURE, Make<CPrinterImage, false>},
    {IDC_STATUS_MONITOR_PICTURE, Make<CStatusMonitorImage>},
    {IDC_SIMPLE_STATUS, Make<CSimpleStatusButton>},
    {IDC_NOTICE_SETTINGS, Make<CNoticeSettingButton>},
    {IDC_STATUS_MONITOR_GROUP, Make<CQMONGroup>},
    {IDC_PRT_STATUS_MONITOR_PICTURE, Make<CStatusMonitorImage>},
    {IDC_PRT_SIMPLE_STATUS, Make<CSimpleStatusButton>},
    {IDC_PRT_NOTICE_SETTINGS, Make<CNoticeSettingButton>},
    {IDC_PRT_STATUS_MONITOR_GROUP, Make<CQMONGroup>},
    {IDC_JOB_PREVIEW, Make<CExecuteJobConPrvButton>},
    {IDC_SHOW_TONER, Make<CDispTonerRadio>},
    {IDC_HIDE_TONER, Make<CNoDispTonerRadio>},
    {IDC_GET_INFORMATION, Make<CGetInformationButton>},
    {IDC_PRINT_STATUS_SHEET, Make<CPrintStatusSheetButton>},
    {IDC_CONFIG_SHEET, Make<CConfigButton>},
    {IDC_SUPPLY_SHEET, Make<CSupplyButton>},
    {IDC_USAGE_SHEET, Make<CUsageButton>},
    {IDC_RESERVE_JOBS, Make<CReserveJobsButton>},
    {IDC_CONSUMABLES_INFO, Make<CConsumablesInfoButton>},
};

}  // namespace

constexpr Family kStatusFamily{kControls};

}  // namespace UIProc
