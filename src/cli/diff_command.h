// qfparams diff: the differences between two parameter files.
#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace qf::cli {

class DiffCommand {
 public:
  // Gives kExitSuccess when the files are equal, kExitFindings when they differ.
  static int Run(const Options& options, std::ostream& out);
};

}  // namespace qf::cli
