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
  LONG pageHeight; /* Its sign only counts when the image takes the page's size: then as that of imageHeight. */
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

/* ==== Settings by number ========================================================================================== */

/* The record through which a program reads and changes single settings. The driver reads and writes only the named
 * fields; the rest is the caller's. The two halves of the job's DEVMODE lie wherever the two offsets say, counted from
 * the start of the record, and need not be aligned.
 */
#pragma pack(push, 1)
typedef struct VqddDataRecord {
  BYTE callers1[130];
  SHORT publicOffset; /* Where the 220 bytes of the DEVMODEW's standard members are. */
  BYTE callers2[4];
  CHAR driverInfo[32]; /* ANSI, zero-terminated; handed out by VQDD_GetDrivInfo. */
  BYTE callers3[264];
  SHORT privateOffset; /* Where the driver's 4520 private bytes are. */
  BYTE callers4[212];
  CHAR printerName[260]; /* ANSI, zero-terminated. */
} VqddDataRecord;
#pragma pack(pop)

/* The numbers of the settings. */
enum {
  VQDD_ID_COPIES = 10,         /* One value: 1 to the range's highest number. */
  VQDD_ID_ORIENT = 20,         /* One value: 1 portrait, 2 landscape. No range. */
  VQDD_ID_PAPER_SIZE = 30,     /* PaperRangeRecord, VqddPaperData, VqddPaperSet. */
  VQDD_ID_PAPER_SOURCE = 40,   /* ItemListRecord of source numbers; one value. */
  VQDD_ID_COLOR = 50,          /* One value: 1 black and white, 2 colour. */
  VQDD_ID_MEDIA = 60,          /* ItemListRecord of media codes; one value. */
  VQDD_ID_THUMBNAIL = 90,      /* ItemListRecord of orders; VqddPagesPerSheet. */
  VQDD_ID_ZOOM = 120,          /* VqddZoom. */
  VQDD_ID_OVERLAY = 130,       /* One value of VQDD_OVERLAY_ bits; VqddOverlayData, VqddOverlaySet. */
  VQDD_ID_HALFTONE = 140,      /* VqddHalftoneRange; VqddHalftone. Only in black and white. */
  VQDD_ID_FONT_SUBS = 150,     /* One value: 1 when substitution is offered; 1 device fonts, 0 TrueType. */
  VQDD_ID_DUPLEX = 160,        /* VqddDuplexRange; VqddDuplex. */
  VQDD_ID_RESOLUTION = 170,    /* ItemListRecord of dots per inch; one value. */
  VQDD_ID_UPSIDE_DOWN = 180,   /* One value: 1 rotated by half a turn, 0 not. */
  VQDD_ID_OFFSET = 190,        /* VqddOffsetRange; VqddOffset. */
  VQDD_ID_PAPER_SIZE_EX = 202, /* PaperRangeEx, VqddPaperDataEx, VqddPaperSetEx. */
  VQDD_ID_BACKWARD = 210,      /* One value: 1 last page first, 0 not. */
  VQDD_ID_COLLATE = 220,       /* One value: 1 collated, 0 not. */
  VQDD_ID_FACEUP_DOWN = 230,   /* VqddTrayList; VqddTray. */
  VQDD_ID_EXT_OVERLAY = 260,   /* Listed by VQDD_GetCmdLevel, refused by the others. */
  VQDD_ID_FUNC_LEVEL = 270,    /* The same. */
  VQDD_ID_MTYPE = 280          /* ItemListRecord of media-type codes; one value. */
};

/* The results of VQDD_GetRange, VQDD_GetData and VQDD_SetData. */
enum {
  VQDD_OK = 0,
  VQDD_UNKNOWN_ID = -1,     /* This function does not serve the number. */
  VQDD_BAD_ARGUMENT = -2,   /* A null pointer, a refused value or header, or a dmFields that lacks the setting. */
  VQDD_NOT_OFFERED = -3,    /* The number is known, but this printer or the current settings do not offer it. */
  VQDD_MAILBOX_FAILED = -6, /* The printer could not be opened again for the mailbox number. */
  VQDD_FAILED = -7          /* The printer or its model could not be opened, or a step inside failed. */
};

/* A list of codes. Call once with a null `entries` for the count, then with room for that many. */
typedef struct ItemListRecord {
  WORD count;     /* Out. */
  WORD entrySize; /* Out: always 2. */
  BYTE callers[4];
  WORD* entries;
} ItemListRecord;

#pragma pack(push, 1)
/* VQDD_ID_PAPER_SIZE range. Lengths in tenths of a millimetre. */
typedef struct PaperRangeRecord {
  WORD largestWidth, largestHeight, smallestWidth, smallestHeight; /* Of the user-defined size. */
  WORD count;                                                      /* Of the paper codes. */
  WORD* codes;                                                     /* Null for the count only. */
} PaperRangeRecord;
#pragma pack(pop)

/* VQDD_ID_PAPER_SIZE's current paper: width, height, printable width and height, the two margins, its code. */
typedef struct VqddPaperData {
  WORD width, height, printableWidth, printableHeight, marginX, marginY, code;
} VqddPaperData;

/* VQDD_ID_PAPER_SIZE: a paper by its code; width and height count only for the user-defined size. */
typedef struct VqddPaperSet {
  SHORT width, height;
  WORD code;
} VqddPaperSet;

/* The same for VQDD_ID_PAPER_SIZE_EX, with a version (1) and the size of the structure in front. */
typedef struct PaperRangeEx {
  DWORD version, size;
  DWORD largestWidth, largestHeight, smallestWidth, smallestHeight, count;
  BYTE callers[4];
  WORD* codes;
} PaperRangeEx;
typedef struct VqddPaperDataEx {
  DWORD version, size;
  DWORD width, height, printableWidth, printableHeight, marginX, marginY, code;
} VqddPaperDataEx;
typedef struct VqddPaperSetEx {
  DWORD version, size;
  LONG width, height;
  DWORD code;
} VqddPaperSetEx;

/* VqddZoom::mode. */
enum { VQDD_ZOOM_OFF = 0, VQDD_ZOOM_BY_RATE = 1, VQDD_ZOOM_TO_FIT = 3 };

/* VQDD_ID_ZOOM. The range writes the highest rate to `unused1` and the lowest to `unused2`. */
typedef struct VqddZoom {
  WORD rate; /* Percent, 50 to 200. */
  WORD unused1, unused2;
  WORD paperCode; /* The paper that is printed on. */
  WORD mode;      /* VQDD_ZOOM_ */
  WORD fit;       /* To fit: 1 centred, 3 at the corner. */
} VqddZoom;

/* VQDD_ID_THUMBNAIL: 0, 2 or 4 pages on a sheet; the order 1 to 4, or for a booklet 65535 or 65534. */
typedef struct VqddPagesPerSheet {
  WORD pages, order, border; /* border 1: a frame around each page. */
} VqddPagesPerSheet;

/* VQDD_ID_HALFTONE: mode 0 automatic, 2 pattern, 3 photo; the grain and the lightness. */
typedef struct VqddHalftoneRange {
  SHORT words[15];
} VqddHalftoneRange;
typedef struct VqddHalftone {
  SHORT mode, first, second;
} VqddHalftone;

/* VqddOverlayData::state, and the bits of the range. */
enum { VQDD_OVERLAY_OFF = 0, VQDD_OVERLAY_UNKNOWN = 1, VQDD_OVERLAY_ELSEWHERE = 2, VQDD_OVERLAY_FOUND = 4 };

/* VQDD_ID_OVERLAY. The form library writes `found` and `answer`. */
typedef struct VqddOverlayData {
  WORD state, found;
  BYTE answer[272];
} VqddOverlayData;
/* mode 0 off, 1 by name, 2 by number (1 to 512), 4 a new form by name. */
typedef struct VqddOverlaySet {
  WORD mode;
  SHORT number;
  CHAR name[260];
} VqddOverlaySet;

/* VQDD_ID_DUPLEX. mode 0 one-sided, 1 two-sided from the front, 2 from the back; edge 0 to 2; margins in steps of
 * 10, up to the range's limit. */
typedef struct VqddDuplexRange {
  WORD available, unused, frontLimit, backLimit;
} VqddDuplexRange;
typedef struct VqddDuplex {
  SHORT mode, edge, front, back;
} VqddDuplex;

/* VQDD_ID_OFFSET, in tenths of a millimetre. */
typedef struct VqddOffsetRange {
  WORD highestTop, highestLeft, lowestTop, lowestLeft, step;
} VqddOffsetRange;
typedef struct VqddOffset {
  SHORT top, left;
} VqddOffset;

/* VQDD_ID_FACEUP_DOWN: tray codes 1 to 6, 3 being the mailbox. */
typedef struct VqddTrayList {
  WORD unused, count;
  BYTE callers[4];
  WORD* codes;
} VqddTrayList;
#pragma pack(push, 1)
typedef struct VqddTray {
  WORD code;
  DWORD mailbox; /* The mailbox number for code 3; 0xFFFFFFFF when none is stored. */
} VqddTray;
#pragma pack(pop)

/* The block that VQDD_GetDrivInfo writes: its size and the record's driver information. */
typedef struct VqddDriverInfo {
  WORD size; /* Always 40. */
  CHAR text[32];
} VqddDriverInfo;

/* The size of VqddDriverInfo, 34. With a block, also fills it: its `size` is 40 all the same. */
int WINAPI VQDD_GetDrivInfo(const VqddDataRecord* record, VqddDriverInfo* out);
/* 2 or 3, the level of a number's command; -1 for an unknown number. The first argument is not read. */
int WINAPI VQDD_GetCmdLevel(const void* unused, int id);
/* Writes the range or the choices of a setting in the form of its number. */
int WINAPI VQDD_GetRange(VqddDataRecord* record, int id, void* out);
/* Writes the current value of a setting in the form of its number. */
int WINAPI VQDD_GetData(VqddDataRecord* record, int id, void* out);
/* Changes a setting: `value` is the value itself or points at the structure of its number. On success the record's
 * two halves hold the new DEVMODE; on failure the record is untouched. */
int WINAPI VQDD_SetData(VqddDataRecord* record, int id, ULONG_PTR value);
/* Does nothing and returns 1. */
int WINAPI VQDD_GetOrgDevMode(void);

/* ==== A print dialog of the caller's own ========================================================================== */

/* DRVUICustomizeFunc's commands, and what their arguments a1 to a7 carry. Every command that gives data takes a
 * buffer at a4 and a pointer at a5 to its size in bytes: a null buffer gets the size needed and CUSTOMIZE_MORE_DATA; a
 * size that is too small gets CUSTOMIZE_MORE_DATA alone, and nothing is written. The size is not written back
 * otherwise. */
enum {
  CUSTOMIZE_OPEN = 0,           /* a1 CUSTOMIZE_FROM_, a2 the printer's name (UTF-16), a3 its length in bytes, a4 room
                                   for the new handle, a5 its size (at least 8), a6 the DEVMODE for
                                   CUSTOMIZE_FROM_DEVMODE. The handle argument is not read. */
  CUSTOMIZE_REBUILD = 1,        /* a2 a DEVMODE to start again from. After a failure only CUSTOMIZE_RELEASE helps. */
  CUSTOMIZE_GET_DEVMODE = 2,    /* The DEVMODE of the present settings, VQ_DEVMODE_SIZE bytes. */
  CUSTOMIZE_GET_SELECTABLE = 3, /* a1 CUSTOMIZE_KEY_: the values that can be chosen now, DWORD each. */
  CUSTOMIZE_GET_ALL = 4,        /* a1 CUSTOMIZE_KEY_: all of its values. Copies give {lowest, highest} of both. */
  CUSTOMIZE_GET_VALUE = 5,      /* a1 CUSTOMIZE_KEY_: the present value, one DWORD. */
  CUSTOMIZE_SET_VALUE = 6,      /* a1 CUSTOMIZE_KEY_, a2 the value; its rules follow. */
  CUSTOMIZE_RELEASE = 8         /* Closes the handle, which is gone afterwards. */
};

/* Where CUSTOMIZE_OPEN takes the first settings from. */
enum {
  CUSTOMIZE_FROM_MODEL = 0,   /* The model's defaults. */
  CUSTOMIZE_FROM_PRINTER = 1, /* The printer's own DEVMODE. */
  CUSTOMIZE_FROM_DEVMODE = 2  /* a6. */
};

/* The settings, and the values of each. A value is a small number, not an item of the model. */
enum {
  CUSTOMIZE_KEY_COPIES = 0,        /* The number of copies itself. */
  CUSTOMIZE_KEY_DUPLEX = 1,        /* 0 one-sided, 2 two-sided. */
  CUSTOMIZE_KEY_COLOR = 2,         /* 0 black and white, 1 colour. */
  CUSTOMIZE_KEY_PAGES = 3,         /* Pages per sheet: 0 one, 1 two, 2 four. */
  CUSTOMIZE_KEY_PAGE_ORDER = 4,    /* The order of those pages, 0 to 3. */
  CUSTOMIZE_KEY_PAGE_BORDER = 5,   /* 0 no frame around each page, 1 a frame. */
  CUSTOMIZE_KEY_BINDING_EDGE = 6,  /* 0 to 2. */
  CUSTOMIZE_KEY_COLLATE = 7,       /* 0 not collated, 1 collated. */
  CUSTOMIZE_KEY_JOB_CORRAL = 10000 /* 0 printed at once, 1 kept for combining with other jobs. */
};

/* DRVUICustomizeFunc's results. */
enum {
  CUSTOMIZE_OK = 0,
  CUSTOMIZE_FAILED = 1,        /* No handle, no printer, no model, a missing argument or a value the key lacks. */
  CUSTOMIZE_MORE_DATA = 2,     /* The buffer is null, and the size needed is at a5; or it is too small. */
  CUSTOMIZE_UNSUPPORTED = 3,   /* An unknown command, or a key that the printer does not offer now. */
  CUSTOMIZE_NOT_SELECTABLE = 4 /* The value cannot be chosen with the present settings. */
};

/* Reads and changes a few settings of a printer for a program that draws its own print dialog. Exported by ordinal 1.
 */
DWORD WINAPI DRVUICustomizeFunc(void* handle, DWORD command, DWORD_PTR a1, DWORD_PTR a2, DWORD_PTR a3, void* a4,
                                DWORD* a5, const DEVMODEW* a6, DWORD_PTR a7);

/* ==== Dialogs and texts for the maker's programs ================================================================== */

/* A handle on the dialog templates, strings and help of a printer's model, from VQMIResourceInit to VQMIResourceExit.
 * It belongs to the thread that opened it. */
typedef struct VqmiResources* HVQMIRESOURCES;

/* Opens the handle for a printer, its driver's name and its driver data file; null on any failure, also when the
 * model lacks the service's strings or any help file. */
HVQMIRESOURCES WINAPI VQMIResourceInit(const WCHAR* printerName, const WCHAR* driverName, const WCHAR* dataFile);
/* A dialog of the service's templates, which the handle owns until VQMIResourceExit; null when there is none. */
const DLGTEMPLATE* WINAPI VQMIGetDlgTemplate(HVQMIRESOURCES resources, WORD dialogId);
/* A string of the service, "" when it has none. The text lives until the next VQMIGetString or VQMIGetDynamicData
 * on the handle. */
const WCHAR* WINAPI VQMIGetString(HVQMIRESOURCES resources, DWORD stringId);
/* A piece of the service's dynamic data, in the same buffer. */
const WCHAR* WINAPI VQMIGetDynamicData(HVQMIRESOURCES resources, DWORD dataId);
/* The help file of the service's dialogs. */
const WCHAR* WINAPI VQMIGetHelpPath(HVQMIRESOURCES resources);
/* Closes the handle. Null is ignored. */
void WINAPI VQMIResourceExit(HVQMIRESOURCES resources);

/* ==== The form-overlay program ==================================================================================== */

/* The kinds of VQFormDrvSupportCapabilities and VQFormPrinterSpec: first the counts, then the lists they size. */
enum { VQFORM_COUNTS = 0, VQFORM_LISTS = 1 };

/* One paper, 24 bytes. Lengths are in tenths of a millimetre; the user-defined size (code 256) has none. */
typedef struct FormPaperEntry {
  WORD width, height, printableWidth, printableHeight;
  WORD code;
  BYTE callers[6]; /* Not written. */
  char* name;      /* The caller's room, of the longest name + 1 bytes, for the ANSI name. */
} FormPaperEntry;

/* What VQFormPrinterSpec's counts say. */
typedef struct FormPrinterSpecCounts {
  WORD versions;       /* 2 */
  WORD papers;         /* The paper sizes. */
  WORD paperNameSize;  /* The longest of their names + 1. */
  WORD outputPapers;   /* The sizes a page may be zoomed to. */
  WORD outputNameSize; /* The longest of their names + 1. */
  WORD units;          /* 3 */
  WORD resolutions;
  WORD colorModes;     /* 2 for a colour printer, else 1. */
  WORD driverNameSize; /* 32 when there is a driver name, else 0. */
  WORD formLevels;
} FormPrinterSpecCounts;

/* Where VQFormPrinterSpec writes its lists; a null pointer skips its list, except `unit`. */
typedef struct FormPrinterSpecLists {
  WORD* versions; /* 1, 2 */
  FormPaperEntry* papers;
  WORD* unit;         /* 2; required. */
  WORD* units;        /* 2, 4, 0 */
  WORD* largestZoom;  /* 200 */
  WORD* smallestZoom; /* 50 */
  FormPaperEntry* outputPapers;
  WORD* resolutions; /* In dots per inch. */
  WORD* colorModes;  /* 1, 2 for a colour printer; else 2. */
  char* driverName;  /* 33 bytes: the driver's name for its installation, ANSI. */
  WORD* formLevels;
} FormPrinterSpecLists;

/* The models and form-function levels that the printer's driver supports: the counts, or with VQFORM_LISTS the
 * lists. Null outputs are skipped. 0 when the printer or its model cannot be opened, else 1. */
int WINAPI VQFormDrvSupportCapabilities(const char* printerName, WORD kind, WORD* models, WORD* levels);
/* Fills FormPrinterSpecCounts or FormPrinterSpecLists. 0 when the printer or its model cannot be opened, or the
 * lists miss `unit`; else 1. The third argument is not read. */
int WINAPI VQFormPrinterSpec(const char* printerName, WORD kind, void* unused, void* record);

/* VQFormFitMagnification's modes. */
enum { VQFORM_FIT_SIZE = 0, VQFORM_FIT_TWO_UP = 2, VQFORM_FIT_FOUR_UP = 4 };

/* The percentage that fits a form onto a paper. Mode 0 takes {width, height} of both and gives 50 to 200; modes 2 and
 * 4 take {paper width, height, printable width, height} of the source only. -1 for missing arrays or sizes that leave
 * nothing to divide by; other modes give 100. */
short WINAPI VQFormFitMagnification(short* source, short* target, short mode);

/* VQFormService's kinds. */
enum { VQFORM_SLOT_STATUS = 0, VQFORM_DEVICE_FONT = 1 };

/* VQFORM_SLOT_STATUS: the model's slot status. VQFORM_DEVICE_FONT: `buffer` holds an ANSI face name, "@" in front
 * for vertical writing, and must have room for 101 bytes; it is replaced by the name of the printer's font that stands
 * for it, and the length is returned. 0 when there is none or on failure. */
short WINAPI VQFormService(short kind, const char* printerName, char* buffer);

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
 * data beside it. FALSE when that data cannot be read or names no language. */
BOOL WINAPI ConvertXML2CSV(const char* templatePath);
/* Shows the pages of a template file in a property sheet, with the model files of its folder. */
BOOL WINAPI PreviewUI(const char* templatePath, LANGID language);
/* Shows one dialog of a template file; FALSE without a window when the file lacks it. */
BOOL WINAPI PreviewDialog(const char* templatePath, LANGID language, UINT dialogId);
/* Builds every dialog of a template file in each language of its string data (or only in `language`, unless it is
 * 0), and lists each button or static text whose text is wider than the control. The list is written to
 * "AutoCheck.txt" beside the template. */
BOOL WINAPI AutoCheckString(const char* templatePath, BOOL showPreview, LANGID language);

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
