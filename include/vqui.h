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

/* ==== Dialogs ===================================================================================================== */

/* Each shows one of the driver's dialogs for the printer's stored settings and hands back what the user chose. Nothing
 * is written back to the printer. `owner` may be null.
 */

/* DispPasswordDialog and DispPageMergeDialog give one of these; the other two may also give 0 when the settings could
 * not be kept for Cancel, and -1 when the dialog could not be created.
 */
typedef enum DispDialogResult {
  DISP_DIALOG_OK = 1,       /* The caller's storage holds the user's choice. */
  DISP_DIALOG_CANCELLED = 2 /* Cancelled, or failed: nothing was changed. */
} DispDialogResult;

/* The names and the password under which the printer holds a confidential job, 44 bytes. Texts are in the ANSI code
 * page, each ends within its field, and a longer one is cut.
 */
typedef struct ConfidentialJobRecord {
  DWORD passwordRule; /* Written by DispSecurityPrintingDialog only: the model's rule for the password. */
  char password[8];
  char userName[16];
  char jobName[16];
} ConfidentialJobRecord;

/* Asks for the user name, job name and password of a confidential job, from what the record holds. When no window can
 * be shown the record is completed without asking: an empty user name becomes the Windows user's, and an empty
 * password the printer's default; the result is then DISP_DIALOG_OK too.
 */
int WINAPI DispPasswordDialog(HANDLE printer, ConfidentialJobRecord* record, HWND owner);

/* The bits of DispPageMergeDialog's byte. */
typedef enum PageMergeFlags {
  PAGE_MERGE_LANDSCAPE = 0x01,   /* Read, and returned as it was. */
  PAGE_MERGE_FOUR = 0x02,        /* Four pages on a sheet; else two. */
  PAGE_MERGE_ORDER_4_LOW = 0x04, /* The order of four is item 2 * LOW + HIGH of the model's setting. */
  PAGE_MERGE_ORDER_4_HIGH = 0x08,
  PAGE_MERGE_ORDER_2_CHOSEN = 0x10, /* The order of two: item 6 without this bit, else item 5, */
  PAGE_MERGE_ORDER_2_HIGH = 0x20,   /* or item 4 with this bit too. */
  PAGE_MERGE_BORDER = 0x40,         /* A frame around each page. The dialog does not show it, but keeps it. */
  PAGE_MERGE_KEPT = 0x80            /* Returned as it was. */
} PageMergeFlags;

/* Several pages on one sheet, in the order that the byte gives. */
int WINAPI DispPageMergeDialog(HANDLE printer, HWND owner, BYTE* flags);

/* How the copies are kept apart in the output tray: the item number of the printer's setting. */
int WINAPI DispOutputSettingsDialog(HANDLE printer, HWND owner, WORD* value);

/* The six fields of the header and footer, four bits each from the lowest: top left, top centre, top right, bottom
 * left, bottom centre, bottom right. 0 is the model's first field. The high eight bits are 0 on return.
 */
typedef DWORD HeaderFieldsWord;

/* The security settings of a job: a tint block and a stamp, each a whole StampRecord on return; the header and its
 * fields; the confidential job with its record. `printerName` decides whether the user administers the printer. No new
 * stamp or tint block can be designed from here.
 */
int WINAPI DispSecurityPrintingDialog(HANDLE printer, HWND owner, LPCWSTR printerName, StampRecord* stamp,
                                      StampRecord* tintBlock, BYTE* header, HeaderFieldsWord* fields,
                                      BYTE* confidential, ConfidentialJobRecord* record);

/* NOLINTEND(modernize-*, performance-enum-size) */

#ifdef __cplusplus
}
#endif
