// qfparams check [--model M] FILE
#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace qf::cli {

class CheckCommand {
 public:
  static int Run(const Options& options, std::ostream& out);
};

}  // namespace qf::cli
