// check: everything that would not come back unchanged through a load and a
// save, or looks like a mistake, for the model the document was read in.
#pragma once

#include "cli/finding_list.h"
#include "cli/input_document.h"

namespace qf::cli {

class ParamChecker {
 public:
  // Findings in a stable order: the header, repeated names in file order, the
  // sections in tree order, then the sections nothing reaches in file order.
  static FindingList Check(const InputDocument& document);
};

}  // namespace qf::cli
