// Findings that a record shows by itself, whatever file it came from: its edit
// level against the model, its type code, and its value texts against their
// type and limits.
#pragma once

#include "check/finding_list.h"
#include "model/one_param.h"

namespace qf::check {

class RecordChecker {
 public:
  explicit RecordChecker(int model) : model_(model) {}

  void CheckEditLevel(const one_param& record, FindingList& findings) const;
  // Parameters only: a group has no type.
  void CheckType(const one_param& record, FindingList& findings) const;
  // `with_value` false leaves Value out: read from a file without the key, it
  // only repeats Default.
  void CheckValues(const one_param& record, bool with_value, FindingList& findings) const;

 private:
  int model_;
};

}  // namespace qf::check
