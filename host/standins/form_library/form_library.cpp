// Stands in for the form-overlay library. It knows the forms 1 to 3, and its dialogs end at once.
//
// Each export leaves its latest arguments in the environment variable of its own name, and the record that it was given
// in VQUI_FORM_REQUEST. These variables steer it:
//   VQUI_FORM_REFUSES  the names of the exports that give 0
//   VQUI_FORM_CHOICE   the form that a dialog or VQSetDevOverlay ends with; 2 without it. One that the creation dialog
//                      ends with is listed from then on, as "Form n".
//   VQUI_FORM_FOUND    what a search leaves in `found`, in place of the truth
//   VQUI_FORM_LIST     "wild" claims more forms than there is room for, with names that have no end

#include "printer/form_library.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/text.h"

namespace {

constexpr std::string_view kForms[] = {"Letterhead", "Invoice", "Ruled paper"};
constexpr int kFormCount = std::ssize(kForms);

std::string Setting(const char* name) {
  char value[256]{};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

int NumberSetting(const char* name, int fallback) {
  const std::string value = Setting(name);
  return value.empty() ? fallback : static_cast<int>(std::strtol(value.c_str(), nullptr, 0));
}

std::string Word(const char* text) { return text ? text : "null"; }
std::string Word(int number) { return std::to_string(number); }
std::string Word(DWORD form) { return std::to_string(static_cast<int>(form)); }

template <typename First, typename... Rest>
std::string Words(First first, Rest... rest) {
  return (Word(first) + ... + ('|' + Word(rest)));
}

std::string Describe(const PaperBlock& paper) {
  return Words(paper.width, paper.height, paper.printableWidth, paper.printableHeight, paper.code, paper.name);
}

// Gives the export's result.
int Record(const char* name, const std::string& arguments, const FormRequestRecord* request = nullptr) {
  SetEnvironmentVariableA(name, arguments.c_str());
  if (request) {
    const FormRequestRecord& r = *request;
    const std::string text = Word(r.orientation) + " [" + Describe(r.paper) + "] " +
                             Words(r.pagesPerSheet, r.zoomPercent) + " [" + Describe(r.outputPaper) + "] " +
                             Words(r.resolution, r.kind, r.colorMode, r.format, r.modelId, r.halftone);
    SetEnvironmentVariableA("VQUI_FORM_REQUEST", text.c_str());
  }
  return (Setting("VQUI_FORM_REFUSES") + ' ').find(std::string{name} + ' ') == std::string::npos;
}

int Choose(DWORD* form, int result) {
  if (result) *form = NumberSetting("VQUI_FORM_CHOICE", 2);
  return result;
}

// The form that the creation dialog has made, if any.
std::optional<int> MadeForm() {
  const std::string made = Setting("VQUI_FORM_MADE");
  if (made.empty()) return std::nullopt;
  return static_cast<int>(std::strtol(made.c_str(), nullptr, 0));
}

int ListedForms() { return kFormCount + (MadeForm() ? 1 : 0); }

}  // namespace

extern "C" {
VQGetFormListNumFunction VQGetFormListNum;
VQGetFormListFunction VQGetFormList;
VQFormDetailsDlgFunction VQFormDetailsDlg;
VQCreateFormDlgFunction VQCreateFormDlg;
VQEntryFormEditDlgFunction VQEntryFormEditDlg;
VQDriverFormServiceFunction VQDriverFormService;
VQSetFormConfirmFunction VQSetFormConfirm;
VQSearchFormFunction VQSearchForm;
VQSetDevOverlayFunction VQSetDevOverlay;
VQGetDevFormNameFunction VQGetDevFormName;
}

int WINAPI VQGetFormListNum(const void* /*caller*/, HWND /*owner*/, DWORD currentForm) {
  return Record(__func__, Words(currentForm)) ? ListedForms() : 0;
}

int WINAPI VQGetFormList(HWND /*owner*/, int first, int last, DWORD currentForm, int* count, DWORD* forms,
                         char (*names)[kFormNameSize]) {
  if (!Record(__func__, Words(first, last, currentForm, *count))) return 0;
  const bool wild = Setting("VQUI_FORM_LIST") == "wild";
  *count = std::min(*count, ListedForms());
  for (int index = 0; index < *count; ++index) {
    const bool made = index == kFormCount;
    forms[index] = made ? static_cast<DWORD>(*MadeForm()) : index + 1;
    SetFieldText(names[index], made ? "Form " + std::to_string(*MadeForm()) : std::string{kForms[index]});
    if (wild) std::ranges::fill(names[index], static_cast<char>('A' + index));
  }
  if (wild) *count = 1'000'000;
  return 1;
}

int WINAPI VQFormDetailsDlg(HWND /*owner*/, FormRequestRecord* request, WORD slots, const char* printer,
                            const char* driverModule, const char* port, DWORD* form, void* /*reserved*/) {
  return Choose(form, Record(__func__, Words(slots, printer, driverModule, port, *form), request));
}

int WINAPI VQCreateFormDlg(HWND /*owner*/, FormRequestRecord* request, const char* printer, const char* driverModule,
                           DWORD* form, WORD* status, WORD* format, void* /*reserved*/) {
  const int made = Choose(form, Record(__func__, Words(printer, driverModule, *form, *status, *format), request));
  if (made) SetEnvironmentVariableA("VQUI_FORM_MADE", std::to_string(static_cast<int>(*form)).c_str());
  return made;
}

int WINAPI VQEntryFormEditDlg(HWND /*owner*/, FormRequestRecord* request, const char* printer, const char* driverModule,
                              DWORD* form, void* /*reserved*/) {
  return Choose(form, Record(__func__, Words(printer, driverModule, *form), request));
}

int WINAPI VQDriverFormService() { return Record(__func__, "called"); }

int WINAPI VQSetFormConfirm(HWND /*owner*/, FormRequestRecord* request, const char* printer, const char* driverModule,
                            DWORD form, WORD mode) {
  return Record(__func__, Words(printer, driverModule, form, mode), request);
}

int WINAPI VQSearchForm(FormRequestRecord* request, WORD formatCount, const WORD* formats, DWORD form, WORD* found,
                        void* answer) {
  if (!Record(__func__, Words(formatCount, formats[0], formats[1], form), request)) return 0;
  const bool known = form >= 1 && form <= kFormCount;
  StoreUnaligned(found, static_cast<WORD>(NumberSetting("VQUI_FORM_FOUND", known)));
  if (known) SetFieldText({static_cast<char*>(answer), kFormNameSize}, kForms[form - 1]);
  return 1;
}

int WINAPI VQSetDevOverlay(FormRequestRecord* request, WORD formatCount, const WORD* formats, WORD use, WORD source,
                           const char* name, WORD number, WORD count, void* /*reserved1*/, void* /*reserved2*/,
                           DWORD* form) {
  return Choose(
      form, Record(__func__, Words(formatCount, formats[0], formats[1], use, source, name, number, count), request));
}

int WINAPI VQGetDevFormName() { return Record(__func__, "called"); }
