// The version, update and trace dialogs.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/service/service_controls.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_TRACE_MODE, Make<CCheckBox>},
    {IDC_TRACE_LEVEL_1, Make<CRadio>},
    {IDC_TRACE_LEVEL_2, Make<CRadio>},
    {IDC_TRACE_LEVEL_3, Make<CRadio>},
    {IDC_ABOUT_LABEL_1, Make<CStaticForPageData>},
    {IDC_ABOUT_LABEL_2, Make<CStaticForPageData>},
    {IDC_ABOUT_VERSION, Make<CVersionStatic>},
    {IDC_ABOUT_COPYRIGHT, Make<CCopyrightStatic>},
    {IDC_ABOUT_HELPER_VERSION, Make<CVersionSeraphButton>},
    {IDC_ABOUT_OK, Make<CAboutOKButton>},
    {IDC_TRACE_SAVE, Make<CTraceSaveButton>},
    {IDC_TRACE_DELETE, Make<CTraceDeleteButton>},
    {IDC_TRACE_UPDATE, Make<CTraceUpdateButton>},
    {IDC_DRIVER_UPDATE, Make<CDriverUpdateButton>},
};

}  // namespace

constexpr Family kServiceFamily{kControls};

}  // namespace UIProc
