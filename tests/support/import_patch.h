// Puts a function of the test's own in the place of one that the test program, or a module that it loaded such as the
// driver, imports from Windows, for as long as it lives. A test can then see how the code asks Windows for something,
// or change what Windows did before the code looks.
#pragma once

#include <windows.h>

#include <vector>

class ImportPatch {
 public:
  // Fails the test when the program, or the module given, does not import `function` by that name.
  ImportPatch(const char* function, const void* replacement, HMODULE module = nullptr);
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
