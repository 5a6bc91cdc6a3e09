/* What the VORLAQ printer user-interface module offers to the maker's own programs. C or C++, 64-bit Windows.
 *
 * Load the driver's configuration file (DRIVER_INFO_2::pConfigFile) and look the functions up by their plain names.
 * Texts are UTF-16 unless a comment says otherwise. No function lets an exception out.
 */
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* NOLINTBEGIN(modernize-*, performance-enum-size): this header is C. */

/* ==== Stamps ====================================================================================================== */

/* StampRecord::version. */
#define STAMP_RECORD_VERSION 0x00020000u

/* StampRecord::number. */
enum {
  STAMP_NUMBER_NONE = 0,              /* No stamp: nothing is drawn. 1 to 767 are the printer's built-in marks. */
  STAMP_NUMBER_NEW = 768,             /* A stamp that has not been registered yet. */
  STAMP_NUMBER_FIRST_REGISTERED = 769 /* The first of the stamps that the user has registered. */
};

/* StampRecord::kind. */
enum {
  STAMP_KIND_BITMAP = 1,      /* A bitmap of the driver's resources, which only the driver's own previews can draw. */
  STAMP_KIND_PRESET_TEXT = 2, /* The text of a built-in mark. */
  STAMP_KIND_USER_TEXT = 3,   /* The user's text; drawn like the former. */
  STAMP_KIND_PICTURE = 4      /* A picture file. */
};

/* StampRecord::layout, for texts. */
enum {
  STAMP_LAYOUT_SINGLE = 1, /* The first line of the text, once. */
  STAMP_LAYOUT_ROWS = 2,   /* The lines of the text, repeated in rows all over the page. */
  STAMP_LAYOUT_TILE = 3    /* Up to three lines in a square tile, which is repeated over the page. */
};

/* StampRecord::position: the choice from which the dialogs derive offsetX and offsetY. */
enum {
  STAMP_POSITION_CENTER = 2,
  STAMP_POSITION_TOP_LEFT = 3,
  STAMP_POSITION_BOTTOM_LEFT = 4,
  STAMP_POSITION_TOP_RIGHT = 5,
  STAMP_POSITION_BOTTOM_RIGHT = 6,
  STAMP_POSITION_TOP = 7,
  STAMP_POSITION_LEFT = 8,
  STAMP_POSITION_RIGHT = 9,
  STAMP_POSITION_BOTTOM = 10
};

/* StampRecord::sizeMode: what a scale of 100 means. */
enum {
  STAMP_SIZE_FIT_PAGE = 1, /* The stamp just fits into the page. */
  STAMP_SIZE_DIAGONAL = 2, /* The stamp is as long as the page's diagonal. */
  STAMP_SIZE_PATTERN = 3   /* The scale chooses the font height of a repeated text. */
};

/* StampRecord::colorMode. */
enum {
  STAMP_COLOR_MODE_INK = 1,  /* A stamp: drawn in its colour and density. */
  STAMP_COLOR_MODE_LIGHT = 2 /* A tint block: CreateStampBitmap draws its mask in black. */
};

/* The bits of StampRecord::style. */
enum {
  STAMP_STYLE_BOLD = 0x01,
  STAMP_STYLE_ITALIC = 0x02,
  STAMP_STYLE_UNDERLINE = 0x04,
  STAMP_STYLE_CIRCLE = 0x08, /* A circle around the text. */
  STAMP_STYLE_BOX = 0x10     /* A rectangle around the text. */
};

/* The bits of StampRecord::options. All but one are for the rendering module alone. */
enum {
  STAMP_OPTION_38 = 0x01,          /* Set in every record that the driver builds. */
  STAMP_OPTION_39_STAMP = 0x02,    /* A stamp's setting 814 has item 2. */
  STAMP_OPTION_40 = 0x04,          /* Setting 510 is on. */
  STAMP_OPTION_INVERT = 0x08,      /* A tint block's text and background change places. */
  STAMP_OPTION_42 = 0x10,          /* Carried along, never set by the driver. */
  STAMP_OPTION_39_TINT_LOW = 0x20, /* A tint block's setting 223 has item 2. */
  STAMP_OPTION_39_TINT_HIGH = 0x40 /* A tint block's setting 223 has item 0. */
};

/* The bits of StampRecord::macroUsage. */
enum {
  STAMP_USES_MACHINE_MACRO = 0x01, /* The text holds 'user', 'pc' or 'ip'. */
  STAMP_USES_COPY_MACRO = 0x02     /* The text holds 'col', so each copy needs a stamp of its own. */
};

/* One stamp or tint block, 904 bytes, as the DEVMODE and the stamp list files hold it. */
typedef struct StampRecord {
  DWORD version;    /* STAMP_RECORD_VERSION */
  DWORD size;       /* sizeof(StampRecord) */
  WCHAR name[32];   /* Shown in the list of stamps. */
  WCHAR text[64];   /* May hold the fields 'user', 'pc', 'ip', 'date', 'time', 'doc' and 'col', with the quotes. */
  WCHAR file[264];  /* The path of a picture stamp. */
  DWORD nameId;     /* The string that names a built-in mark, or 0. */
  DWORD bitmapId;   /* The resource of a built-in bitmap. */
  SHORT number;     /* STAMP_NUMBER_ */
  SHORT kind;       /* STAMP_KIND_ */
  SHORT layout;     /* STAMP_LAYOUT_ */
  SHORT position;   /* STAMP_POSITION_ */
  LONG offsetX;     /* From the page's centre to the stamp's, in percent of the page: -50 is the left edge. */
  LONG offsetY;     /* The same downwards. */
  SHORT sizeMode;   /* STAMP_SIZE_ */
  SHORT scale;      /* Percent. */
  SHORT density;    /* Percent: 100 is the full colour, 0 is white. */
  SHORT angle;      /* Tenths of a degree, clockwise. Only texts turn. */
  WCHAR font[32];   /* The face name. */
  COLORREF color;   /* Of a text. */
  DWORD style;      /* STAMP_STYLE_ */
  SHORT rowSpacing; /* Between the rows of a repeated text, in steps of 15 pixels. */
  SHORT value29;    /* This and the other values by number are carried along for the rendering module. */
  SHORT value30;
  SHORT value31;
  SHORT value32;
  SHORT lineStep; /* How many lines later each row starts than the one before; negative: the lines run on. */
  SHORT value34;
  SHORT mottle;      /* A tint block's security pattern. */
  BYTE block[16];    /* Carried along. */
  SHORT tileSize;    /* 1: 2048 pixels, 2: 3072, 3: 4096. */
  SHORT colorMode;   /* STAMP_COLOR_MODE_ */
  DWORD options;     /* STAMP_OPTION_ */
  DWORD macroUsage;  /* STAMP_USES_ */
  BYTE reserved[28]; /* Zero. */
} StampRecord;

/* The job whose values fill the fields of a stamp's text, 1636 bytes. */
typedef struct StampInfoBlock {
  SYSTEMTIME time;         /* 'date' and 'time'; both are empty when wYear is 0. */
  WCHAR userName[257];     /* 'user' */
  WCHAR computerName[277]; /* 'pc' */
  WCHAR documentName[262]; /* 'doc' */
  DWORD copyNumber;        /* 'col'; empty when 0. */
  BYTE reserved[24];       /* Not read. */
} StampInfoBlock;

/* The bitmap that a caller wants, 40 bytes. Sizes are in pixels. */
typedef struct StampBitmapRequest {
  LONG pageWidth;  /* The page that a repeated text covers; at least 1. */
  LONG pageHeight; /* Its sign is ignored. */
  WORD bitCount;   /* 1, 4, 8, 16, 24 or 32; 0 leaves the choice to the driver. */
  SHORT crop;      /* 1: only the part of the image that the stamp covers. */
  DWORD x;         /* Out: where that part lies on the image; 0 without crop and for a repeated text. */
  DWORD y;
  LONG imageWidth;   /* The size of the whole image; both 0 for the size of the page. */
  LONG imageHeight;  /* Negative for rows from top to bottom. */
  BYTE reserved[12]; /* Not read. */
} StampBitmapRequest;

/* Draws a stamp on white into a new device-independent bitmap, which only DeleteStampBitmap may free.
 *
 * A shorter record is taken as if zeros followed. A tile layout gives one tile, whatever the image size. TRUE with two
 * null pointers means that a cropped stamp covers nothing. FALSE means a missing argument, a block that is too small,
 * a size or bit count that makes no sense, or a picture that cannot be loaded.
 */
BOOL WINAPI CreateStampBitmap(BITMAPINFO** info, void** bits, const StampRecord* record, SIZE_T recordSize,
                              const StampInfoBlock* job, SIZE_T jobSize, StampBitmapRequest* request,
                              SIZE_T requestSize);

/* Frees what CreateStampBitmap returned and sets both pointers to null. Always TRUE. */
BOOL WINAPI DeleteStampBitmap(BITMAPINFO** info, void** bits);

/* ==== Quick answers about a printer =============================================================================== */

/* The size of the driver's DEVMODE with its private part. */
#define VQ_DEVMODE_SIZE 4740

/* Makes a complete DEVMODE of VQ_DEVMODE_SIZE bytes that obeys the printer's rules, from any DEVMODE or, for null, from
 * the printer's own. `mode` chooses the variant of the model description: 0 is the whole. FALSE on any failure.
 */
BOOL WINAPI ValidateVQMIPrint(HANDLE printer, const DEVMODEW* in, DEVMODEW* out, DWORD mode);

/* FormBaseEntry::flags. */
enum {
  FORM_BASE_CLASS_1 = 0x11, /* A model's paper that needs an output paper, or a form within the largest custom size. */
  FORM_BASE_CLASS_2 = 0x12  /* Any other paper. */
};

/* One paper, 96 bytes. Lengths are in tenths of a millimetre. */
typedef struct FormBaseEntry {
  WORD paper;          /* As in dmPaperSize. */
  WORD basePaper;      /* The same, or DMPAPER_USER for one of the spooler's forms. */
  SIZEL size;          /* Upright. */
  RECTL printableArea; /* Measured from the top left corner. */
  WCHAR name[32];      /* As DC_PAPERNAMES gives it, cut to fit. */
  WORD flags;          /* FORM_BASE_ */
  WORD callers;        /* Stays as the caller's buffer has it. */
} FormBaseEntry;

/* Gives the number of papers, or 0 on failure. Unless `list` is null it receives that number, and directly behind it,
 * so not aligned, a FormBaseEntry for each paper.
 */
WORD WINAPI GetFormBase(HANDLE printer, WORD* list);

/* Starts the job monitor for one job, unless the printer writes to a USB memory. Always TRUE. */
BOOL WINAPI ExecuteSeraph(HANDLE printer, DWORD jobID);

/* ==== Offline editing of a model ================================================================================= */

/* What the VQ_CFGX functions answer. */
typedef enum CfgxResult {
  CFGX_OK = 0,
  CFGX_BAD_FOLDER = -1,      /* The folder does not exist, is a file, or its path has 260 characters or more. */
  CFGX_NOT_EDITABLE = -2,    /* The setting is not in the model, or may not be changed offline. */
  CFGX_NOT_INITIALIZED = -3, /* The handle holds no model. */
  CFGX_WRONG_KIND = -4,      /* The kind of value does not fit the setting. */
  CFGX_DIALOG_DISABLED = -5, /* A whole dialog can be shown or hidden, not disabled. */
  CFGX_TEXT_TOO_LONG = -6,   /* A version text has more than 30 characters. */
  CFGX_FILE_FAILED = -7,     /* A user-setting file could not be copied or written; the folder keeps its own set. */
  CFGX_NO_PRINTER = -8,      /* The printer cannot be opened. */
  CFGX_REFUSED = -101,       /* The model's rules refuse the change. */
  CFGX_BAD_ARGUMENT = -1001, /* A null or empty argument, a count below 1, an unknown state or index. */
  CFGX_NO_MEMORY = -1002,    /* Out of memory, or the model could not be loaded. */
  CFGX_INTERNAL = -2000      /* The model lacks something that it must have. */
} CfgxResult;

/* The kinds of value of VQ_CFGXSetDefault. */
typedef enum CfgxValueType {
  CFGX_VALUE_NUMBER = 1,  /* value is the item of a list or the number of a numeric setting; count is not read. */
  CFGX_VALUE_TEXT = 2,    /* value points to count characters of text. */
  CFGX_VALUE_SWITCHES = 3 /* value points to count CfgxSwitch pairs for a setting of several check boxes. */
} CfgxValueType;

/* One check box of a setting of several; the items that no pair names stay as they are. */
typedef struct CfgxSwitch {
  DWORD item;
  DWORD on; /* 0 off, anything else on. */
} CfgxSwitch;

/* What VQ_CFGXGetControlState answers, and the others take. */
typedef enum CfgxControlState { CFGX_STATE_SHOWN = 1, CFGX_STATE_DISABLED = 2, CFGX_STATE_HIDDEN = 3 } CfgxControlState;

/* Opens the model that a driver data file names, with its files in `modelFolder`, for editing without a printer. The
 * calling program needs VQCFGXC.DAT beside it, whose entries UserIFModule and UIResourceModule name the modules. */
int WINAPI VQ_CFGXInit(HANDLE* handle, const WCHAR* dataFile, const WCHAR* modelFolder);
/* Makes a value the default of a setting that may be changed offline. `check` lets the rules refuse it; `propagate`
 * lets it change the settings that it recommends. */
int WINAPI VQ_CFGXSetDefault(HANDLE handle, DWORD setting, LONG_PTR value, int kind, int count, BOOL check,
                             BOOL propagate);
/* Takes every setting that may be changed offline from a DEVMODE of an installed printer. */
int WINAPI VQ_CFGXSetDefaultByDevmode(HANDLE handle, const WCHAR* printerName, const DEVMODEW* devmode);
/* A CFGX_STATE_ of a control, or of a whole dialog for control 0. */
int WINAPI VQ_CFGXGetControlState(HANDLE handle, int dialogId, int controlId);
/* Shows, disables or hides a control, or shows or hides a dialog. */
int WINAPI VQ_CFGXSetControlStateOnly(HANDLE handle, int dialogId, int controlId, int state);
/* The same state on the settings behind a control, a whole dialog, or the dialogs that a button opens. */
int WINAPI VQ_CFGXSetFunctionState(HANDLE handle, int dialogId, int controlId, int state);
/* Both of the last two. */
int WINAPI VQ_CFGXSetControlState(HANDLE handle, int dialogId, int controlId, int state);
/* The length of version text 0 (32-bit Windows) or 1 (64-bit Windows); `buffer` gets it only with room for the
 * terminator, so a first call with null gives the size to provide less one. */
int WINAPI VQ_CFGXGetVersionString(HANDLE handle, WCHAR* buffer, int size, int index);
int WINAPI VQ_CFGXSetVersionString(HANDLE handle, const WCHAR* text, int index);
/* Writes the model's four user-setting files into a folder, which may be the model's own. A failure leaves the folder's
 * earlier files as they were. The handle stays open. */
int WINAPI VQ_CFGXSave(HANDLE handle, const WCHAR* folder);
/* Frees the handle; null is ignored. */
void WINAPI VQ_CFGXExit(HANDLE handle);

/* ==== The model maker's tools ==================================================================================== */

/* Shows every page of a printer in one ordinary property sheet, with the diagnostic menu of the configuration view.
 * Cancel puts the settings back; OK stores nothing. The PropertySheetW result, or -1 when the printer cannot be
 * opened or its model cannot be loaded. */
int WINAPI ShowUIfromCFGX(HWND parent, const WCHAR* printerName);

/* The tools below take ANSI paths, and ask the user for any that is null. They answer TRUE or FALSE. */

/* Writes the dialogs 1000 to 1999 and the strings of a UI resource module as "VQ0000X4.E.CFX" and "VQ0000XS.CFX" into
 * its folder, whose name ("DE", "US" and so on) gives the language. With a null argument the user picks a folder,
 * and every "*bc.dll" below it is exported. TRUE when the last export succeeded. */
BOOL WINAPI CreateXMLFromUIResourceModule(const char* moduleName, const char* folder);
/* Writes the dialogs of a template file as one CSV table, "NAME.0x409.txt" and so on, for each language of the string
 * data beside it. */
BOOL WINAPI ConvertXML2CSV(const char* templatePath);
/* Shows the pages of a template file in a property sheet, with the model files of its folder. */
BOOL WINAPI PreviewUI(const char* templatePath, LANGID language);
/* Shows one dialog of a template file; FALSE without a window when the file lacks it. */
BOOL WINAPI PreviewDialog(const char* templatePath, LANGID language, UINT dialogId);
/* Builds every dialog of a template file in each language of its string data (or only in `language`, unless it is
 * 0), and lists each button or static text whose text is wider than the control. The list is written to
 * "AutoCheck.txt" beside the template. */
BOOL WINAPI AutoCheckString(const char* templatePath, BOOL showPreview, LANGID language);

/* NOLINTEND(modernize-*, performance-enum-size) */

#ifdef __cplusplus
}
#endif
