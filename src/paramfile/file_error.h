#pragma once

#include <stdexcept>

namespace qf {

// A file that cannot be read or written; the message names the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qf
