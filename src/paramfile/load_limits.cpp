#include "paramfile/load_limits.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"

namespace qf {
namespace {

// What one section and everything below it would make. Sums saturate just past
// the limits, so a file whose member lists double at every level cannot overflow.
// Sections match without regard to ASCII case, so the memo does too: otherwise
// members that differ only in case would defeat it.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

struct Cost {
  std::uint64_t nodes = 1;
  std::uint64_t items = 0;
  std::uint64_t depth = 1;
};

class LimitCounter {
 public:
  LimitCounter(const IniFile& ini, const LoadLimits& limits) : ini_(ini), limits_(limits) {}

  void CheckFlat() const {
    const auto names = ini_.ReadSectionKeys(keys::kIndexSection);
    if (names.size() > limits_.max_nodes) ThrowNodes();
    std::uint64_t items = 0;
    for (const auto& name : names) items = Add(items, ParameterItems(name));
    if (items > limits_.max_list_items) ThrowItems();
  }

  void CheckGroup() {
    const Cost root = GroupCost(keys::kRootSection);
    if (root.nodes > limits_.max_nodes) ThrowNodes();
    if (root.items > limits_.max_list_items) ThrowItems();
  }

 private:
  struct Frame {
    std::string section;
    std::vector<std::string> members;
    std::size_t next = 0;
    Cost cost;
  };

  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const {
    const std::uint64_t cap = std::max(limits_.max_nodes, limits_.max_list_items) + 1;
    return std::min(cap, a + std::min(cap, b));
  }

  std::uint64_t ParameterItems(std::string_view section) const {
    if (ini_.ReadInteger(section, keys::kType, keys::kDefaultType) != 5) return 0;
    const std::int32_t count = ini_.ReadInteger(section, keys::kCount, keys::kDefaultCount);
    return count > 0 ? static_cast<std::uint64_t>(count) : 0;
  }

  Frame MakeFrame(std::string section) const {
    Frame frame;
    const std::string list = ini_.ReadString(section, keys::kGroup, "");
    for (std::string_view member : SplitMemberList(list)) {
      frame.members.push_back(MemberSection(section, member));
    }
    frame.section = std::move(section);
    return frame;
  }

  // Depth first with an explicit stack; each group section is costed once.
  Cost GroupCost(const std::string& root) {
    std::vector<Frame> stack;
    stack.push_back(MakeFrame(root));
    if (stack.back().members.empty()) return {1, ParameterItems(root), 1};
    Cost finished;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.members.size()) {
        finished = top.cost;
        memo_[FoldedName(top.section)] = finished;
        stack.pop_back();
        if (!stack.empty()) Merge(stack.back().cost, finished);
        continue;
      }
      const std::string& member = top.members[top.next++];
      if (const auto known = memo_.find(FoldedName(member)); known != memo_.end()) {
        // A member name may hold full stops, so a section costed once can be
        // reached again deeper: its depth counts from here (deepest node at
        // most one below a group at the limit, as on the first visit).
        if (stack.size() + known->second.depth > limits_.max_depth + 1) ThrowDepth();
        Merge(top.cost, known->second);
        continue;
      }
      if (ini_.ReadString(member, keys::kGroup, "").empty()) {
        Merge(top.cost, Cost{1, ParameterItems(member), 1});
        continue;
      }
      if (stack.size() >= limits_.max_depth) ThrowDepth();
      stack.push_back(MakeFrame(member));
    }
    return finished;
  }

  void Merge(Cost& group, const Cost& member) const {
    group.nodes = Add(group.nodes, member.nodes);
    group.items = Add(group.items, member.items);
    group.depth = std::max(group.depth, member.depth + 1);
  }

  [[noreturn]] void ThrowNodes() const {
    throw LoadError("the file would make more than " + std::to_string(limits_.max_nodes) +
                    " groups and parameters");
  }
  [[noreturn]] void ThrowItems() const {
    throw LoadError("the file would make more than " + std::to_string(limits_.max_list_items) +
                    " list items");
  }
  [[noreturn]] void ThrowDepth() const {
    throw LoadError("groups nest deeper than " + std::to_string(limits_.max_depth) + " levels");
  }

  const IniFile& ini_;
  const LoadLimits& limits_;
  std::unordered_map<std::string, Cost> memo_;
};

}  // namespace

void CheckLoadLimits(const IniFile& ini, bool group_layout, const LoadLimits& limits) {
  LimitCounter counter(ini, limits);
  if (group_layout) {
    counter.CheckGroup();
  } else {
    counter.CheckFlat();
  }
}

}  // namespace qf
