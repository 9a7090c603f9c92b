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

  // What a load builds is bounded by what the file holds as well, so that a
  // small file cannot ask for millions of nodes or items: each bound is a
  // share of the file's bytes, never below a floor that keeps a small file's
  // load to some tens of megabytes. Real files hold over a hundred bytes a
  // node and several bytes an item.
  std::uint64_t file_bytes_per_node = 16;
  std::uint64_t min_nodes = 100'000;
  std::uint64_t file_bytes_per_item = 2;
  std::uint64_t min_list_items = 1'000'000;
  std::uint64_t text_bytes_per_file_byte = 4;
  std::uint64_t min_text_bytes = 64ull << 20;
};

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Counts what the layout would build from the file, without building it.
// Throws LoadError naming the limit that would be passed: the fixed one, or
// the one for a file of this size. Linear in the file. Gives the number of
// groups and parameters the load will make.
std::uint64_t CheckLoadLimits(const IniFile& ini, bool group_layout, const LoadLimits& limits = {});

}  // namespace qf
