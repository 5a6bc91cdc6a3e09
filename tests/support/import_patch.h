// Puts a function of the test's own in the place of one that the test program, or a module that it loaded, imports
// from Windows, for as long as it lives. A test can then see how the code asks Windows for something, or change what
// Windows did before the code looks.
#pragma once

#include <windows.h>

#include <vector>

class ImportPatch {
 public:
  // Fails the test when the program does not import `function` by that name.
  ImportPatch(const char* function, const void* replacement) : ImportPatch{nullptr, function, replacement} {}
  // The same in a module that the program loaded, such as the driver; null stands for the program.
  ImportPatch(HMODULE module, const char* function, const void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // What the program called before, to be called from the replacement.
  template <typename Function>
  Function* original() const {
    return reinterpret_cast<Function*>(original_);
  }

 private:
  std::vector<BYTE*> slots_;
  void* original_ = nullptr;
};
