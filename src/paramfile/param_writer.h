// Writing the header and the tree in the layout of a version.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ini/ini_file.h"
#include "model/param_tree.h"
#include "paramfile/file_header.h"

namespace qf {

// Called once per node in tree order with the node's position and the number
// of nodes, so that a caller can show progress.
using WriteProgress = std::function<void(std::size_t position, std::size_t total)>;

// Starts from an empty file: the header, then every node in tree order, the
// group layout for QF7B and QFn and the flat layout otherwise.
IniFile WriteDocument(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress = {});

// The pass that leaves the bytes with no carriage return, run on the
// serialized file before it reaches the disk.
std::string StripCarriageReturns(std::string bytes);

// The exact bytes a save puts on the disk.
std::string SaveBytes(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress = {});

}  // namespace qf
