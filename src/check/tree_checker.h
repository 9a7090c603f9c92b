// The check of a loaded tree, without the file it came from: what each record
// shows by itself, list values that are no index of the record's items, names
// that a save and a load in the model's layout would not give back, and
// internal names that several records share.
#pragma once

#include "check/finding_list.h"
#include "check/name_count.h"
#include "check/record_checker.h"
#include "model/param_tree.h"

namespace qf::check {

class TreeChecker {
 public:
  // `names` counts the internal names of the tree being checked.
  TreeChecker(int model, const NameCount& names);

  // Every node in tree order, each finding naming its node.
  FindingList CheckTree(const ParamTree& tree) const;
  // The findings about one node.
  void CheckNode(const ParamNode& node, FindingList& findings) const;

 private:
  void CheckGroupLayoutName(const ParamNode& node, FindingList& findings) const;
  void CheckListIndex(const one_param& record, FindingList& findings) const;

  RecordChecker records_;
  const NameCount& names_;
  bool group_layout_;
};

}  // namespace qf::check
