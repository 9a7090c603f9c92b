// A new group or parameter hung on the tree. Undoing it takes the very node
// out again and keeps it for a redo.
#pragma once

#include <memory>

#include "mainform/undo_step.h"
#include "model/param_node.h"

class TMainForm;

class TAddStep : public TUndoStep {
 public:
  // selected: the node selected when the command ran, selected again after an
  // undo or a redo.
  TAddStep(TMainForm& form, qf::ParamNode* parent, std::unique_ptr<qf::one_param> record,
           qf::ParamNode* selected, const QString& name);

  void undo() override;
  void redo() override;

 private:
  TMainForm& form_;
  qf::ParamNode* parent_;
  qf::ParamNode* selected_;
  std::unique_ptr<qf::one_param> record_;  // until the first redo
  qf::ParamNode* node_ = nullptr;
  std::size_t row_ = 0;
  std::unique_ptr<qf::ParamNode> taken_;  // while undone
};
