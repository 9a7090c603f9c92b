// A node removed with everything below it. The step holds the very nodes and
// records while the removal stands, and puts them back at their place when it
// is undone.
#pragma once

#include <memory>

#include "mainform/undo_step.h"
#include "model/param_node.h"

class TMainForm;

class TDeleteStep : public TUndoStep {
 public:
  TDeleteStep(TMainForm& form, qf::ParamNode* node, const QString& name);

  void undo() override;
  void redo() override;

 private:
  TMainForm& form_;
  qf::ParamNode* node_;
  qf::ParamNode* parent_ = nullptr;
  std::size_t row_ = 0;
  std::unique_ptr<qf::ParamNode> taken_;  // while the removal stands
};
