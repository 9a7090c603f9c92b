// qfparams convert [--model M] [--to M2] IN OUT
#pragma once

#include "cli/command_line.h"

namespace qf::cli {

class ConvertCommand {
 public:
  // Throws FileError for an unreadable IN, an OUT that is IN, or a failed write.
  static int Run(const Options& options);

 private:
  static void RefuseSameFile(const std::string& in, const std::string& out);
};

}  // namespace qf::cli
