/*
 * Keeps one header field's text from before and after the typing, and shows either one through the
 * window.
 */
#include "mainform/undo_header_step.h"

#include <utility>

#include "mainform/main_form.h"

THeaderStep::THeaderStep(TMainForm& form, QLineEdit* edit, QString before, QString after,
                         const QString& name, int merge_key)
    : TUndoStep(name),
      form_(form),
      edit_(edit),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_key_(merge_key) {}

void THeaderStep::undo() {
  form_.ShowHeaderText(edit_, before_);
}

void THeaderStep::redo() {
  if (done_) form_.ShowHeaderText(edit_, after_);
  done_ = true;
}

bool THeaderStep::mergeWith(const QUndoCommand* other) {
  after_ = static_cast<const THeaderStep*>(other)->after_;
  // A merge that brings the text back to what it held makes the step obsolete, and QUndoStack then
  // drops it from the stack.
  setObsolete(before_ == after_);
  return true;
}
