// Bounds that keep any input file from exhausting memory or time. A load that
// would pass one of them stops with a LoadError before the tree is built.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ini/ini_file.h"

namespace qf {

struct LoadLimits {
  std::uint64_t max_file_size = 256ull * 1024 * 1024;
  std::uint64_t max_nodes = 4'000'000;
  std::uint64_t max_list_items = 16'000'000;
  std::uint64_t max_depth = 1'000;
  // Bytes of the names and texts the records would hold. In the group layout one
  // section can be read for many nodes, and every node's name is its whole path,
  // so a small file could otherwise ask for far more memory than it holds.
  std::uint64_t max_text_bytes = 1ull << 30;
};

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Counts what the layout would build from the file, without building it.
// Throws LoadError naming the limit that would be passed. Linear in the file.
void CheckLoadLimits(const IniFile& ini, bool group_layout, const LoadLimits& limits = {});

}  // namespace qf
