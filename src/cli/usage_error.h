// A command line that names no valid command, option, model or files.
#pragma once

#include <stdexcept>

namespace qf::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qf::cli
