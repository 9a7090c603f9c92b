// Which records use each internal name, the names matching as the INI service
// matches them. Records that share a name share one section of the file, so a
// save merges them. Kept up to date node by node as records are added,
// removed and renamed.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini/ini_index.h"
#include "model/param_tree.h"

namespace qf::check {

class NameCount {
 public:
  NameCount() = default;
  explicit NameCount(const ParamTree& tree);

  // Counts a node under its record's internal name.
  void Add(const ParamNode* node);
  // Forgets a node, under the name it was counted with.
  void Remove(const ParamNode* node);
  // The name a node was counted with, or null for a node not counted.
  const RecordText* CountedAs(const ParamNode* node) const;

  std::size_t Count(std::string_view name) const;
  // The nodes counted under a name.
  std::vector<const ParamNode*> Nodes(std::string_view name) const;

 private:
  // Most names have one record: it is held without an allocation of its own.
  struct Users {
    const ParamNode* first = nullptr;
    std::unique_ptr<std::vector<const ParamNode*>> more;
  };

  // Keyed: the names come from the file. Looked up by view; a key shares the
  // record's text instead of copying it.
  std::unordered_map<RecordText, Users, NameHash, SameNameEqual> users_;
  // Points at the key of users_, which stays where it is while it is there.
  std::unordered_map<const ParamNode*, const RecordText*> counted_as_;
};

}  // namespace qf::check
