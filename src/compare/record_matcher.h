// Which record of one tree is which record of the other.
//
// The rules, in this order:
// 1. By internal name. Records match when their local names are equal without
//    regard to the case of ASCII letters, as the file's section names are. A
//    name that occurs several times in a tree is matched by position among
//    equals, in tree order: the first "x" of one tree with the first "x" of
//    the other, the second with the second; a surplus is unmatched.
// 2. Records left over from rule 1 that moved. In the group layout a local name
//    is the record's dotted path, so a record that moved to another group has
//    another name. Going through the leftovers of the first tree in tree order:
//    a. a record whose parent is matched takes the first leftover below the
//       parent's match with the same member name (the part after the last full
//       stop), so that the members of a moved group move with it;
//    b. otherwise, a record whose member name is held by exactly one leftover in
//       each tree takes that one.
//    Everything else stays unmatched: only in one of the trees.
//
// Names are looked up in hash maps, so matching is linear in the number of
// records on average.
#pragma once

#include <cstdint>
#include <vector>

#include "compare/tree_positions.h"
#include "model/param_tree.h"

namespace qf {

class RecordMatcher {
 public:
  RecordMatcher(const ParamTree& first, const ParamTree& second);

  const TreePositions& First() const { return first_; }
  const TreePositions& Second() const { return second_; }
  // The matched position in the other tree, or kNoPosition.
  std::uint32_t MatchOfFirst(std::uint32_t position) const { return first_match_[position]; }
  std::uint32_t MatchOfSecond(std::uint32_t position) const { return second_match_[position]; }

 private:
  void MatchByName();
  void MatchMoved();
  void Pair(std::uint32_t first, std::uint32_t second);

  TreePositions first_;
  TreePositions second_;
  std::vector<std::uint32_t> first_match_;
  std::vector<std::uint32_t> second_match_;
  std::uint32_t unmatched_first_ = 0;
  std::uint32_t unmatched_second_ = 0;
};

}  // namespace qf
