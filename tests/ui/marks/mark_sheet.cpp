/*
 * Works the security dialog and the mark dialogs behind it through a table of control ids, so that
 * one set of steps serves stamps and tint blocks alike. The constructors open the sheet and then
 * its security dialog, and the other methods start from there. Design and Edit hand back an open
 * dialog that the caller must close; Delete, TextOf and DefaultAngleOf close their own. Accept
 * confirms both levels, and without it the destructor cancels the security dialog.
 */
#include "tests/ui/marks/mark_sheet.h"

#include <exception>
#include <utility>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "ui/framework/ids/control_ids.h"

void PrintTo(const MarkControls& controls, std::ostream* out) { *out << controls.kind; }

const MarkControls kStampControls{.kind = "stamps",
                                  .add = IDC_STAMP_ADD,
                                  .selector = IDC_STAMP,
                                  .settings = IDC_STAMP_SETTINGS,
                                  .name = IDC_STAMP_NAME,
                                  .text = IDC_STAMP_TEXT,
                                  .remove = IDC_STAMP_DELETE,
                                  .angle = IDC_STAMP_ANGLE,
                                  .record = &DriverDevmode::stamp};
const MarkControls kTintControls{.kind = "tint blocks",
                                 .add = IDC_TINT_ADD,
                                 .selector = IDC_TINT_BLOCK,
                                 .settings = IDC_TINT_SETTINGS,
                                 .name = IDC_TINT_NAME,
                                 .text = IDC_TINT_TEXT,
                                 .remove = IDC_TINT_DELETE,
                                 .angle = IDC_TINT_ANGLE,
                                 .record = &DriverDevmode::tintBlock};

StampRecord MarkOf(host::Devmode job, const MarkControls& kind) {
  // The member pointer picks the stamp or the tint block, and the record is copied out because its
  // address in the job may be unaligned.
  return LoadUnaligned<StampRecord>(&(job.as<DriverDevmode>().*kind.record));
}

MarkSheet::MarkSheet(const host::Printer& printer, const MarkControls& kind)
    : MarkSheet{printer, kind, printer.DefaultDevmode()} {}

// `controls` is a reference, so `kind` must outlive this object. `security` is opened from
// `sheet`, which therefore has to stay declared before it.
MarkSheet::MarkSheet(const host::Printer& printer, const MarkControls& kind, host::Devmode job)
    : controls{kind}, sheet{printer, std::move(job)}, security{sheet[IDC_SECURITY].Open()} {}

MarkSheet::~MarkSheet() {
  // After a step that failed, the sheet's user closes whatever is still open.
  if (!accepted_ && std::uncaught_exceptions() == 0) security.Cancel();
}

host::Dialog MarkSheet::Design(const std::wstring& name, const std::wstring& text) const {
  const host::Dialog designer = security[controls.add].Open();
  designer[controls.name].Enter(name);
  designer[controls.text].Enter(text);
  return designer;
}

host::Dialog MarkSheet::Edit(const std::wstring& name) const {
  // This also changes the choice in the security dialog, since the settings button opens the
  // chosen mark.
  security[controls.selector].Select(name);
  return security[controls.settings].Open();
}

void MarkSheet::Close(const host::Dialog& designer) {
  designer[IDOK].Click();
  // A refused mark keeps its designer open behind a message, so a dialog that still exists means
  // failure.
  if (designer.Exists()) {
    ADD_FAILURE() << "refused: " << testing::PrintToString(sheet.user().AnswerMessage(designer));
  }
}

void MarkSheet::Delete(const std::wstring& name) {
  const host::Dialog editor = Edit(name);
  editor[controls.remove].Click();
  sheet.user().AnswerMessage(editor, IDYES);
  // The deletion is already stored by now; this only closes the editor.
  editor.Cancel();
}

std::wstring MarkSheet::TextOf(const std::wstring& name) {
  const host::Dialog editor = Edit(name);
  std::wstring text = editor[controls.text].Text();
  editor.Cancel();
  return text;
}

int MarkSheet::DefaultAngleOf(const std::wstring& name, int moved) {
  const host::Dialog editor = Edit(name);
  editor[controls.angle].Slide(moved);
  // With 60 as `moved` and a mark registered at 30, the result is 30; a button that did nothing
  // would give 60.
  editor[IDC_DEFAULT].Click();
  const int angle = editor[controls.angle].Position();
  editor.Cancel();
  return angle;
}

host::Devmode MarkSheet::Accept() {
  security[IDOK].Click();
  // A tint block is confirmed first.
  if (security.Exists()) sheet.user().AnswerMessage(security, IDYES);
  // Set once the security dialog is confirmed, so that the destructor does not cancel it again.
  accepted_ = true;
  return sheet.Accept();
}
