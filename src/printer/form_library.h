// What the driver and the maker's form-overlay library agree on. Texts are in the ANSI code page.
#pragma once

#include <windows.h>

#include <cstddef>

struct PaperBlock {
  WORD width;  // Tenths of a millimetre.
  WORD height;
  WORD printableWidth;  // Dots.
  WORD printableHeight;
  WORD code;
  WORD reserved[3];
  const char* name;  // May be null.
};
static_assert(offsetof(PaperBlock, name) == 16 && sizeof(PaperBlock) == 24);

// The print settings for which a form is wanted.
struct FormRequestRecord {
  WORD orientation;  // As in the DEVMODE.
  WORD reserved1[3];
  PaperBlock paper;
  WORD pagesPerSheet;  // 0, 2 or 4.
  WORD reserved2[3];
  WORD zoomPercent;
  WORD reserved3[3];
  PaperBlock outputPaper;
  WORD resolution;
  WORD kind;       // kFormRequestKind.
  WORD colorMode;  // kFormColor or kFormMonochrome.
  WORD format;     // kFormFormatColor or kFormFormatMonochrome.
  WORD modelId;
  WORD halftone;
  WORD reserved4[2];
};
static_assert(offsetof(FormRequestRecord, paper) == 8 && offsetof(FormRequestRecord, pagesPerSheet) == 32);
static_assert(offsetof(FormRequestRecord, zoomPercent) == 40 && offsetof(FormRequestRecord, outputPaper) == 48);
static_assert(offsetof(FormRequestRecord, resolution) == 72 && sizeof(FormRequestRecord) == 88);

inline constexpr WORD kFormRequestKind = 2;
inline constexpr WORD kFormColor = 1;
inline constexpr WORD kFormMonochrome = 2;
inline constexpr WORD kFormFormatMonochrome = 3;
inline constexpr WORD kFormFormatColor = 0x4001;
// The formats that a printer takes: the first alone, or both.
inline constexpr WORD kMonochromeFormFormats[2] = {kFormFormatMonochrome, 0};
inline constexpr WORD kColorFormFormats[2] = {kFormFormatMonochrome, kFormFormatColor};

// The room for a name in the list of forms, and for what a search tells about a form.
inline constexpr size_t kFormNameSize = 25;
inline constexpr size_t kFormSearchAnswerSize = 272;
// What a search leaves in `found` when it could not tell.
inline constexpr WORD kFormSearchUndecided = 0xFFFF;
inline constexpr int kFormConfirmed = 1;

// The library's exports, each named as its type without "Function". A result of 0 means no, or a failure. A form is
// known by its number, which is negative for one that is in no list.
using VQGetFormListNumFunction = int WINAPI(const void* caller, HWND owner, DWORD currentForm);
using VQGetFormListFunction = int WINAPI(HWND owner, int first, int last, DWORD currentForm, int* count, DWORD* forms,
                                         char (*names)[kFormNameSize]);
using VQFormDetailsDlgFunction = int WINAPI(HWND owner, FormRequestRecord* request, WORD slots, const char* printer,
                                            const char* driverModule, const char* port, DWORD* form, void* reserved);
using VQCreateFormDlgFunction = int WINAPI(HWND owner, FormRequestRecord* request, const char* printer,
                                           const char* driverModule, DWORD* form, WORD* status, WORD* format,
                                           void* reserved);
using VQEntryFormEditDlgFunction = int WINAPI(HWND owner, FormRequestRecord* request, const char* printer,
                                              const char* driverModule, DWORD* form, void* reserved);
using VQDriverFormServiceFunction = int WINAPI();
using VQSetFormConfirmFunction = int WINAPI(HWND owner, FormRequestRecord* request, const char* printer,
                                            const char* driverModule, DWORD form, WORD mode);
using VQSearchFormFunction = int WINAPI(FormRequestRecord* request, WORD formatCount, const WORD* formats, DWORD form,
                                        WORD* found, void* answer);
using VQSetDevOverlayFunction = int WINAPI(FormRequestRecord* request, WORD formatCount, const WORD* formats, WORD use,
                                           WORD source, const char* name, WORD number, WORD count, void* reserved1,
                                           void* reserved2, DWORD* form);
// Must be there, but the driver has no use for it.
using VQGetDevFormNameFunction = int WINAPI();
