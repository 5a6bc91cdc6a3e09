/*
 * Reads the whole document kept in the printer data under the UCFX key, cuts one function's
 * element out of its text and writes the rest back with the same type; an ASSERT that fails before
 * the write leaves the stored value as it was.
 */
#include "tests/support/user_items.h"

#include <string>

#include <gtest/gtest.h>

void DropStoredList(const host::Printer& printer, FunctionID function) {
  std::wstring name = printer.files().Key(L"UCFX");
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer the call can only report the size needed, so its result is not checked here.
  GetPrinterDataW(printer.handle(), name.data(), &type, nullptr, 0, &size);
  std::string document(size, '\0');
  ASSERT_EQ(
      GetPrinterDataW(printer.handle(), name.data(), &type, reinterpret_cast<BYTE*>(document.data()), size, &size),
      ERROR_SUCCESS);
  // The function's own element, not an item that has the same number.
  const std::string attribute = " a=\"" + std::to_string(function) + '"';
  // The search stops at the first '>' and includes the closing quote, so 55 does not match 550.
  const auto isTheList = [&](size_t at) {
    return document.substr(at, document.find('>', at) - at).find(attribute) != std::string::npos;
  };
  size_t list = document.find("<F ");
  while (list != std::string::npos && !isTheList(list)) list = document.find("<F ", list + 1);
  ASSERT_NE(list, std::string::npos) << function;
  const size_t end = document.find("</F>", list);
  ASSERT_NE(end, std::string::npos);
  // The 4 is the length of the closing tag, which goes with its element.
  document.erase(list, end + 4 - list);
  ASSERT_EQ(SetPrinterDataW(printer.handle(), name.data(), type, reinterpret_cast<BYTE*>(document.data()),
                            static_cast<DWORD>(document.size())),
            ERROR_SUCCESS);
}
