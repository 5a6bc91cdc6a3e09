// The ids of the controls of every page and dialog. OK, Cancel and Help are Windows' own IDOK, IDCANCEL and IDHELP.
//
// A spin text goes by the id of its up-down control; its edit box ends in _EDIT. A number in a name is that of a
// setting whose meaning the model decides.
#pragma once

#include <windows.h>

// Shared by several pages.
inline constexpr UINT IDC_SUMMARY_PICTURE = 10000;
// Values rise from the top of the file to the bottom, so a number used twice shows up as a line
// out of order. A resource script reads #define but not constexpr, so a template in one has to
// repeat the number.
inline constexpr UINT IDC_VERSION = 10003;
inline constexpr UINT IDC_DEFAULT = 10004;
inline constexpr UINT IDC_SETTING_INFO = 10005;
// Not next to IDC_VERSION: 10004 and 10005 belong to other controls, so the second id cannot be
// had by adding one to the first.
inline constexpr UINT IDC_VERSION_2 = 10006;

// Consumables on the main page.
inline constexpr UINT IDC_TONER_1 = 10015;
// The four toner ids are consecutive, so toner n is IDC_TONER_1 + n - 1; toner 3 is 10017.
inline constexpr UINT IDC_TONER_2 = 10016;
inline constexpr UINT IDC_TONER_3 = 10017;
inline constexpr UINT IDC_TONER_4 = 10018;
// Frames and their controls alternate, which makes the step two: frame n is 10020 + 2 * (n - 1)
// and its control is one higher. For n = 3 that gives 10024 and 10025.
inline constexpr UINT IDC_PHOTOCON_FRAME_1 = 10020;
inline constexpr UINT IDC_PHOTOCON_1 = 10021;
inline constexpr UINT IDC_PHOTOCON_FRAME_2 = 10022;
inline constexpr UINT IDC_PHOTOCON_2 = 10023;
inline constexpr UINT IDC_PHOTOCON_FRAME_3 = 10024;
inline constexpr UINT IDC_PHOTOCON_3 = 10025;
inline constexpr UINT IDC_PHOTOCON_FRAME_4 = 10026;
inline constexpr UINT IDC_PHOTOCON_4 = 10027;
// Takes the number right after the fourth pair, so the step of two above cannot be carried on to a
// fifth.
inline constexpr UINT IDC_ORDER_ONLINE = 10028;
inline constexpr UINT IDC_WARNING_MARK_1 = 10031;
inline constexpr UINT IDC_WARNING_MARK_2 = 10032;
inline constexpr UINT IDC_WARNING_MARK_3 = 10033;
inline constexpr UINT IDC_WARNING_MARK_4 = 10034;
inline constexpr UINT IDC_WARNING_MARK_5 = 10035;
// The run of warning marks breaks here. Marks 1 to 5 are 10030 + n, but marks 6 to 8 are 10037 +
// n, so mark 6 is 10043 and not 10036. A loop over the eight marks needs a table or two ranges.
inline constexpr UINT IDC_WARNING_MARK_6 = 10043;
inline constexpr UINT IDC_WARNING_MARK_7 = 10044;
inline constexpr UINT IDC_WARNING_MARK_8 = 10045;

// Main page and layout page.
inline constexpr UINT IDC_PAPER_SIZE_LABEL = 10100;
inline constexpr UINT IDC_PAPER_SIZE = 10101;
inline constexpr UINT IDC_ORIENTATION_LABEL = 10102;
inline constexpr UINT IDC_PORTRAIT = 10103;
inline constexpr UINT IDC_LANDSCAPE = 10104;
inline constexpr UINT IDC_PAPER_SOURCE_LABEL = 10105;
// The paper source and the media type have two ids each. This one and IDC_MEDIA_TYPE_MENU sit
// beside the labels, while IDC_PAPER_SOURCE and IDC_MEDIA_TYPE are 10168 and 10169. Code that
// reaches for one does not reach the other.
inline constexpr UINT IDC_PLAIN_PAPER_SOURCE = 10106;
inline constexpr UINT IDC_MEDIA_TYPE_LABEL = 10107;
inline constexpr UINT IDC_MEDIA_TYPE_MENU = 10108;
// The three base options are 10109, 10119 and 10137, with no fixed step between them.
inline constexpr UINT IDC_BASE_OPTION_1 = 10109;
inline constexpr UINT IDC_RESOLUTION_LABEL = 10111;
inline constexpr UINT IDC_RESOLUTION = 10112;
inline constexpr UINT IDC_RESOLUTION_LOW_LABEL = 10115;
inline constexpr UINT IDC_RESOLUTION_HIGH_LABEL = 10116;
inline constexpr UINT IDC_OUTPUT_TRAY = 10118;
inline constexpr UINT IDC_BASE_OPTION_2 = 10119;
inline constexpr UINT IDC_COPIES_LABEL = 10120;
// An instance of the rule for spin texts: the edit box is 10121, but the text goes by 10122, the
// id of the up-down control.
inline constexpr UINT IDC_COPIES_EDIT = 10121;
inline constexpr UINT IDC_COPIES = 10122;
inline constexpr UINT IDC_COLLATE = 10123;
inline constexpr UINT IDC_LAYOUT_OPTION_1 = 10126;
// The automatic and manual quality ids, 10127 and 10130, enclose IDC_COLOR and IDC_MANUAL_SETTING.
// A range from the one to the other, as CheckRadioButton takes, would therefore touch controls of
// another group. The same holds for IDC_COLOR and IDC_MONOCHROME, 10128 and 10131.
inline constexpr UINT IDC_QUALITY_AUTOMATIC = 10127;
inline constexpr UINT IDC_COLOR = 10128;
inline constexpr UINT IDC_MANUAL_SETTING = 10129;
inline constexpr UINT IDC_QUALITY_MANUAL = 10130;
inline constexpr UINT IDC_MONOCHROME = 10131;
inline constexpr UINT IDC_SAVE_DELETE = 10132;
inline constexpr UINT IDC_EXT_SETTINGS = 10133;
inline constexpr UINT IDC_COLOR_MODE_LABEL = 10134;
inline constexpr UINT IDC_BASE_OPTION_3 = 10137;
// Each quality is followed by its picture: quality n is 10138 + 2 * (n - 1), and the picture is
// one higher. Quality 8 is 10152 with picture 10153. A ninth pair would need 10154 and 10155, and
// the latter is IDC_SECURITY.
inline constexpr UINT IDC_QUALITY_1 = 10138;
inline constexpr UINT IDC_QUALITY_PICTURE_1 = 10139;
inline constexpr UINT IDC_QUALITY_2 = 10140;
inline constexpr UINT IDC_QUALITY_PICTURE_2 = 10141;
inline constexpr UINT IDC_QUALITY_3 = 10142;
inline constexpr UINT IDC_QUALITY_PICTURE_3 = 10143;
inline constexpr UINT IDC_QUALITY_4 = 10144;
inline constexpr UINT IDC_QUALITY_PICTURE_4 = 10145;
inline constexpr UINT IDC_QUALITY_5 = 10146;
inline constexpr UINT IDC_QUALITY_PICTURE_5 = 10147;
inline constexpr UINT IDC_QUALITY_6 = 10148;
inline constexpr UINT IDC_QUALITY_PICTURE_6 = 10149;
inline constexpr UINT IDC_QUALITY_7 = 10150;
inline constexpr UINT IDC_QUALITY_PICTURE_7 = 10151;
inline constexpr UINT IDC_QUALITY_8 = 10152;
inline constexpr UINT IDC_QUALITY_PICTURE_8 = 10153;
inline constexpr UINT IDC_SECURITY = 10155;
// This picture and the seven below it have counterparts in the installed-options dialog, each 5279
// higher: the printer is 10156 here and 15435 there, and option 541 is 10164 here and 15443 there.
// A change to one run breaks that distance unless the other follows.
inline constexpr UINT IDC_BASE_PRINTER_PICTURE = 10156;
inline constexpr UINT IDC_BASE_DUPLEX_UNIT_PICTURE = 10158;
inline constexpr UINT IDC_BASE_OPTION_538_PICTURE = 10159;
inline constexpr UINT IDC_BASE_OPTION_539_PICTURE = 10160;
// The pictures do not follow the order of the numbers in their names: 514 stands between 539 and
// 540, and 542 comes before 541. An id cannot be computed from the option number.
inline constexpr UINT IDC_BASE_OPTION_514_PICTURE = 10161;
inline constexpr UINT IDC_BASE_OPTION_540_PICTURE = 10162;
inline constexpr UINT IDC_BASE_OPTION_542_PICTURE = 10163;
inline constexpr UINT IDC_BASE_OPTION_541_PICTURE = 10164;
inline constexpr UINT IDC_OUTPUT_SETTINGS = 10165;
inline constexpr UINT IDC_SETTING_248_LABEL = 10166;
inline constexpr UINT IDC_SETTING_248 = 10167;
// The counterpart of IDC_PLAIN_PAPER_SOURCE, and as far from the label at 10105 as IDC_MEDIA_TYPE
// below is from its own at 10107.
inline constexpr UINT IDC_PAPER_SOURCE = 10168;
inline constexpr UINT IDC_MEDIA_TYPE = 10169;
// Separate from IDC_RESOLUTION_LABEL, 10111, and from the low and high labels at 10115 and 10116.
inline constexpr UINT IDC_RESOLUTION_SCALE_LABEL = 10170;
inline constexpr UINT IDC_JOB_CORRAL = 10171;
inline constexpr UINT IDC_ZOOM = 10201;
inline constexpr UINT IDC_OUTPUT_SIZE_LABEL = 10202;
inline constexpr UINT IDC_OUTPUT_SIZE = 10203;
inline constexpr UINT IDC_ZOOM_BY_RATE = 10204;
// Edit box first, then the up-down control one higher, as with the copies.
inline constexpr UINT IDC_ZOOM_RATE_EDIT = 10205;
inline constexpr UINT IDC_ZOOM_RATE = 10206;
inline constexpr UINT IDC_ZOOM_POSITION_LABEL = 10208;
// These suffixes count from 0, unlike those of the qualities and options above, so position n is
// 10209 + n.
inline constexpr UINT IDC_ZOOM_POSITION_0 = 10209;
inline constexpr UINT IDC_ZOOM_POSITION_1 = 10210;
inline constexpr UINT IDC_PAGE_MERGE = 10211;
// The button for the details follows the control it belongs to, here 10211 and 10212, and again
// for duplex with 10216 and 10217.
inline constexpr UINT IDC_PAGE_MERGE_SETTINGS = 10212;
inline constexpr UINT IDC_UPSIDE_DOWN = 10215;
inline constexpr UINT IDC_DUPLEX = 10216;
inline constexpr UINT IDC_DUPLEX_SETTINGS = 10217;
inline constexpr UINT IDC_BINDING_EDGE_LABEL = 10218;
// Counts from 0 as well: edge n is 10219 + n, which ends with edge 2 at 10221.
inline constexpr UINT IDC_BINDING_EDGE_0 = 10219;
inline constexpr UINT IDC_BINDING_EDGE_1 = 10220;
inline constexpr UINT IDC_BINDING_EDGE_2 = 10221;
inline constexpr UINT IDC_PAGE_DECOR = 10231;

// Environment pages.
inline constexpr UINT IDC_EQUIP_INFO_GROUP = 10400;
inline constexpr UINT IDC_EQUIP_FROM_PRINTER = 10401;
inline constexpr UINT IDC_EQUIP_BY_HAND = 10402;
inline constexpr UINT IDC_EQUIP_OPTIONS = 10403;
inline constexpr UINT IDC_EQUIP_INFO_LIST = 10405;
// Stands apart from the three other sheets, which are consecutive from 10419 to 10421.
inline constexpr UINT IDC_PRINT_STATUS_SHEET = 10406;
inline constexpr UINT IDC_STATUS_SHEET_GROUP = 10407;
inline constexpr UINT IDC_EX_OPTIONS = 10408;
inline constexpr UINT IDC_PC_SETTINGS = 10410;
inline constexpr UINT IDC_RESERVE_JOBS = 10411;
inline constexpr UINT IDC_ENVIRONMENT_DIALOG_1 = 10413;
inline constexpr UINT IDC_ENVIRONMENT_DIALOG_2 = 10414;
inline constexpr UINT IDC_CONSUMABLES_INFO = 10415;
inline constexpr UINT IDC_EQUIP_PRINTER_PICTURE = 10416;
inline constexpr UINT IDC_EQUIP_INFO_TEXT = 10417;
inline constexpr UINT IDC_CONFIG_SHEET = 10419;
inline constexpr UINT IDC_SUPPLY_SHEET = 10420;
inline constexpr UINT IDC_USAGE_SHEET = 10421;
inline constexpr UINT IDC_EQUIP_INFO_LABEL = 10422;

// Utility page of the document sheet.
inline constexpr UINT IDC_STATUS_MONITOR_PICTURE = 10508;
inline constexpr UINT IDC_SIMPLE_STATUS = 10509;
inline constexpr UINT IDC_NOTICE_SETTINGS = 10510;
inline constexpr UINT IDC_STATUS_MONITOR_GROUP = 10512;

// Marks, header and form overlay.
inline constexpr UINT IDC_STAMP_SETTINGS = 10601;
// Header and form overlay each have the settings id one above the control. The stamp does not: its
// settings are 10601 and the control itself is 10608.
inline constexpr UINT IDC_HEADER = 10602;
inline constexpr UINT IDC_HEADER_SETTINGS = 10603;
inline constexpr UINT IDC_FORM_OVERLAY = 10604;
inline constexpr UINT IDC_FORM_SETTINGS = 10605;
inline constexpr UINT IDC_STAMP = 10608;
inline constexpr UINT IDC_DECOR_DIALOG_1 = 10614;
inline constexpr UINT IDC_DECOR_DIALOG_2 = 10615;
// Not Windows' IDOK, which is 1. A handler that tests for IDOK alone does not see this button. The
// same goes for the other ids in this file whose names end in _OK, and for those that end in
// _CANCEL as against IDCANCEL.
inline constexpr UINT IDC_DECOR_OK = 10618;

// Favourites page and the dialog that saves a favourite.
inline constexpr UINT IDC_FAVORITE_CHANGED_INFO = 10701;
inline constexpr UINT IDC_FAVORITE_SHOW_FIRST = 10702;
inline constexpr UINT IDC_FAVORITE_UP = 10703;
inline constexpr UINT IDC_FAVORITE_DOWN = 10704;
// Bottom comes before top here, although up comes before down, so the four ids cannot be read as a
// symmetric sequence.
inline constexpr UINT IDC_FAVORITE_BOTTOM = 10705;
inline constexpr UINT IDC_FAVORITE_TOP = 10706;
inline constexpr UINT IDC_FAVORITE_LIST = 10707;
inline constexpr UINT IDC_FAVORITE_EXPLANATION = 10709;
// Easily confused with IDC_FAVORITE_SAVE, 10803. This one is numbered among the 107xx ids, the
// other among the 108xx ones.
inline constexpr UINT IDC_FAVORITE_SAVE_DIALOG = 10710;
inline constexpr UINT IDC_FAVORITE_IMPORT = 10711;
inline constexpr UINT IDC_FAVORITE_EXPORT = 10712;
inline constexpr UINT IDC_FAVORITE_DELETE = 10716;
inline constexpr UINT IDC_FAVORITE_ICONS = 10801;
inline constexpr UINT IDC_FAVORITE_NAME = 10802;
inline constexpr UINT IDC_FAVORITE_SAVE = 10803;
inline constexpr UINT IDC_FAVORITE_COMMENT = 10804;
inline constexpr UINT IDC_FAVORITE_USER_LIST = 10806;

// Trace dialog.
inline constexpr UINT IDC_TRACE_MODE = 10900;
// Level n is 10900 + n, so level 3 is 10903. Level 0 would give IDC_TRACE_MODE and level 4
// IDC_TRACE_SAVE, so n has to be checked to lie between 1 and 3.
inline constexpr UINT IDC_TRACE_LEVEL_1 = 10901;
inline constexpr UINT IDC_TRACE_LEVEL_2 = 10902;
inline constexpr UINT IDC_TRACE_LEVEL_3 = 10903;
inline constexpr UINT IDC_TRACE_SAVE = 10904;
inline constexpr UINT IDC_TRACE_DELETE = 10905;
inline constexpr UINT IDC_TRACE_UPDATE = 10906;

// Pages of the device sheet.
inline constexpr UINT IDC_DRIVER_UPDATE = 11114;
inline constexpr UINT IDC_UI_LANGUAGE = 11116;
inline constexpr UINT IDC_FONT_TABLE = 11201;
inline constexpr UINT IDC_FONT_TABLE_TEXT = 11203;
inline constexpr UINT IDC_PRINTER_FONT = 11205;
inline constexpr UINT IDC_FONT_SUBS_DEFAULT = 11206;
// The four status monitor ids of this sheet are each 798 above those of the document sheet's
// utility page: 10508 becomes 11306 and 10512 becomes 11310. Both runs leave out the number before
// the group, so the distance holds for the group too.
inline constexpr UINT IDC_PRT_STATUS_MONITOR_PICTURE = 11306;
inline constexpr UINT IDC_PRT_SIMPLE_STATUS = 11307;
inline constexpr UINT IDC_PRT_NOTICE_SETTINGS = 11308;
inline constexpr UINT IDC_PRT_STATUS_MONITOR_GROUP = 11310;
inline constexpr UINT IDC_JOB_PREVIEW = 11311;

// Print-quality pictures.
inline constexpr UINT IDC_SHARP_PICTURE = 15018;
// The four pictures are consecutive from 15018 to 15021, in the order sharp, smooth, dark, light.
inline constexpr UINT IDC_SMOOTH_PICTURE = 15019;
inline constexpr UINT IDC_DARK_PICTURE = 15020;
inline constexpr UINT IDC_LIGHT_PICTURE = 15021;

// Page-merge dialog.
inline constexpr UINT IDC_MERGE_COUNT_LABEL = 15100;
// The number in this name and the next is a count of pages, not an index: two pages is 15101 and
// four pages is 15102.
inline constexpr UINT IDC_MERGE_2_PAGES = 15101;
inline constexpr UINT IDC_MERGE_4_PAGES = 15102;
inline constexpr UINT IDC_MERGE_ORDER_LABEL = 15103;
// The number after ORDER is the page count and the one after ITEM the order's own number. Items 4
// to 6 go with two pages and are 15100 + item, so item 5 is 15105.
inline constexpr UINT IDC_ORDER_2_ITEM_4 = 15104;
inline constexpr UINT IDC_ORDER_2_ITEM_5 = 15105;
inline constexpr UINT IDC_ORDER_2_ITEM_6 = 15106;
// With four pages the items run from 0 to 3 and are 15107 + item, so item 3 is 15110. The base
// differs from the one for two pages: 15107 + 4 would be IDC_MERGE_BORDER.
inline constexpr UINT IDC_ORDER_4_ITEM_0 = 15107;
inline constexpr UINT IDC_ORDER_4_ITEM_1 = 15108;
inline constexpr UINT IDC_ORDER_4_ITEM_2 = 15109;
inline constexpr UINT IDC_ORDER_4_ITEM_3 = 15110;
inline constexpr UINT IDC_MERGE_BORDER = 15111;
// Three pictures for one direction and then four for a pair of directions, the same split as the
// order items. Each lies 8 above the item in the same place: 15104 and 15112, 15110 and 15118.
inline constexpr UINT IDC_LEFT_TO_RIGHT_PICTURE = 15112;
inline constexpr UINT IDC_RIGHT_TO_LEFT_PICTURE = 15113;
inline constexpr UINT IDC_TOP_TO_BOTTOM_PICTURE = 15114;
inline constexpr UINT IDC_LEFT_TOP_TO_RIGHT_PICTURE = 15115;
inline constexpr UINT IDC_LEFT_TOP_TO_BOTTOM_PICTURE = 15116;
inline constexpr UINT IDC_RIGHT_TOP_TO_LEFT_PICTURE = 15117;
inline constexpr UINT IDC_RIGHT_TOP_TO_BOTTOM_PICTURE = 15118;

// Two-sided printing dialog.
inline constexpr UINT IDC_BINDING_MARGIN_GROUP = 15300;
// Front and back are two runs of five in the same order: icon, label, edit box, up-down control,
// unit. A back id is the front id plus 5, so the front width 15304 goes with the back width 15309.
inline constexpr UINT IDC_FRONT_ICON = 15301;
inline constexpr UINT IDC_FRONT_WIDTH_LABEL = 15302;
inline constexpr UINT IDC_FRONT_WIDTH_EDIT = 15303;
inline constexpr UINT IDC_FRONT_WIDTH = 15304;
inline constexpr UINT IDC_FRONT_WIDTH_UNIT = 15305;
inline constexpr UINT IDC_BACK_ICON = 15306;
inline constexpr UINT IDC_BACK_WIDTH_LABEL = 15307;
inline constexpr UINT IDC_BACK_WIDTH_EDIT = 15308;
inline constexpr UINT IDC_BACK_WIDTH = 15309;
inline constexpr UINT IDC_BACK_WIDTH_UNIT = 15310;
// The label for these two is not beside them but at 15325.
inline constexpr UINT IDC_START_PAGE_1 = 15312;
inline constexpr UINT IDC_START_PAGE_2 = 15313;
inline constexpr UINT IDC_BOOKLET = 15314;
inline constexpr UINT IDC_BOOKLET_BINDING_LABEL = 15315;
// Counts from 0, so binding n is 15316 + n, up to 15319 for 3. The split ids that follow at once
// count from 1, so a binding of 4 would land on IDC_BOOKLET_SPLIT_1.
inline constexpr UINT IDC_BOOKLET_BINDING_0 = 15316;
inline constexpr UINT IDC_BOOKLET_BINDING_1 = 15317;
inline constexpr UINT IDC_BOOKLET_BINDING_2 = 15318;
inline constexpr UINT IDC_BOOKLET_BINDING_3 = 15319;
inline constexpr UINT IDC_BOOKLET_SPLIT_1 = 15320;
inline constexpr UINT IDC_BOOKLET_SPLIT_2 = 15321;
inline constexpr UINT IDC_BOOK_PAPER_NUM_EDIT = 15322;
inline constexpr UINT IDC_BOOK_PAPER_NUM = 15323;
inline constexpr UINT IDC_BOOK_PAPER_NUM_UNIT = 15324;
inline constexpr UINT IDC_START_PAGE_LABEL = 15325;
inline constexpr UINT IDC_BOOKLET_GROUP = 15326;

// Installed-options dialog.
inline constexpr UINT IDC_MEMORY_LABEL = 15401;
// The dialog has a second memory control, IDC_MEMORY_SIZE at 15447, with an edit box at 15446. The
// label at 15401 and the unit at 15404 are numbered with this one.
inline constexpr UINT IDC_MEMORY = 15402;
inline constexpr UINT IDC_MEMORY_UNIT = 15404;
inline constexpr UINT IDC_OPT_SOURCE_LABEL = 15407;
inline constexpr UINT IDC_OPT_SOURCE = 15408;
// Two above IDC_OPT_SOURCE, not one; 15409 is not assigned here.
inline constexpr UINT IDC_OPT_SOURCE_2 = 15410;
inline constexpr UINT IDC_DUPLEX_UNIT = 15419;
inline constexpr UINT IDC_OPTION_UNIT = 15428;
// Options 514 and 541 have a control id of their own as well as a picture. Options 538, 539, 540
// and 542 have just the picture id in this block.
inline constexpr UINT IDC_OPTION_514 = 15433;
// Starts the run that mirrors the printer pictures of the 10156 block. 15436 is left out here just
// as 10157 is there, which keeps the distance the same throughout.
inline constexpr UINT IDC_OPTION_PRINTER_PICTURE = 15435;
inline constexpr UINT IDC_DUPLEX_UNIT_PICTURE = 15437;
inline constexpr UINT IDC_OPTION_538_PICTURE = 15438;
inline constexpr UINT IDC_OPTION_539_PICTURE = 15439;
inline constexpr UINT IDC_OPTION_514_PICTURE = 15440;
inline constexpr UINT IDC_OPTION_540_PICTURE = 15441;
inline constexpr UINT IDC_OPTION_542_PICTURE = 15442;
inline constexpr UINT IDC_OPTION_541_PICTURE = 15443;
inline constexpr UINT IDC_OPTION_OK = 15444;
inline constexpr UINT IDC_OPTION_541 = 15445;
inline constexpr UINT IDC_MEMORY_SIZE_EDIT = 15446;
inline constexpr UINT IDC_MEMORY_SIZE = 15447;

// Extended-options dialog.
inline constexpr UINT IDC_SETTING_220_LABEL = 15500;
inline constexpr UINT IDC_SETTING_220 = 15501;
inline constexpr UINT IDC_FONT_SUBS_1 = 15503;
inline constexpr UINT IDC_FONT_SUBS_2 = 15504;
inline constexpr UINT IDC_TRUETYPE_SETTINGS = 15505;
inline constexpr UINT IDC_OFFSET_GROUP = 15506;
// Top and left are two runs of four: label, value, unit and the control itself. Left is top plus
// 4, so 15510 goes with 15514. The text is named _VALUE here, not _EDIT.
inline constexpr UINT IDC_OFFSET_TOP_LABEL = 15507;
inline constexpr UINT IDC_OFFSET_TOP_VALUE = 15508;
inline constexpr UINT IDC_OFFSET_TOP_UNIT = 15509;
inline constexpr UINT IDC_OFFSET_TOP = 15510;
inline constexpr UINT IDC_OFFSET_LEFT_LABEL = 15511;
inline constexpr UINT IDC_OFFSET_LEFT_VALUE = 15512;
inline constexpr UINT IDC_OFFSET_LEFT_UNIT = 15513;
inline constexpr UINT IDC_OFFSET_LEFT = 15514;
inline constexpr UINT IDC_EX_OPTION_LIST = 15518;
// The ids follow the setting numbers only in places. 520 and 521 are 15519 and 15520, but 522 is
// 15523, 524 is 15524 and 523 comes much later at 15546. Look the id up by name instead of adding
// an offset to the setting.
inline constexpr UINT IDC_SETTING_520 = 15519;
inline constexpr UINT IDC_SETTING_521 = 15520;
inline constexpr UINT IDC_SETTING_522 = 15523;
inline constexpr UINT IDC_SETTING_524 = 15524;
// The extended options 1 to 6 are scattered: 15529, 15534, 15549, 15552, 15553 and 15559. The
// suffix is no distance from the first.
inline constexpr UINT IDC_EX_OPTION_1 = 15529;
// Two controls for the one setting 818. The last number tells the controls apart and is not part
// of the setting's number.
inline constexpr UINT IDC_SETTING_818_1 = 15530;
inline constexpr UINT IDC_SETTING_818_2 = 15531;
inline constexpr UINT IDC_SETTING_528 = 15533;
inline constexpr UINT IDC_EX_OPTION_2 = 15534;
// The back offsets are grouped otherwise than the front ones. Top and left are runs of three,
// 15536 to 15538 and 15539 to 15541, and their units follow separately at 15543 and 15544. The
// step is 3 here and 4 for the front, so the two sides cannot share one formula.
inline constexpr UINT IDC_BACK_OFFSET_TOP_LABEL = 15536;
inline constexpr UINT IDC_BACK_OFFSET_TOP_VALUE = 15537;
inline constexpr UINT IDC_BACK_OFFSET_TOP = 15538;
inline constexpr UINT IDC_BACK_OFFSET_LEFT_LABEL = 15539;
inline constexpr UINT IDC_BACK_OFFSET_LEFT_VALUE = 15540;
inline constexpr UINT IDC_BACK_OFFSET_LEFT = 15541;
inline constexpr UINT IDC_BACK_OFFSET_TOP_UNIT = 15543;
inline constexpr UINT IDC_BACK_OFFSET_LEFT_UNIT = 15544;
inline constexpr UINT IDC_SETTING_523 = 15546;
inline constexpr UINT IDC_SETTING_219 = 15547;
// A different control from IDC_COLLATE, which is 10123.
inline constexpr UINT IDC_PUBLIC_COLLATE = 15548;
inline constexpr UINT IDC_EX_OPTION_3 = 15549;
inline constexpr UINT IDC_EX_OPTION_4 = 15552;
inline constexpr UINT IDC_EX_OPTION_5 = 15553;
inline constexpr UINT IDC_SETTING_525 = 15554;
inline constexpr UINT IDC_SETTING_526 = 15555;
// Unlike the label of setting 220, which comes right before its control, this one is 9 above its
// control at 15547.
inline constexpr UINT IDC_SETTING_219_LABEL = 15556;
inline constexpr UINT IDC_SETTING_560 = 15557;
inline constexpr UINT IDC_EX_OPTION_6 = 15559;

// Output-paper dialog.
inline constexpr UINT IDC_OUT_PAPER_LABEL = 15600;
inline constexpr UINT IDC_OUT_PAPER_TEXT = 15601;
inline constexpr UINT IDC_OUT_PAPER = 15602;
inline constexpr UINT IDC_OUT_PAPER_OK = 15603;
inline constexpr UINT IDC_OUT_PAPER_CANCEL = 15604;

// User-defined paper size dialog.
inline constexpr UINT IDC_PAPER_UNIT_LABEL = 15700;
inline constexpr UINT IDC_UNIT_MILLIMETRES = 15701;
inline constexpr UINT IDC_UNIT_INCHES = 15702;
// Unit and range come in pairs, width before height, so height is width plus 2. In the run of
// label, edit box and up-down control from 15707 on, height is width plus 3: 15709 goes with
// 15712.
inline constexpr UINT IDC_PAPER_WIDTH_UNIT = 15703;
inline constexpr UINT IDC_PAPER_WIDTH_RANGE = 15704;
inline constexpr UINT IDC_PAPER_HEIGHT_UNIT = 15705;
inline constexpr UINT IDC_PAPER_HEIGHT_RANGE = 15706;
inline constexpr UINT IDC_PAPER_WIDTH_LABEL = 15707;
inline constexpr UINT IDC_PAPER_WIDTH_EDIT = 15708;
inline constexpr UINT IDC_PAPER_WIDTH = 15709;
inline constexpr UINT IDC_PAPER_HEIGHT_LABEL = 15710;
inline constexpr UINT IDC_PAPER_HEIGHT_EDIT = 15711;
inline constexpr UINT IDC_PAPER_HEIGHT = 15712;
inline constexpr UINT IDC_PAPER_LIST_LABEL = 15713;
inline constexpr UINT IDC_PAPER_LIST = 15714;
inline constexpr UINT IDC_PAPER_SAVE = 15715;
inline constexpr UINT IDC_PAPER_DELETE = 15716;
inline constexpr UINT IDC_PAPER_NAME_LABEL = 15717;
inline constexpr UINT IDC_PAPER_NAME = 15718;
inline constexpr UINT IDC_FREE_SIZE_OK = 15719;
inline constexpr UINT IDC_FREE_SIZE_CANCEL = 15720;

// Security dialog, and the tint block's colours.
inline constexpr UINT IDC_MARKS_GROUP = 15800;
inline constexpr UINT IDC_TINT_BLOCK_LABEL = 15801;
inline constexpr UINT IDC_TINT_BLOCK = 15802;
// The first two colours are consecutive, but the third is 15820. IDC_TINT_COLOR_1 + 2 would be
// IDC_STAMP_LABEL.
inline constexpr UINT IDC_TINT_COLOR_1 = 15803;
inline constexpr UINT IDC_TINT_COLOR_2 = 15804;
inline constexpr UINT IDC_STAMP_LABEL = 15805;
inline constexpr UINT IDC_PASSWORD_JOB_GROUP = 15806;
inline constexpr UINT IDC_PASSWORD_JOB = 15807;
// The labels for user name, job name and password are numbered here in steps of two, while the ids
// named for the fields themselves are 17410, 17412 and 17407, among the confidential and reserved
// jobs.
inline constexpr UINT IDC_USER_NAME_LABEL = 15808;
inline constexpr UINT IDC_JOB_NAME_LABEL = 15810;
inline constexpr UINT IDC_PASSWORD_LABEL = 15812;
inline constexpr UINT IDC_TINT_COLOR_3 = 15820;
inline constexpr UINT IDC_TINT_SETTING_223 = 15821;
inline constexpr UINT IDC_TINT_SETTINGS = 15822;
inline constexpr UINT IDC_SECURITY_OK = 15823;
inline constexpr UINT IDC_STAMP_ADD = 15824;
inline constexpr UINT IDC_TINT_ADD = 15825;

// User-setting dialog.
inline constexpr UINT IDC_USER_SETTING_LIST = 15900;
inline constexpr UINT IDC_USER_SETTING_NAME = 15901;
inline constexpr UINT IDC_USER_SETTING_SAVE = 15902;
inline constexpr UINT IDC_USER_SETTING_DELETE = 15903;
inline constexpr UINT IDC_USER_SETTING_INFO = 15905;
// The labels were given the last numbers: 15906 goes with the list at 15900 and 15907 with the
// information at 15905.
inline constexpr UINT IDC_USER_SETTING_LIST_LABEL = 15906;
inline constexpr UINT IDC_USER_SETTING_INFO_LABEL = 15907;

// Version dialog.
inline constexpr UINT IDC_ABOUT_LABEL_1 = 16401;
inline constexpr UINT IDC_ABOUT_VERSION = 16402;
inline constexpr UINT IDC_ABOUT_COPYRIGHT = 16403;
inline constexpr UINT IDC_ABOUT_LABEL_2 = 16404;
inline constexpr UINT IDC_ABOUT_HELPER_VERSION = 16406;
inline constexpr UINT IDC_ABOUT_OK = 16407;

// Administrator's settings dialog.
inline constexpr UINT IDC_PC_SETTINGS_LABEL_1 = 16607;
// The four ids that start with NOT_ALLOW are not one run: the header is 16608, and tint block,
// stamp and password are 16615 to 16617.
inline constexpr UINT IDC_NOT_ALLOW_HEADER = 16608;
inline constexpr UINT IDC_PC_SETTINGS_OPTION = 16611;
inline constexpr UINT IDC_USE_SYSTEM_FORMS = 16612;
inline constexpr UINT IDC_NOT_ALLOW_TINT_BLOCK = 16615;
inline constexpr UINT IDC_NOT_ALLOW_STAMP = 16616;
inline constexpr UINT IDC_NOT_ALLOW_PASSWORD = 16617;
inline constexpr UINT IDC_STANDARD_SETTINGS = 16618;
inline constexpr UINT IDC_PC_SETTINGS_LABEL_2 = 16619;
inline constexpr UINT IDC_PC_SETTINGS_LABEL_3 = 16620;
inline constexpr UINT IDC_STANDARD_SETTINGS_2 = 16621;
inline constexpr UINT IDC_PC_SETTINGS_LABEL_4 = 16622;

// Stamp dialog.
inline constexpr UINT IDC_STAMP_PREVIEW = 16703;
// From here to the delete button the ids of the tint-block dialog are 77 higher, for instance
// 16706 and 16783. After that the two dialogs part: OK is 16761 and 16827, which is 66. One
// dialog's code cannot serve the other by a fixed offset.
inline constexpr UINT IDC_STAMP_NAME_LABEL = 16704;
inline constexpr UINT IDC_STAMP_NAME_LIST = 16705;
inline constexpr UINT IDC_STAMP_NAME = 16706;
inline constexpr UINT IDC_STAMP_DELETE = 16708;
inline constexpr UINT IDC_STAMP_FILE_LABEL = 16709;
inline constexpr UINT IDC_STAMP_TEXT = 16710;
inline constexpr UINT IDC_STAMP_MULTI_TEXT = 16711;
inline constexpr UINT IDC_STAMP_OPEN_FILE = 16712;
inline constexpr UINT IDC_STAMP_ADD_FIELD = 16713;
inline constexpr UINT IDC_STAMP_KIND_LABEL = 16714;
inline constexpr UINT IDC_STAMP_KIND_TEXT = 16715;
inline constexpr UINT IDC_STAMP_KIND_BITMAP = 16716;
inline constexpr UINT IDC_STAMP_SETTING_510 = 16717;
inline constexpr UINT IDC_STAMP_PLACEMENT_GROUP = 16718;
inline constexpr UINT IDC_STAMP_POSITION_LABEL = 16719;
inline constexpr UINT IDC_STAMP_POSITION = 16720;
inline constexpr UINT IDC_STAMP_X_LABEL = 16721;
inline constexpr UINT IDC_STAMP_X = 16722;
inline constexpr UINT IDC_STAMP_Y_LABEL = 16723;
inline constexpr UINT IDC_STAMP_Y = 16724;
// The labels at the ends of the ranges come with Y before X, the reverse of the controls above,
// where X is 16722 and Y is 16724.
inline constexpr UINT IDC_STAMP_Y_MIN_LABEL = 16725;
inline constexpr UINT IDC_STAMP_Y_MAX_LABEL = 16726;
inline constexpr UINT IDC_STAMP_X_MIN_LABEL = 16727;
inline constexpr UINT IDC_STAMP_X_MAX_LABEL = 16728;
inline constexpr UINT IDC_STAMP_SIZE_LABEL = 16729;
inline constexpr UINT IDC_STAMP_SIZE = 16730;
// The maximum comes before the minimum here, and again for the size in the tint-block dialog. The
// ranges of 403, 404 and the angle have the minimum first.
inline constexpr UINT IDC_STAMP_SIZE_MAX_LABEL = 16731;
inline constexpr UINT IDC_STAMP_SIZE_MIN_LABEL = 16732;
inline constexpr UINT IDC_STAMP_CHG_TOP_STR = 16733;
inline constexpr UINT IDC_STAMP_TEXT_LABEL = 16734;
inline constexpr UINT IDC_STAMP_COLOR_LABEL = 16735;
inline constexpr UINT IDC_STAMP_COLOR = 16736;
// Settings 403 and 404 are two runs of four: label, minimum, maximum, control. 404 is 403 plus 4,
// so the controls are 16740 and 16744.
inline constexpr UINT IDC_STAMP_403_LABEL = 16737;
inline constexpr UINT IDC_STAMP_403_MIN_LABEL = 16738;
inline constexpr UINT IDC_STAMP_403_MAX_LABEL = 16739;
inline constexpr UINT IDC_STAMP_403 = 16740;
inline constexpr UINT IDC_STAMP_404_LABEL = 16741;
inline constexpr UINT IDC_STAMP_404_MIN_LABEL = 16742;
inline constexpr UINT IDC_STAMP_404_MAX_LABEL = 16743;
inline constexpr UINT IDC_STAMP_404 = 16744;
inline constexpr UINT IDC_STAMP_FONT_LABEL = 16746;
inline constexpr UINT IDC_STAMP_FONT = 16747;
inline constexpr UINT IDC_STAMP_STYLE_LABEL = 16748;
inline constexpr UINT IDC_STAMP_STYLE = 16749;
inline constexpr UINT IDC_STAMP_ANGLE_LABEL = 16751;
inline constexpr UINT IDC_STAMP_ANGLE_EDIT = 16752;
inline constexpr UINT IDC_STAMP_ANGLE_UNIT = 16753;
inline constexpr UINT IDC_STAMP_ANGLE_MIN_LABEL = 16754;
inline constexpr UINT IDC_STAMP_ANGLE_MAX_LABEL = 16755;
// Closes the run of the angle, four above its edit box at 16752, with the unit and the two range
// labels between them.
inline constexpr UINT IDC_STAMP_ANGLE = 16756;
inline constexpr UINT IDC_STAMP_814_LABEL = 16757;
inline constexpr UINT IDC_STAMP_814_1 = 16758;
inline constexpr UINT IDC_STAMP_814_2 = 16759;
inline constexpr UINT IDC_STAMP_FILE = 16760;
inline constexpr UINT IDC_STAMP_OK = 16761;
inline constexpr UINT IDC_STAMP_CANCEL = 16762;
inline constexpr UINT IDC_STAMP_DEFAULT = 16763;

// Tint-block dialog.
inline constexpr UINT IDC_TINT_PREVIEW = 16780;
inline constexpr UINT IDC_TINT_NAME_LABEL = 16781;
inline constexpr UINT IDC_TINT_NAME_LIST = 16782;
inline constexpr UINT IDC_TINT_NAME = 16783;
inline constexpr UINT IDC_TINT_MOTTLE_ICON = 16784;
inline constexpr UINT IDC_TINT_DELETE = 16785;
inline constexpr UINT IDC_TINT_TEXT_LABEL = 16786;
inline constexpr UINT IDC_TINT_TEXT = 16787;
inline constexpr UINT IDC_TINT_ADD_FIELD = 16788;
inline constexpr UINT IDC_TINT_PLACEMENT_GROUP = 16789;
inline constexpr UINT IDC_TINT_POSITION_LABEL = 16790;
inline constexpr UINT IDC_TINT_POSITION = 16791;
inline constexpr UINT IDC_TINT_SIZE_LABEL = 16792;
inline constexpr UINT IDC_TINT_SIZE = 16793;
inline constexpr UINT IDC_TINT_SIZE_MAX_LABEL = 16794;
inline constexpr UINT IDC_TINT_SIZE_MIN_LABEL = 16795;
// A label without a colour control beside it. The tint colours are 15803, 15804 and 15820, in the
// block of the security dialog.
inline constexpr UINT IDC_TINT_COLOR_LABEL = 16796;
// Likewise, the control named for setting 223 is IDC_TINT_SETTING_223, 15821.
inline constexpr UINT IDC_TINT_223_LABEL = 16797;
inline constexpr UINT IDC_TINT_821_LABEL = 16798;
// Three controls for the one setting 821, consecutive from 16799. Setting 823 has two, from 16825.
inline constexpr UINT IDC_TINT_821_1 = 16799;
inline constexpr UINT IDC_TINT_821_2 = 16800;
inline constexpr UINT IDC_TINT_821_3 = 16801;
// Label, minimum, maximum and control, in the order used for 403 and 404 in the stamp dialog.
// Setting 424 repeats the run 18 higher: 16805 goes with 16823.
inline constexpr UINT IDC_TINT_422_LABEL = 16802;
inline constexpr UINT IDC_TINT_422_MIN_LABEL = 16803;
inline constexpr UINT IDC_TINT_422_MAX_LABEL = 16804;
inline constexpr UINT IDC_TINT_422 = 16805;
inline constexpr UINT IDC_TINT_FONT_LABEL = 16806;
inline constexpr UINT IDC_TINT_FONT = 16807;
inline constexpr UINT IDC_TINT_STYLE_LABEL = 16808;
inline constexpr UINT IDC_TINT_STYLE = 16809;
inline constexpr UINT IDC_TINT_ANGLE_LABEL = 16810;
inline constexpr UINT IDC_TINT_ANGLE_EDIT = 16811;
inline constexpr UINT IDC_TINT_ANGLE_UNIT = 16812;
inline constexpr UINT IDC_TINT_ANGLE_MIN_LABEL = 16813;
inline constexpr UINT IDC_TINT_ANGLE_MAX_LABEL = 16814;
inline constexpr UINT IDC_TINT_ANGLE = 16815;
inline constexpr UINT IDC_TINT_MOTTLE_LABEL = 16816;
inline constexpr UINT IDC_TINT_MOTTLE = 16817;
inline constexpr UINT IDC_TINT_MOTTLE_ADD_DELETE = 16818;
inline constexpr UINT IDC_TINT_CHG_TOP_STR = 16819;
inline constexpr UINT IDC_TINT_424_LABEL = 16820;
inline constexpr UINT IDC_TINT_424_MIN_LABEL = 16821;
inline constexpr UINT IDC_TINT_424_MAX_LABEL = 16822;
inline constexpr UINT IDC_TINT_424 = 16823;
inline constexpr UINT IDC_TINT_823_LABEL = 16824;
inline constexpr UINT IDC_TINT_823_1 = 16825;
inline constexpr UINT IDC_TINT_823_2 = 16826;
inline constexpr UINT IDC_TINT_OK = 16827;
inline constexpr UINT IDC_TINT_CANCEL = 16828;
inline constexpr UINT IDC_TINT_DEFAULT = 16829;

// The dialog that adds a field to a mark's text.
inline constexpr UINT IDC_FIELD_LABEL = 16840;
// The seven fields are consecutive from 16841 to 16847, with the dialog's label just below them,
// so a range over the fields must start here and not at 16840.
inline constexpr UINT IDC_FIELD_USER_NAME = 16841;
inline constexpr UINT IDC_FIELD_PC_NAME = 16842;
inline constexpr UINT IDC_FIELD_IP_ADDRESS = 16843;
inline constexpr UINT IDC_FIELD_DOC_NAME = 16844;
inline constexpr UINT IDC_FIELD_DATE = 16845;
inline constexpr UINT IDC_FIELD_TIME = 16846;
inline constexpr UINT IDC_FIELD_COLLATE_NUMBER = 16847;

// Administrator's security dialog.
inline constexpr UINT IDC_ADMIN_MARKS_GROUP = 16900;
// The group, this label and the tint block are 1100 above those of the user's security dialog:
// 15801 and 16901. It ends there, as the stamp label is 15805 in the one and 16903 in the other.
inline constexpr UINT IDC_ADMIN_TINT_BLOCK_LABEL = 16901;
inline constexpr UINT IDC_ADMIN_TINT_BLOCK = 16902;
inline constexpr UINT IDC_ADMIN_STAMP_LABEL = 16903;
inline constexpr UINT IDC_ADMIN_STAMP = 16904;
inline constexpr UINT IDC_ADMIN_HEADER = 16905;
inline constexpr UINT IDC_ADMIN_HEADER_SETTINGS = 16906;
inline constexpr UINT IDC_ADMIN_PASSWORD_GROUP = 16907;
inline constexpr UINT IDC_ADMIN_PASSWORD = 16908;
inline constexpr UINT IDC_ADMIN_SECURITY_OK = 16909;
inline constexpr UINT IDC_ADMIN_SECURITY_DEFAULT = 16910;

// Confidential-job dialog.
inline constexpr UINT IDC_JOB_PASSWORD_PROMPT = 17001;
// Password, user name and job name are three runs of field, label and hint, 3 apart: 17002, 17005
// and 17008. The prompt at 17001 stands outside the runs. These fields are not IDC_PASSWORD,
// IDC_USER_NAME and IDC_JOB_NAME, which are in the 174xx range.
inline constexpr UINT IDC_JOB_PASSWORD = 17002;
inline constexpr UINT IDC_JOB_PASSWORD_LABEL = 17003;
inline constexpr UINT IDC_JOB_PASSWORD_HINT = 17004;
inline constexpr UINT IDC_JOB_USER_NAME = 17005;
inline constexpr UINT IDC_JOB_USER_NAME_LABEL = 17006;
inline constexpr UINT IDC_JOB_USER_NAME_HINT = 17007;
inline constexpr UINT IDC_JOB_JOB_NAME = 17008;
inline constexpr UINT IDC_JOB_JOB_NAME_LABEL = 17009;
inline constexpr UINT IDC_JOB_JOB_NAME_HINT = 17010;
inline constexpr UINT IDC_JOB_PASSWORD_OK = 17011;

// Extended-settings dialog: colour, halftone and photo enhancement.
inline constexpr UINT IDC_BRIGHTNESS_EDIT = 17100;
// Brightness, contrast, saturation, cyan, magenta and yellow share one pattern: the edit box is
// one below the up-down control and the label one above. For yellow that is 17150, 17151 and
// 17152. The distance from one to the next varies, so the up-down id is the one to keep in a
// table.
inline constexpr UINT IDC_BRIGHTNESS = 17101;
inline constexpr UINT IDC_BRIGHTNESS_LABEL = 17102;
// The four controls of setting 816 are out of order: 1 is 17112, 2 is 17149, 3 is this one and 4
// is 17156.
inline constexpr UINT IDC_SETTING_816_3 = 17105;
inline constexpr UINT IDC_CONTRAST_EDIT = 17106;
inline constexpr UINT IDC_CONTRAST = 17107;
inline constexpr UINT IDC_CONTRAST_LABEL = 17108;
// The dialog's own colour choice, with IDC_EXT_MONOCHROME at 17134 as its counterpart. Neither
// shares an id with IDC_COLOR or IDC_MONOCHROME in the 101xx range.
inline constexpr UINT IDC_EXT_COLOR = 17111;
inline constexpr UINT IDC_SETTING_816_1 = 17112;
inline constexpr UINT IDC_COLOR_ICON = 17113;
inline constexpr UINT IDC_COLOR_MATCH_ICON = 17114;
inline constexpr UINT IDC_CYAN_EDIT = 17116;
inline constexpr UINT IDC_CYAN = 17117;
inline constexpr UINT IDC_CYAN_LABEL = 17118;
inline constexpr UINT IDC_CYAN_ICON = 17119;
inline constexpr UINT IDC_SETTING_216 = 17122;
// The label follows the control here, as it does for settings 214 and 215. Setting 217 is the
// other way round, with the label at 17158 and the control at 17165.
inline constexpr UINT IDC_SETTING_216_LABEL = 17123;
inline constexpr UINT IDC_MAGENTA_EDIT = 17124;
inline constexpr UINT IDC_MAGENTA = 17125;
inline constexpr UINT IDC_MAGENTA_LABEL = 17126;
inline constexpr UINT IDC_MAGENTA_ICON = 17127;
inline constexpr UINT IDC_MONO_ICON = 17133;
inline constexpr UINT IDC_EXT_MONOCHROME = 17134;
// Setting 419 has yet another order: minimum, maximum, control, label.
inline constexpr UINT IDC_SETTING_419_MIN_LABEL = 17135;
inline constexpr UINT IDC_SETTING_419_MAX_LABEL = 17136;
inline constexpr UINT IDC_SETTING_419 = 17137;
inline constexpr UINT IDC_SETTING_419_LABEL = 17138;
inline constexpr UINT IDC_SETTING_549 = 17139;
inline constexpr UINT IDC_SATURATION_EDIT = 17140;
inline constexpr UINT IDC_SATURATION = 17141;
inline constexpr UINT IDC_SATURATION_LABEL = 17142;
inline constexpr UINT IDC_SETTING_214 = 17145;
inline constexpr UINT IDC_SETTING_214_LABEL = 17146;
inline constexpr UINT IDC_EXT_COLOR_MODE_LABEL = 17147;
inline constexpr UINT IDC_SETTING_512 = 17148;
inline constexpr UINT IDC_SETTING_816_2 = 17149;
inline constexpr UINT IDC_YELLOW_EDIT = 17150;
inline constexpr UINT IDC_YELLOW = 17151;
inline constexpr UINT IDC_YELLOW_LABEL = 17152;
inline constexpr UINT IDC_YELLOW_ICON = 17153;
inline constexpr UINT IDC_SETTING_816_4 = 17156;
inline constexpr UINT IDC_COLOR_ADJUST_GROUP = 17157;
inline constexpr UINT IDC_SETTING_217_LABEL = 17158;
inline constexpr UINT IDC_QPE_PREVIEW = 17162;
inline constexpr UINT IDC_SETTING_513 = 17163;
inline constexpr UINT IDC_SETTING_217 = 17165;
inline constexpr UINT IDC_QPE_MODE_LABEL = 17166;
inline constexpr UINT IDC_QPE_MODE = 17167;
inline constexpr UINT IDC_QPE_EFFECT = 17168;
inline constexpr UINT IDC_QPE_EFFECT_MIN_LABEL = 17169;
inline constexpr UINT IDC_QPE_EFFECT_MAX_LABEL = 17170;
inline constexpr UINT IDC_SETTING_215 = 17171;
inline constexpr UINT IDC_SETTING_215_LABEL = 17172;
inline constexpr UINT IDC_COLOR_METHOD_GROUP = 17173;
inline constexpr UINT IDC_EXT_OPTION_1 = 17175;
// In this name and the next two the number is an index, from 17177 to 17179. In the six after
// them, 406 and 407 are setting numbers.
inline constexpr UINT IDC_HALFTONE_1 = 17177;
inline constexpr UINT IDC_HALFTONE_2 = 17178;
inline constexpr UINT IDC_HALFTONE_3 = 17179;
// Control, minimum and maximum, repeated for 407 3 higher, so 17180 goes with 17183.
inline constexpr UINT IDC_HALFTONE_406 = 17180;
inline constexpr UINT IDC_HALFTONE_406_MIN_LABEL = 17181;
inline constexpr UINT IDC_HALFTONE_406_MAX_LABEL = 17182;
inline constexpr UINT IDC_HALFTONE_407 = 17183;
inline constexpr UINT IDC_HALFTONE_407_MIN_LABEL = 17184;
inline constexpr UINT IDC_HALFTONE_407_MAX_LABEL = 17185;
inline constexpr UINT IDC_EXT_OPTION_2 = 17187;
inline constexpr UINT IDC_EXT_SETTINGS_OK = 17189;
inline constexpr UINT IDC_EXT_OPTION_3 = 17191;

// Header dialogs, the user's and the administrator's.
inline constexpr UINT IDC_HEADER_ITEM_1_LABEL = 17200;
inline constexpr UINT IDC_HEADER_ITEM_2_LABEL = 17201;
inline constexpr UINT IDC_HEADER_ITEM_3_LABEL = 17202;
inline constexpr UINT IDC_HEADER_ITEM_4_LABEL = 17203;
inline constexpr UINT IDC_HEADER_ITEM_5_LABEL = 17204;
inline constexpr UINT IDC_HEADER_ITEM_6_LABEL = 17205;
// An item is its label plus 6, so item 4 is 17209 with the label 17203.
inline constexpr UINT IDC_HEADER_ITEM_1 = 17206;
inline constexpr UINT IDC_HEADER_ITEM_2 = 17207;
inline constexpr UINT IDC_HEADER_ITEM_3 = 17208;
inline constexpr UINT IDC_HEADER_ITEM_4 = 17209;
inline constexpr UINT IDC_HEADER_ITEM_5 = 17210;
inline constexpr UINT IDC_HEADER_ITEM_6 = 17211;
// The administrator's ids are the user's plus 18, for labels and items alike: item 1 is 17206 and
// 17224. Inside each set the item stays 6 above its label.
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_1_LABEL = 17218;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_2_LABEL = 17219;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_3_LABEL = 17220;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_4_LABEL = 17221;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_5_LABEL = 17222;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_6_LABEL = 17223;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_1 = 17224;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_2 = 17225;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_3 = 17226;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_4 = 17227;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_5 = 17228;
inline constexpr UINT IDC_ADMIN_HEADER_ITEM_6 = 17229;
// There is one id for the default button, with no second one for the administrator's dialog.
inline constexpr UINT IDC_HEADER_DEFAULT = 17230;

// Form-overlay dialog.
inline constexpr UINT IDC_FORM_NAME_LABEL = 17300;
inline constexpr UINT IDC_FORM_NAME = 17301;
inline constexpr UINT IDC_FORM_PRINT = 17302;
inline constexpr UINT IDC_FORM_DETAILS = 17303;
inline constexpr UINT IDC_FORM_CREATE_DATA = 17304;
inline constexpr UINT IDC_FORM_SETTING = 17305;
inline constexpr UINT IDC_FORM_EDIT = 17306;

// Confidential and reserved jobs.
inline constexpr UINT IDC_RESERVE_JOB = 17400;
// Kind n is 17401 + n, so kind 4 is 17405. The number for a kind of 0, 17401, is not assigned
// here.
inline constexpr UINT IDC_RESERVE_KIND_1 = 17402;
inline constexpr UINT IDC_RESERVE_KIND_2 = 17403;
inline constexpr UINT IDC_RESERVE_KIND_3 = 17404;
inline constexpr UINT IDC_RESERVE_KIND_4 = 17405;
inline constexpr UINT IDC_PASSWORD = 17407;
inline constexpr UINT IDC_USER_NAME = 17410;
inline constexpr UINT IDC_JOB_NAME = 17412;
inline constexpr UINT IDC_RESERVE_OPTION = 17413;

// Setting-information dialog.
inline constexpr UINT IDC_SETTING_INFO_TEXT = 17700;
inline constexpr UINT IDC_SETTING_INFO_PRINT = 17701;

// Consumables dialog.
inline constexpr UINT IDC_SHOW_TONER = 17802;
inline constexpr UINT IDC_HIDE_TONER = 17803;
inline constexpr UINT IDC_TONER_REFRESH_INTERVAL = 17805;
inline constexpr UINT IDC_GET_INFORMATION = 17807;

// Progress message and hideable warning.
inline constexpr UINT IDC_PROGRESS_TEXT = 17900;
// The ids from here to 18002 are numbered apart from the progress text at 17900.
inline constexpr UINT IDC_MESSAGE_ICON = 18000;
inline constexpr UINT IDC_MESSAGE_TEXT = 18001;
inline constexpr UINT IDC_MESSAGE_HIDE = 18002;

// Buttons that only open a dialog of the model's own.
inline constexpr UINT IDC_MODEL_DIALOG_1 = 19002;
// The six model dialogs have no regular step: 19002, 19006, 19021, 19026, 19323 and 19402. Mapping
// a button to its number takes a list.
inline constexpr UINT IDC_MODEL_DIALOG_2 = 19006;
inline constexpr UINT IDC_MODEL_DIALOG_3 = 19021;
inline constexpr UINT IDC_MODEL_DIALOG_4 = 19026;
inline constexpr UINT IDC_MODEL_DIALOG_5 = 19323;
inline constexpr UINT IDC_MODEL_DIALOG_6 = 19402;

// Output-settings dialog.
inline constexpr UINT IDC_OUTPUT_DEFAULT = 20183;
// Default, opposite and alternate are consecutive, and each icon is 8 above its choice: 20184 goes
// with 20192.
inline constexpr UINT IDC_OUTPUT_OPPOSITE = 20184;
inline constexpr UINT IDC_OUTPUT_ALTERNATE = 20185;
inline constexpr UINT IDC_OUTPUT_DEFAULT_ICON = 20191;
inline constexpr UINT IDC_OUTPUT_OPPOSITE_ICON = 20192;
// The highest id in the file. WM_COMMAND carries a control's id in 16 bits, so a new one has to
// stay below 65536.
inline constexpr UINT IDC_OUTPUT_ALTERNATE_ICON = 20193;
