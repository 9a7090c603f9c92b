// What check found, in the order found: each a section of the file and a
// message about it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/param_node.h"

namespace qf::check {

struct Finding {
  std::string section;              // Windows-1251, as in the file
  std::string message;              // ready to print (UTF-8)
  const ParamNode* node = nullptr;  // the node it is about, in a check of a tree
  // The field of the record it is about: a key of the file (Value, Min, ...),
  // kNameField for the internal name, or null.
  const char* field = nullptr;
};

inline constexpr const char* kNameField = "local_name";

class FindingList {
 public:
  void Add(std::string_view section, std::string message, const char* field = nullptr);
  // The findings from position `first` on are about `node`.
  void SetNode(std::size_t first, const ParamNode* node);

  bool Empty() const { return findings_.empty(); }
  const std::vector<Finding>& Items() const { return findings_; }
  // One line each: "FILE: [section] message".
  void Print(std::ostream& out, std::string_view file) const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace qf::check
