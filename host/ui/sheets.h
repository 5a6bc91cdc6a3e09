// A printer's two property sheets, open and ready to be worked.
#pragma once

#include "host/spooler/printer.h"
#include "host/ui/user.h"

namespace host {

// The sheet behind an application's Preferences button.
class DocumentSheet : public Dialog {
 public:
  explicit DocumentSheet(const Printer& printer) : DocumentSheet{printer, printer.DefaultDevmode()} {}
  DocumentSheet(const Printer& printer, Devmode devmode);

  User& user() { return player_; }
  // Clicks OK, and gives what the application gets.
  Devmode Accept();
  // Waits for the sheet to close, and tells whether the application saw OK.
  bool Finish();
  const Devmode& devmode() const { return devmode_; }

 private:
  Devmode devmode_;
  bool accepted_ = false;
  User player_;
};

// The driver's pages of the printer's properties.
class DeviceSheet : public Dialog {
 public:
  explicit DeviceSheet(const Printer& printer, WORD flags = 0);

  User& user() { return player_; }
  void Accept();
  bool Finish();

 private:
  bool accepted_ = false;
  User player_;
};

}  // namespace host
