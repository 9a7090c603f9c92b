// check: local names that the layout of the model cannot read back.
#pragma once

#include "check/finding_list.h"
#include "model/one_param.h"

namespace qf::check {

class LayoutNameChecker {
 public:
  explicit LayoutNameChecker(int model);

  // Once for each node's record, in tree order.
  void Check(const one_param& record, FindingList& findings) const;

 private:
  bool group_layout_;
};

}  // namespace qf::check
