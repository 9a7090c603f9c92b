// What the fuzz targets share: small load limits, so that no single input can
// take long, and a check that reports a broken promise as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/param_tree.h"
#include "paramfile/load_limits.h"

namespace qf::fuzz {

inline LoadLimits SmallLimits() {
  LoadLimits limits;
  limits.max_file_size = 1 << 20;
  limits.max_nodes = 20'000;
  limits.max_list_items = 100'000;
  limits.max_depth = 64;
  limits.max_text_bytes = 64 << 20;
  // Low floors, so that the bounds in proportion to the input are what a
  // fuzzed input meets first.
  limits.min_nodes = 500;
  limits.min_list_items = 2'000;
  limits.min_text_bytes = 1 << 20;
  return limits;
}

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A tree that a load gave must keep to the limits that load was given.
inline void CheckWithinLimits(const ParamTree& tree, const LoadLimits& limits) {
  Check(tree.NodeCount() <= limits.max_nodes, "node limit");
  Check(tree.TreeOrder().size() == tree.NodeCount(), "node count");
  std::uint64_t items = 0;
  for (const ParamNode* node : tree.TreeOrder()) {
    items += node->Record() ? node->Record()->ItemCount() : 0;
    std::uint64_t depth = 1;
    for (const ParamNode* up = node->Parent(); up; up = up->Parent()) ++depth;
    // The limit is on groups; a parameter may hang below a group at the limit.
    Check(depth <= limits.max_depth + (node->ChildCount() == 0 ? 1 : 0), "depth limit");
  }
  Check(items <= limits.max_list_items, "list item limit");
}

}  // namespace qf::fuzz
