// qfparams dump [--model M] [--json] FILE
#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace qf::cli {

class DumpCommand {
 public:
  static int Run(const Options& options, std::ostream& out);
};

}  // namespace qf::cli
