#include "compare/record_matcher.h"

#include <random>
#include <string_view>

#include "ini/ini_index.h"
#include "paramfile/member_list.h"

namespace qf {
namespace {

// Names are looked up in the INI service's flat index (the same folding of
// ASCII case as section names), keyed anew in every process so that a file
// cannot be made of names that all fall on one slot.
std::uint32_t ProcessKey() {
  static const std::uint32_t key = std::random_device{}();
  return key;
}

// Positions of the second tree that share a key, in tree order: `first` is the
// position the index holds for the key, heads[first] the first one not yet
// taken, tails[first] the last one, next[] links them.
class Chains {
 public:
  explicit Chains(std::uint32_t size)
      : heads_(size, kNoPosition), tails_(size, kNoPosition), next_(size, kNoPosition) {}

  void Start(std::uint32_t position) { heads_[position] = tails_[position] = position; }
  void Append(std::uint32_t first, std::uint32_t position) {
    next_[tails_[first]] = position;
    tails_[first] = position;
  }
  // Takes the first position of the chain that `taken` does not reject.
  template <class Taken>
  std::uint32_t Take(std::uint32_t first, const Taken& taken) {
    std::uint32_t& head = heads_[first];
    while (head != kNoPosition && taken(head)) head = next_[head];
    const std::uint32_t position = head;
    if (head != kNoPosition) head = next_[head];
    return position;
  }

 private:
  std::vector<std::uint32_t> heads_;
  std::vector<std::uint32_t> tails_;
  std::vector<std::uint32_t> next_;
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
  const std::uint32_t scope = ProcessKey();
  const auto name_of = [this](std::uint32_t j) { return second_.LocalName(j); };
  IniIndex by_name;
  by_name.Reserve(second_.Size());
  Chains chains(second_.Size());
  for (std::uint32_t j = 0; j < second_.Size(); ++j) {
    const std::string_view name = name_of(j);
    if (const auto found = by_name.Find(scope, name, name_of)) {
      chains.Append(*found, j);
    } else {
      by_name.Insert(scope, name, j);
      chains.Start(j);
    }
  }
  const auto none_taken = [](std::uint32_t) { return false; };
  for (std::uint32_t i = 0; i < first_.Size(); ++i) {
    const auto found = by_name.Find(scope, first_.LocalName(i), name_of);
    if (!found) continue;
    const std::uint32_t j = chains.Take(*found, none_taken);
    if (j != kNoPosition) Pair(i, j);
  }
}

void RecordMatcher::MatchMoved() {
  const std::uint32_t key = ProcessKey();
  const auto member_of = [this](std::uint32_t j) { return MemberName(second_.LocalName(j)); };
  // The leftovers of the second tree by parent and member name: the scope of
  // a name is its parent's position.
  IniIndex below;
  Chains chains(second_.Size());
  // And by member name alone, for the tallies.
  IniIndex by_member;
  std::vector<Tally> tallies;
  const auto tally_of = [&](std::uint32_t t) { return member_of(tallies[t].second); };
  below.Reserve(unmatched_second_);
  by_member.Reserve(unmatched_second_);
  for (std::uint32_t j = 0; j < second_.Size(); ++j) {
    if (second_match_[j] != kNoPosition) continue;
    const std::string_view member = member_of(j);
    const std::uint32_t parent = second_.Parent(j);
    if (parent != kNoPosition) {
      if (const auto found = below.Find(parent ^ key, member, member_of)) {
        chains.Append(*found, j);
      } else {
        below.Insert(parent ^ key, member, j);
        chains.Start(j);
      }
    }
    auto found = by_member.Find(key, member, tally_of);
    if (!found) {
      found = static_cast<std::uint32_t>(tallies.size());
      tallies.push_back({0, 0, j});
      by_member.Insert(key, member, *found);
    }
    ++tallies[*found].in_second;
    tallies[*found].second = j;
  }
  std::vector<std::uint32_t> tally_of_first(first_.Size(), kNoPosition);
  for (std::uint32_t i = 0; i < first_.Size(); ++i) {
    if (first_match_[i] != kNoPosition) continue;
    const auto found = by_member.Find(key, MemberName(first_.LocalName(i)), tally_of);
    if (!found) continue;
    tally_of_first[i] = *found;
    ++tallies[*found].in_first;
  }
  const auto taken = [this](std::uint32_t j) { return second_match_[j] != kNoPosition; };
  for (std::uint32_t i = 0; i < first_.Size() && unmatched_second_ > 0; ++i) {
    if (first_match_[i] != kNoPosition) continue;
    std::uint32_t j = kNoPosition;
    const std::uint32_t parent = first_.Parent(i);
    if (parent != kNoPosition && first_match_[parent] != kNoPosition) {
      const std::string_view member = MemberName(first_.LocalName(i));
      if (const auto found = below.Find(first_match_[parent] ^ key, member, member_of)) {
        j = chains.Take(*found, taken);
      }
    }
    if (j == kNoPosition && tally_of_first[i] != kNoPosition) {
      const Tally& tally = tallies[tally_of_first[i]];
      if (tally.in_first == 1 && tally.in_second == 1 && !taken(tally.second)) j = tally.second;
    }
    if (j != kNoPosition) Pair(i, j);
  }
}

}  // namespace qf
