// One side of a comparison: what was read of a parameter file.
#pragma once

#include <cstdint>
#include <optional>

#include "model/param_tree.h"
#include "paramfile/file_header.h"

namespace qf {

struct ComparedFile {
  const FileHeader& header;
  std::optional<std::int32_t> system_code;  // QF; nullopt when missing or not an integer
  const ParamTree& tree;
};

struct CompareOptions {
  // QF names the model a file is for. Off when the caller has said for which
  // model each file is read, so that the content of files of two models can be
  // compared: a conversion to another model then compares equal.
  bool compare_system_code = true;
};

}  // namespace qf
