// "Принять" in the comparison with another file: the chosen fields of matched
// records take the other file's values, and the chosen records that only the
// other file has are added where they stand there, all as one step.
#pragma once

#include <memory>
#include <vector>

#include "mainform/undo_step.h"
#include "model/param_node.h"

class TMainForm;

class TTakeOverStep : public TUndoStep {
 public:
  struct RecordChange {
    qf::ParamNode* node;
    qf::one_param before;
    qf::one_param after;
  };
  // A new subtree, put below parent (the roots when null): right after the
  // node `after` when it is set, else as the last child when at_end, else as
  // the first. `after` may be a node added earlier in the same step.
  struct Addition {
    qf::ParamNode* parent = nullptr;
    qf::ParamNode* after = nullptr;
    bool at_end = false;
    std::unique_ptr<qf::ParamNode> subtree;  // while not in the tree
    qf::ParamNode* node = nullptr;
  };

  TTakeOverStep(TMainForm& form, std::vector<RecordChange> changes, std::vector<Addition> additions,
                qf::ParamNode* selected);

  bool Empty() const { return changes_.empty() && additions_.empty(); }

  void undo() override;
  void redo() override;

 private:
  std::size_t RowOf(const Addition& addition) const;

  TMainForm& form_;
  std::vector<RecordChange> changes_;
  // In the order they are added: a later one may follow an earlier one.
  std::vector<Addition> additions_;
  qf::ParamNode* selected_;
};
