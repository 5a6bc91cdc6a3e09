// Describes the present print settings to the form-overlay library.
#pragma once

#include <string>
#include <string_view>

#include "base/handles.h"
#include "printer/form_library.h"

namespace UIProc {

class CUIProcMgr;

// A copy of the text in the ANSI code page, with its end, in memory that GlobalFree frees. Null on failure.
char* WideToAnsiGlobal(std::wstring_view text) noexcept;
using UniqueGlobalText = UniqueHandle<char*, GlobalFree>;

// The record, with the paper names that it points at. The fields behind a setting that the model lacks stay zero.
class FormRequest {
 public:
  explicit FormRequest(CUIProcMgr& manager);
  FormRequest(const FormRequest&) = delete;
  FormRequest& operator=(const FormRequest&) = delete;

  FormRequestRecord* get() noexcept { return &record_; }

 private:
  void BuildFormRequest(CUIProcMgr& manager);

  FormRequestRecord record_{};
  UniqueGlobalText paperName_;
  UniqueGlobalText outputPaperName_;
};

// A printer's or a port's name as the library takes it. Throws when it cannot be converted.
class AnsiName {
 public:
  explicit AnsiName(std::wstring_view name);

  // Null for none.
  const char* get() const noexcept { return text_.empty() ? nullptr : text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace UIProc
