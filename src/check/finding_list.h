// What check found, in the order found: each a section of the file and a
// message about it. A file can repeat one mistake millions of times, so only
// so many findings of one kind are kept, and the rest are counted.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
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
  static constexpr std::size_t kMaxOfAKind = 1000;

  void Add(std::string_view section, std::string message, const char* field = nullptr);
  // The findings from position `first` on are about `node`.
  void SetNode(std::size_t first, const ParamNode* node);

  bool Empty() const { return findings_.empty(); }
  // The findings kept, at most kMaxOfAKind of each kind.
  const std::vector<Finding>& Items() const { return findings_; }
  // Findings not kept, of all kinds.
  std::size_t Omitted() const;
  // One line each: "FILE: [section] message"; after the last kept finding of
  // a kind with more, "FILE: N more findings like the one above".
  void Print(std::ostream& out, std::string_view file) const;

 private:
  // The message with its quoted texts and numbers left out: "member \"a\" is
  // repeated" and "member \"b\" is repeated" are one kind.
  static std::string KindOf(std::string_view message);

  struct KindCount {
    std::size_t kept = 0;
    std::size_t omitted = 0;
    std::size_t last_kept = 0;  // index in findings_
  };

  std::vector<Finding> findings_;
  std::unordered_map<std::string, KindCount> kinds_;
};

}  // namespace qf::check
