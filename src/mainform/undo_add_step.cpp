/*
 * Adds the node on the first redo from the record it was built with. After that, undo takes that
 * same node out and keeps it, and redo puts it back at its remembered row.
 */
#include "mainform/undo_add_step.h"

#include <utility>

#include "mainform/main_form.h"

TAddStep::TAddStep(TMainForm& form, qf::ParamNode* parent, std::unique_ptr<qf::one_param> record,
                   qf::ParamNode* selected, const QString& name)
    : TUndoStep(name),
      form_(form),
      parent_(parent),
      selected_(selected),
      record_(std::move(record)) {}

void TAddStep::undo() {
  taken_ = form_.TakeNode(node_);
  form_.ShowStepNode(selected_);
}

// The first time, as the command does: the selection and the pane stay.
void TAddStep::redo() {
  if (record_) {
    node_ = form_.AddNode(parent_, std::move(record_));
    // The row is remembered so that a later redo puts the node back at the same place among its
    // siblings.
    row_ = node_->Row();
    return;
  }
  form_.PutNode(parent_, row_, std::move(taken_));
  form_.ShowStepNode(selected_);
}
