/*
 * Undo sets the selector back to the earlier model. Redo picks the later model again, except on
 * its first run.
 */
#include "mainform/undo_version_step.h"

#include "mainform/main_form.h"

TVersionStep::TVersionStep(TMainForm& form, int before, int after, const QString& name)
    : TUndoStep(name), form_(form), before_(before), after_(after) {}

void TVersionStep::undo() {
  form_.SelectVersion(before_);
}

void TVersionStep::redo() {
  if (done_) form_.SelectVersion(after_);
  done_ = true;
}
