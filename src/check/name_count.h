// How many records use each internal name, the names matching as the INI
// service matches them. Records that share a name share one section of the
// file, so a save merges them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/param_tree.h"

namespace qf::check {

class NameCount {
 public:
  NameCount() = default;
  explicit NameCount(const ParamTree& tree);

  void Add(std::string_view name);
  void Remove(std::string_view name);
  std::size_t Count(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::size_t> counts_;
};

}  // namespace qf::check
