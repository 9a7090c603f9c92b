// "Сбросить к умолчанию" over one parameter or every parameter below a group:
// the values that differed from their defaults, set back as one step.
#pragma once

#include <string>
#include <vector>

#include "mainform/undo_step.h"
#include "model/param_node.h"

class TMainForm;

class TResetStep : public TUndoStep {
 public:
  struct Change {
    qf::ParamNode* node;
    qf::RecordText before;
    qf::RecordText after;
  };

  TResetStep(TMainForm& form, qf::ParamNode* selected, std::vector<Change> changes);

  void undo() override;
  void redo() override;

 private:
  void Apply(qf::RecordText Change::*value);

  TMainForm& form_;
  qf::ParamNode* selected_;
  std::vector<Change> changes_;
};
