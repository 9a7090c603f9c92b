// The check of a file: everything that would not come back unchanged through a
// load and a save, or looks like a mistake, for the model the file was read
// in. What the bytes show (the header, repeats, integer keys, member lists,
// item keys, sections nothing reaches) comes with what each record read shows
// by itself (RecordChecker); TreeChecker checks a tree that has no file.
#pragma once

#include "check/finding_list.h"
#include "ini/ini_file.h"
#include "model/param_tree.h"

namespace qf::check {

class ParamChecker {
 public:
  // Findings in a stable order: the header, repeated names in file order, the
  // sections in tree order, then the sections nothing reaches in file order.
  static FindingList Check(const IniFile& ini, int model, const ParamTree& tree);
};

}  // namespace qf::check
