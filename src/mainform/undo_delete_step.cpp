/*
 * Redo reads the node's parent and row before taking it out. Undo can then put the same node back
 * at that place and select it again.
 */
#include "mainform/undo_delete_step.h"

#include <utility>

#include "mainform/main_form.h"

TDeleteStep::TDeleteStep(TMainForm& form, qf::ParamNode* node, const QString& name)
    : TUndoStep(name), form_(form), node_(node) {}

void TDeleteStep::undo() {
  form_.PutNode(parent_, row_, std::move(taken_));
  form_.ShowStepNode(node_);
}

void TDeleteStep::redo() {
  parent_ = node_->Parent();
  row_ = node_->Row();
  taken_ = form_.TakeNode(node_);
  form_.ShowAfterRemoval(parent_);
}
