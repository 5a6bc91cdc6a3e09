/*
 * Runs a property sheet on the thread of a User and lets the Dialog base stand for its window.
 * That thread writes accepted_ and devmode_, so they are final only after Finish.
 */
#include "host/ui/sheets.h"

namespace host {

DocumentSheet::DocumentSheet(const Printer& printer, Devmode devmode)
    : devmode_{std::move(devmode)}, player_{[this, &printer] { accepted_ = printer.ShowDocumentSheet(devmode_); }} {
  // The base is built before player_, so it gets its window only here.
  Dialog::operator=(player_.Top());
}

Devmode DocumentSheet::Accept() {
  Ok();
  Require(Finish(), L"the application did not see OK");
  return devmode_;
}

bool DocumentSheet::Finish() {
  player_.Finish();
  return accepted_;
}

DeviceSheet::DeviceSheet(const Printer& printer, WORD flags)
    : player_{[this, &printer, flags] { accepted_ = printer.ShowDeviceSheet(flags); }} {
  Dialog::operator=(player_.Top());
}

void DeviceSheet::Accept() {
  Ok();
  Require(Finish(), L"the spooler did not see OK");
}

bool DeviceSheet::Finish() {
  player_.Finish();
  return accepted_;
}

}  // namespace host
