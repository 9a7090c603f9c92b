// A change of the values of one record: a field typed or picked, the list
// items, an in-place rename, or any other change made through
// TMainForm::ChangeRecord. Consecutive steps with the same merge key on the
// same node become one (typing into one field).
#pragma once

#include "mainform/undo_step.h"
#include "model/param_node.h"

class TMainForm;

class TRecordStep : public TUndoStep {
 public:
  static constexpr int kNoMerge = -1;

  TRecordStep(TMainForm& form, qf::ParamNode* node, qf::one_param before, qf::one_param after,
              const QString& name, int merge_key);

  void undo() override;
  void redo() override;
  int id() const override { return merge_key_; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Apply(const qf::one_param& values);

  TMainForm& form_;
  // Alive as long as the step: the node is in the tree whenever the step can
  // be undone or redone, and otherwise held by the step that took it out.
  qf::ParamNode* node_;
  qf::one_param before_;
  qf::one_param after_;
  int merge_key_;
  // The first redo is the change the user has just made in the pane.
  bool shown_ = false;
};

// A copy of the record's values, list items included.
qf::one_param CopyRecord(const qf::one_param& record);
