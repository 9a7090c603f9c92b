/*
 * Writes each change's before or after value into its node, picking the side through a pointer to
 * member. It then selects the node that was selected when the reset ran. Unlike other steps, the
 * first redo selects it too.
 */
#include "mainform/undo_reset_step.h"

#include <QStringLiteral>
#include <utility>

#include "mainform/main_form.h"

TResetStep::TResetStep(TMainForm& form, qf::ParamNode* selected, std::vector<Change> changes)
    : TUndoStep(QStringLiteral("Сбросить к умолчанию")),
      form_(form),
      selected_(selected),
      changes_(std::move(changes)) {}

void TResetStep::undo() {
  Apply(&Change::before);
}

void TResetStep::redo() {
  Apply(&Change::after);
}

void TResetStep::Apply(qf::RecordText Change::*value) {
  for (const Change& change : changes_) {
    change.node->Record()->value = change.*value;
    form_.RecordChanged(change.node);
  }
  form_.ShowStepNode(selected_);
}
