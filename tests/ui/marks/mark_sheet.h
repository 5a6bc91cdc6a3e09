// A sheet of the sample printer with its security dialog open, working stamps or tint blocks through their dialogs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"

// The controls of one kind of mark, for the tests that go over both.
struct MarkControls {
  const char* kind;
  int add, selector, settings, name, text, remove, angle;
  // The record of a job that holds such a mark.
  StampRecord DriverDevmode::*record;
};

void PrintTo(const MarkControls& controls, std::ostream* out);

extern const MarkControls kStampControls;
extern const MarkControls kTintControls;

// The job's mark of that kind.
StampRecord MarkOf(host::Devmode job, const MarkControls& kind);

struct MarkSheet {
  MarkSheet(const host::Printer& printer, const MarkControls& kind);
  MarkSheet(const host::Printer& printer, const MarkControls& kind, host::Devmode job);
  ~MarkSheet();
  MarkSheet(const MarkSheet&) = delete;
  MarkSheet& operator=(const MarkSheet&) = delete;

  std::vector<std::wstring> Marks() const { return security[controls.selector].Items(); }
  std::wstring Chosen() const { return security[controls.selector].SelectedText(); }

  // The designer of a new mark, filled in.
  host::Dialog Design(const std::wstring& name, const std::wstring& text) const;
  // The dialog of the mark of that name.
  host::Dialog Edit(const std::wstring& name) const;
  void Close(const host::Dialog& designer);
  void Register(const std::wstring& name, const std::wstring& text) { Close(Design(name, text)); }
  void Delete(const std::wstring& name);
  // The text as the mark's dialog shows it.
  std::wstring TextOf(const std::wstring& name);
  // The angle that the mark's Defaults button brings back after the angle was moved away from `moved`.
  int DefaultAngleOf(const std::wstring& name, int moved);
  // Confirms the security dialog and the sheet, and gives what the application gets.
  host::Devmode Accept();

  const MarkControls& controls;
  host::DocumentSheet sheet;
  host::Dialog security;

 private:
  bool accepted_ = false;
};
