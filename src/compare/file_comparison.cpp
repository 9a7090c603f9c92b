/*
 * Lists the header fields that differ, then walks the first tree's positions in order. Each
 * unmatched record is listed as only in the first, and each matched pair with differing fields as
 * changed. Records only in the second tree are given slots in that order up front by AddedBySlot.
 * They are emitted as the walk reaches each slot. Positions are indices into TreePositions, and
 * kNoPosition stands for none.
 */
#include "compare/file_comparison.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "compare/record_matcher.h"
#include "ini/ini_index.h"

namespace qf {
namespace {

ParamNode* NodeOrNull(const TreePositions& tree, std::uint32_t position) {
  return position == kNoPosition ? nullptr : tree.Node(position);
}

// The first tree's node matched to this second-tree position, or null when the position is none or
// has no match.
ParamNode* FirstMatch(const RecordMatcher& matcher, std::uint32_t second) {
  return second == kNoPosition ? nullptr
                               : NodeOrNull(matcher.First(), matcher.MatchOfSecond(second));
}

// Each record only in the second tree, with the slot of the first tree's order
// it is listed in (0 before every record, p + 1 right after position p): after
// the first tree's subtree of its previous sibling's match; else right after
// its parent's match; else, when that sibling or parent is new as well, in the
// same slot as it, following it. A root without either goes first.
std::vector<std::pair<std::uint32_t, std::uint32_t>> AddedBySlot(const RecordMatcher& matcher) {
  const TreePositions& first = matcher.First();
  const TreePositions& second = matcher.Second();
  std::vector<std::uint32_t> slots(second.Size(), 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> added;
  for (std::uint32_t j = 0; j < second.Size(); ++j) {
    if (matcher.MatchOfSecond(j) != kNoPosition) continue;
    const std::uint32_t previous = second.PreviousSibling(j);
    const std::uint32_t parent = second.Parent(j);
    std::uint32_t slot = 0;
    if (previous != kNoPosition) {
      const std::uint32_t match = matcher.MatchOfSecond(previous);
      // Example: the first tree is G(0), its member G.a(1), then H(2), and the second tree adds X
      // between G and H. X's previous sibling G matches 0, and LastInSubtree(0) is 1, so X gets
      // slot 2 and is listed after G.a and before H.
      slot = match == kNoPosition ? slots[previous] : first.LastInSubtree(match) + 1;
    } else if (parent != kNoPosition) {
      const std::uint32_t match = matcher.MatchOfSecond(parent);
      slot = match == kNoPosition ? slots[parent] : match + 1;
    }
    slots[j] = slot;
    added.emplace_back(slot, j);
  }
  // Stable, so records sharing a slot keep the second tree's order: a new parent stays ahead of
  // its new members.
  std::stable_sort(added.begin(), added.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return added;
}

RecordDifference OnlyInSecond(const RecordMatcher& matcher, std::uint32_t j) {
  RecordDifference difference;
  difference.change = RecordChange::kOnlyInSecond;
  difference.second = matcher.Second().Node(j);
  difference.first_parent = FirstMatch(matcher, matcher.Second().Parent(j));
  difference.first_previous = FirstMatch(matcher, matcher.Second().PreviousSibling(j));
  return difference;
}

}  // namespace

FileComparison FileComparison::Compare(const ComparedFile& first, const ComparedFile& second,
                                       const CompareOptions& options) {
  FileComparison comparison;
  comparison.header_ = DifferingHeaderFields(first, second, options);
  const RecordMatcher matcher(first.tree, second.tree);
  const auto added = AddedBySlot(matcher);
  std::size_t next_added = 0;
  // The added records are sorted by slot and the walk asks for rising slots, so next_added only
  // moves forward.
  const auto list_added = [&](std::uint32_t slot) {
    for (; next_added < added.size() && added[next_added].first == slot; ++next_added) {
      comparison.records_.push_back(OnlyInSecond(matcher, added[next_added].second));
    }
  };
  list_added(0);
  const TreePositions& first_tree = matcher.First();
  for (std::uint32_t i = 0; i < first_tree.Size(); ++i) {
    const std::uint32_t j = matcher.MatchOfFirst(i);
    if (j == kNoPosition) {
      comparison.records_.push_back({RecordChange::kOnlyInFirst, false, {}, first_tree.Node(i)});
    } else {
      const one_param& a = first_tree.Record(i);
      const one_param& b = matcher.Second().Record(j);
      const FieldSet fields = DifferingFields(a, b);
      if (!fields.Empty()) {
        // SameName ignores ASCII case, so a change of case alone is a kLocalName difference but
        // not a move.
        const bool moved = !IniIndex::SameName(a.local_name, b.local_name);
        comparison.records_.push_back(
            {RecordChange::kChanged, moved, fields, first_tree.Node(i), matcher.Second().Node(j)});
      }
    }
    // Slot i + 1 is the place right after position i.
    list_added(i + 1);
  }
  return comparison;
}

ComparisonCounts FileComparison::Counts() const {
  ComparisonCounts counts;
  counts.header = header_.size();
  for (const RecordDifference& difference : records_) {
    switch (difference.change) {
      case RecordChange::kOnlyInFirst:
        ++counts.only_in_first;
        break;
      case RecordChange::kOnlyInSecond:
        ++counts.only_in_second;
        break;
      case RecordChange::kChanged:
        ++counts.changed;
        // A moved record is counted in changed as well.
        if (difference.moved) ++counts.moved;
        break;
    }
  }
  return counts;
}

}  // namespace qf
