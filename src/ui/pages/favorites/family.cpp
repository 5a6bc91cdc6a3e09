// Favourites, the user's named settings and the setting information.
#include "ui/pages/factory/families.h"
#include "ui/pages/favorites/export_files.h"
#include "ui/pages/favorites/favorite_controls.h"
#include "ui/pages/favorites/setting_info.h"
#include "ui/pages/favorites/setting_sheet.h"
#include "ui/pages/favorites/user_setting.h"

namespace UIProc {
namespace {

// Ties each control ID to the function that constructs its class. Arguments behind the class name
// are fixed at compile time and follow page and id: the row for IDC_FAVORITE_UP constructs
// CUpButton(page, id, 2491u, kMoveUp), which become the icon and the direction. Arguments that fit
// no constructor do not compile.
constexpr CtrlRow kControls[] = {
    {IDC_SETTING_INFO, Make<CSetInfoButton>},
    {IDC_SETTING_INFO_TEXT, Make<CSetInfoText>},
    {IDC_SETTING_INFO_PRINT, Make<CSetInfoPrintButton>},
    {IDC_FAVORITE_CHANGED_INFO, Make<CChangedInfoText>},
    {IDC_FAVORITE_SHOW_FIRST, Make<CFavoriteShowFirstCheck>},
    {IDC_FAVORITE_UP, Make<CUpButton, 2491u, kMoveUp>},
    {IDC_FAVORITE_DOWN, Make<CDownButton, 2492u, kMoveDown>},
    {IDC_FAVORITE_BOTTOM, Make<CBottomButton, 2493u, kMoveToBottom>},
    {IDC_FAVORITE_TOP, Make<CTopButton, 2490u, kMoveToTop>},
    {IDC_FAVORITE_LIST, Make<CFavoriteIconList>},
    {IDC_FAVORITE_EXPLANATION, Make<CFavoriteExplText>},
    {IDC_FAVORITE_SAVE_DIALOG, Make<CSaveDlgButton>},
    {IDC_FAVORITE_IMPORT, Make<CImportButton>},
    {IDC_FAVORITE_EXPORT, Make<CExportButton>},
    {IDC_FAVORITE_DELETE, Make<CFavoriteDeleteButton>},
    {IDC_FAVORITE_ICONS, Make<CFavoriteUserIconList>},
    {IDC_FAVORITE_NAME, Make<CFavoriteNameText, CFavoriteText::kName>},
    {IDC_FAVORITE_SAVE, Make<CFavoriteSaveButton>},
    {IDC_FAVORITE_COMMENT, Make<CFavoriteUserExplText>},
    {IDC_FAVORITE_USER_LIST, Make<CFavoriteUserDefList>},
    {IDC_USER_SETTING_LIST, Make<CSettingTextArea>},
    {IDC_USER_SETTING_NAME, Make<CNameText>},
    {IDC_USER_SETTING_SAVE, Make<CSaveButton>},
    {IDC_USER_SETTING_DELETE, Make<CDeleteButtonUserSetting>},
    {IDC_USER_SETTING_INFO, Make<CSetInfoTextUserEdit>},
    {IDC_OUTPUT_DEFAULT_ICON, Make<CDefaultIcon>},
    {IDC_OUTPUT_OPPOSITE_ICON, Make<COppositeIcon>},
    {IDC_OUTPUT_ALTERNATE_ICON, Make<CAltIcon>},
};

// CUserSettingDlg is the one dialog here with a class of its own.
constexpr DialogRow kDialogs[] = {
    {DLGID_USER_SETTING, MakeDialog<CUserSettingDlg>},
};

}  // namespace

// A constexpr variable is normally private to its source file. The extern declaration in
// families.h gives this one external linkage, so that kFamilies can hold its address; keep that
// include. The spans only refer to the two tables, which last as long as the program.
constexpr Family kFavoritesFamily{kControls, kDialogs};

}  // namespace UIProc
