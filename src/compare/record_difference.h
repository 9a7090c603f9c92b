// One record that is in only one of two trees, or in both with fields that
// differ. It points at the nodes, which stay owned by their trees: a
// difference is good as long as both trees are unchanged.
#pragma once

#include <cstdint>

#include "compare/record_field.h"
#include "model/param_node.h"

namespace qf {

enum class RecordChange : std::uint8_t { kOnlyInFirst, kOnlyInSecond, kChanged };

struct RecordDifference {
  RecordChange change = RecordChange::kChanged;
  // kChanged: matched as moved (rule 2 of RecordMatcher), its local name differs.
  bool moved = false;
  FieldSet fields;              // kChanged: never empty
  ParamNode* first = nullptr;   // null when only in the second tree
  ParamNode* second = nullptr;  // null when only in the first tree
  // kOnlyInSecond: where it would go in the first tree. The first tree's match
  // of its parent (null for a root, or when the parent is only in the second
  // tree too: its own difference comes earlier), and of its previous sibling
  // (null when it is a first child or that sibling has no match).
  ParamNode* first_parent = nullptr;
  ParamNode* first_previous = nullptr;
};

}  // namespace qf
