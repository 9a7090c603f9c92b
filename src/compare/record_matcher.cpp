#include "compare/record_matcher.h"

#include <string_view>
#include <unordered_map>

#include "compare/folded_name.h"
#include "paramfile/member_list.h"

namespace qf {
namespace {

// Positions that share a key, in tree order, linked through `next`; head is
// the first one not yet taken.
struct Chain {
  std::uint32_t head;
  std::uint32_t tail;
};

void Append(Chain& chain, std::uint32_t position, std::vector<std::uint32_t>& next) {
  next[chain.tail] = position;
  chain.tail = position;
}

// A place in the second tree: a parent and a member name below it.
struct Place {
  std::uint32_t parent;
  std::string_view member;
};

struct PlaceHash {
  std::size_t operator()(const Place& place) const {
    return FoldedNameHash{}(place.member) ^ (std::size_t{place.parent} * 0x9E3779B97F4A7C15ull);
  }
};

struct PlaceEqual {
  bool operator()(const Place& a, const Place& b) const {
    return a.parent == b.parent && FoldedNameEqual{}(a.member, b.member);
  }
};

// How many leftovers of each tree hold a member name; `second` is the last
// leftover of the second tree that does.
struct Tally {
  std::uint32_t in_first = 0;
  std::uint32_t in_second = 0;
  std::uint32_t second = kNoPosition;
};

}  // namespace

RecordMatcher::RecordMatcher(const ParamTree& first, const ParamTree& second)
    : first_(first),
      second_(second),
      first_match_(first_.Size(), kNoPosition),
      second_match_(second_.Size(), kNoPosition),
      unmatched_first_(first_.Size()),
      unmatched_second_(second_.Size()) {
  MatchByName();
  if (unmatched_first_ > 0 && unmatched_second_ > 0) MatchMoved();
}

void RecordMatcher::Pair(std::uint32_t first, std::uint32_t second) {
  first_match_[first] = second;
  second_match_[second] = first;
  --unmatched_first_;
  --unmatched_second_;
}

void RecordMatcher::MatchByName() {
  std::unordered_map<std::string_view, Chain, FoldedNameHash, FoldedNameEqual> by_name;
  by_name.reserve(second_.Size());
  std::vector<std::uint32_t> next(second_.Size(), kNoPosition);
  for (std::uint32_t j = 0; j < second_.Size(); ++j) {
    const auto [it, added] = by_name.try_emplace(second_.Record(j).local_name, Chain{j, j});
    if (!added) Append(it->second, j, next);
  }
  for (std::uint32_t i = 0; i < first_.Size(); ++i) {
    const auto it = by_name.find(first_.Record(i).local_name);
    if (it == by_name.end() || it->second.head == kNoPosition) continue;
    const std::uint32_t j = it->second.head;
    it->second.head = next[j];
    Pair(i, j);
  }
}

void RecordMatcher::MatchMoved() {
  std::unordered_map<Place, Chain, PlaceHash, PlaceEqual> below;
  std::unordered_map<std::string_view, Tally, FoldedNameHash, FoldedNameEqual> tallies;
  below.reserve(unmatched_second_);
  tallies.reserve(unmatched_second_);
  std::vector<std::uint32_t> next(second_.Size(), kNoPosition);
  for (std::uint32_t j = 0; j < second_.Size(); ++j) {
    if (second_match_[j] != kNoPosition) continue;
    const std::string_view member = MemberName(second_.Record(j).local_name);
    if (second_.Parent(j) != kNoPosition) {
      const auto [it, added] = below.try_emplace(Place{second_.Parent(j), member}, Chain{j, j});
      if (!added) Append(it->second, j, next);
    }
    Tally& tally = tallies[member];
    ++tally.in_second;
    tally.second = j;
  }
  for (std::uint32_t i = 0; i < first_.Size(); ++i) {
    if (first_match_[i] != kNoPosition) continue;
    const auto it = tallies.find(MemberName(first_.Record(i).local_name));
    if (it != tallies.end()) ++it->second.in_first;
  }
  for (std::uint32_t i = 0; i < first_.Size() && unmatched_second_ > 0; ++i) {
    if (first_match_[i] != kNoPosition) continue;
    const std::string_view member = MemberName(first_.Record(i).local_name);
    std::uint32_t j = kNoPosition;
    const std::uint32_t parent = first_.Parent(i);
    if (parent != kNoPosition && first_match_[parent] != kNoPosition) {
      const auto it = below.find(Place{first_match_[parent], member});
      if (it != below.end()) {
        Chain& chain = it->second;
        while (chain.head != kNoPosition && second_match_[chain.head] != kNoPosition) {
          chain.head = next[chain.head];
        }
        j = chain.head;
        if (j != kNoPosition) chain.head = next[j];
      }
    }
    if (j == kNoPosition) {
      const auto it = tallies.find(member);
      if (it != tallies.end() && it->second.in_first == 1 && it->second.in_second == 1 &&
          second_match_[it->second.second] == kNoPosition) {
        j = it->second.second;
      }
    }
    if (j != kNoPosition) Pair(i, j);
  }
}

}  // namespace qf
