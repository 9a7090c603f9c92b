/*
 * Each step keeps full copies of a node's values from before and after the change. Undo or redo
 * writes one of them into the node and tells the window the record changed. A merge keeps the
 * first step's before and takes the later step's after.
 */
#include "mainform/undo_record_step.h"

#include <utility>

#include "mainform/main_form.h"

qf::one_param CopyRecord(const qf::one_param& record) {
  qf::one_param copy;
  copy.is_group = record.is_group;
  copy.local_name = record.local_name;
  copy.param_name = record.param_name;
  copy.type = record.type;
  copy.edit = record.edit;
  copy.dim = record.dim;
  copy.default_value = record.default_value;
  copy.value = record.value;
  copy.min = record.min;
  copy.max = record.max;
  copy.index = record.index;
  // The list is owned through a unique_ptr, so it is copied item by item. A null list stays null.
  if (record.list) copy.list = std::make_unique<qf::ParamList>(*record.list);
  return copy;
}

TRecordStep::TRecordStep(TMainForm& form, qf::ParamNode* node, qf::one_param before,
                         qf::one_param after, const QString& name, int merge_key)
    : TUndoStep(name),
      form_(form),
      node_(node),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_key_(merge_key) {}

void TRecordStep::undo() {
  Apply(before_);
  form_.ShowStepNode(node_);
}

void TRecordStep::redo() {
  Apply(after_);
  if (shown_) form_.ShowStepNode(node_);
  shown_ = true;
}

// Typing that brings the field back to what it held leaves no step.
bool TRecordStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const TRecordStep*>(other);
  // Steps with the same merge key on another node stay separate steps.
  if (next->node_ != node_) return false;
  after_ = CopyRecord(next->after_);
  setObsolete(qf::SameRecord(before_, after_));
  return true;
}

void TRecordStep::Apply(const qf::one_param& values) {
  *node_->Record() = CopyRecord(values);
  form_.RecordChanged(node_);
}
