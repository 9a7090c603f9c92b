#include "paramfile/load_limits.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini/integer_text.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "paramfile/section_fields.h"

namespace qf {
namespace {

// What one section and everything below it would make. Sums saturate just past
// the limits, so a file whose member lists double at every level cannot overflow.

// A limit as it applies to one file: the fixed one, or the file's share where
// that is smaller, with the words that say which.
struct Bound {
  std::uint64_t value = 0;
  std::string which;
};

Bound BoundFor(std::uint64_t fixed, std::uint64_t floor, std::uint64_t share,
               std::uint64_t file_bytes) {
  const std::uint64_t scaled = std::max(floor, share);
  if (scaled >= fixed) return {fixed, ""};
  return {scaled, ", the most for a file of " + std::to_string(file_bytes) + " bytes"};
}

struct Cost {
  std::uint64_t nodes = 1;
  std::uint64_t items = 0;
  std::uint64_t depth = 1;
  std::uint64_t text = 0;  // bytes of the records' names and texts
};

class LimitCounter {
 public:
  LimitCounter(const IniFile& ini, const LoadLimits& limits)
      : ini_(ini),
        limits_(limits),
        nodes_(BoundFor(limits.max_nodes, limits.min_nodes,
                        FileBytes() / std::max<std::uint64_t>(limits.file_bytes_per_node, 1),
                        FileBytes())),
        items_(BoundFor(limits.max_list_items, limits.min_list_items,
                        FileBytes() / std::max<std::uint64_t>(limits.file_bytes_per_item, 1),
                        FileBytes())),
        text_(BoundFor(limits.max_text_bytes, limits.min_text_bytes,
                       FileBytes() * limits.text_bytes_per_file_byte, FileBytes())) {}

  std::uint64_t CheckFlat() const {
    // Walked in place: a list of the index's keys would be megabytes more.
    std::uint64_t nodes = 0;
    std::uint64_t items = 0;
    IniSectionId section;
    ini_.ForEachEntry(ini_.FindSectionId(keys::kIndexSection),
                      [&](std::string_view key, std::string_view) {
                        if (++nodes > nodes_.value) ThrowNodes();
                        section = ini_.FindSectionId(key, section);
                        items = Add(items, ParameterItems(section));
                      });
    if (items > items_.value) ThrowItems();
    return nodes;
  }

  // The flat layout reads each section once, so its texts are bounded by the
  // file; the group layout can read one section for many nodes.
  std::uint64_t CheckGroup() {
    const Cost root = GroupCost(keys::kRootSection);
    if (root.nodes > nodes_.value) ThrowNodes();
    if (root.items > items_.value) ThrowItems();
    if (root.text > text_.value) ThrowText();
    return root.nodes;
  }

 private:
  struct Frame {
    std::string section;
    IniSectionId id;
    std::vector<std::string_view> members;  // in the file's text
    std::size_t next = 0;
    Cost cost;
  };

  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const {
    const std::uint64_t cap =
        std::max({limits_.max_nodes, limits_.max_list_items, limits_.max_text_bytes}) + 1;
    return std::min(cap, a + std::min(cap, b));
  }

  std::uint64_t ParameterItems(IniSectionId section) const {
    if (ini_.ReadInteger(section, keys::kType, keys::kDefaultType) != 5) return 0;
    const std::int32_t count = ini_.ReadInteger(section, keys::kCount, keys::kDefaultCount);
    return count > 0 ? static_cast<std::uint64_t>(count) : 0;
  }

  // The same from a section read whole.
  static std::uint64_t ParameterItems(const SectionFields& fields) {
    if (Integer(fields, SectionFields::kType, keys::kDefaultType) != 5) return 0;
    const std::int32_t count = Integer(fields, SectionFields::kCount, keys::kDefaultCount);
    return count > 0 ? static_cast<std::uint64_t>(count) : 0;
  }

  static std::int32_t Integer(const SectionFields& fields, SectionFields::Key key,
                              std::int32_t default_value) {
    const auto value = fields.Find(key);
    if (!value) return default_value;
    return ParseInteger(*value).value_or(default_value);
  }

  static std::size_t SizeOf(const SectionFields& fields, SectionFields::Key key) {
    const auto value = fields.Find(key);
    return value ? value->size() : 0;
  }

  // A parameter section of the group layout: its name, the texts the reader
  // takes from it and its items. Costed at every mention, as the reader reads
  // it: mentions are bounded by the member lists, and the item look-ups by the
  // item limit.
  // The section is read in one walk (SectionFields), as the reader reads it.
  Cost ParameterCost(const std::string& name, IniSectionId section) {
    fields_.Read(ini_, section);
    Cost cost{1, ParameterItems(fields_), 1, name.size()};
    for (const SectionFields::Key key :
         {SectionFields::kName, SectionFields::kDim, SectionFields::kMin, SectionFields::kMax,
          SectionFields::kIndex}) {
      cost.text = Add(cost.text, SizeOf(fields_, key));
    }
    const std::size_t default_size = SizeOf(fields_, SectionFields::kDefault);
    cost.text = Add(cost.text, default_size);
    const auto value = fields_.Find(SectionFields::kValue);
    cost.text = Add(cost.text, value ? value->size() : default_size);
    // Items are looked up only within the limit.
    items_looked_up_ = Add(items_looked_up_, cost.items);
    if (items_looked_up_ > items_.value) ThrowItems();
    for (std::uint64_t i = 0; i < cost.items; ++i) {
      const auto item = fields_.Item(static_cast<std::size_t>(i));
      cost.text = Add(cost.text, item ? item->size() : 0);
    }
    return cost;
  }

  // Sizes only, never copies: a section may be mentioned many times.
  std::size_t SizeOf(IniSectionId section, std::string_view key) const {
    const auto value = ini_.FindValue(section, key);
    return value ? value->size() : 0;
  }

  Frame MakeFrame(std::string section, IniSectionId found) {
    Frame frame;
    const auto names = SplitMemberList(ini_.FindValue(found, keys::kGroup).value_or(""));
    members_listed_ = Add(members_listed_, names.size());
    if (members_listed_ > nodes_.value) ThrowNodes();
    // Every member becomes a node named by its whole path: count those names
    // before holding them, or one long name with many members exhausts memory.
    std::uint64_t paths = 0;
    for (std::string_view member : names) paths = Add(paths, section.size() + 1 + member.size());
    member_paths_ = Add(member_paths_, paths);
    if (member_paths_ > text_.value) ThrowText();
    frame.members = names;
    frame.cost.text = Add(section.size(), SizeOf(found, keys::kName));
    frame.section = std::move(section);
    frame.id = found;
    return frame;
  }

  // Depth first with an explicit stack; each group section is costed once.
  Cost GroupCost(const std::string& root) {
    std::vector<Frame> stack;
    const IniSectionId root_section = ini_.FindSectionId(root);
    IniSectionId previous = root_section;
    stack.push_back(MakeFrame(root, root_section));
    if (stack.back().members.empty()) return ParameterCost(root, root_section);
    Cost finished;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.members.size()) {
        finished = top.cost;
        memo_[top.id.value] = finished;
        stack.pop_back();
        if (!stack.empty()) Merge(stack.back().cost, finished);
        continue;
      }
      // The member's section name, put together in one reused buffer.
      path_.assign(top.section);
      path_.push_back(keys::kPathSeparator);
      path_.append(top.members[top.next++]);
      const std::string& member = path_;
      // Sections are in the order the reader meets them, mostly: the section
      // after the previous one is tried before the hash look-up.
      const IniSectionId section = ini_.FindSectionId(member, previous);
      previous = section;
      if (const auto known = memo_.find(section.value); known != memo_.end()) {
        // A member name may hold full stops, so a section costed once can be
        // reached again deeper: its depth counts from here (deepest node at
        // most one below a group at the limit, as on the first visit).
        if (stack.size() + known->second.depth > limits_.max_depth + 1) ThrowDepth();
        Merge(top.cost, known->second);
        continue;
      }
      if (SizeOf(section, keys::kGroup) == 0) {
        Merge(top.cost, ParameterCost(member, section));
        continue;
      }
      if (stack.size() >= limits_.max_depth) ThrowDepth();
      stack.push_back(MakeFrame(member, section));
    }
    return finished;
  }

  void Merge(Cost& group, const Cost& member) const {
    group.nodes = Add(group.nodes, member.nodes);
    group.items = Add(group.items, member.items);
    group.depth = std::max(group.depth, member.depth + 1);
    group.text = Add(group.text, member.text);
  }

  std::uint64_t FileBytes() const { return ini_.TextBytes(); }

  [[noreturn]] void ThrowNodes() const {
    throw LoadError("the file would make more than " + std::to_string(nodes_.value) +
                    " groups and parameters" + nodes_.which);
  }
  [[noreturn]] void ThrowItems() const {
    throw LoadError("the file would make more than " + std::to_string(items_.value) +
                    " list items" + items_.which);
  }
  [[noreturn]] void ThrowText() const {
    throw LoadError("the file would make more than " + std::to_string(text_.value / (1024 * 1024)) +
                    " MiB of names and texts" + text_.which);
  }
  [[noreturn]] void ThrowDepth() const {
    throw LoadError("groups nest deeper than " + std::to_string(limits_.max_depth) + " levels");
  }

  const IniFile& ini_;
  const LoadLimits& limits_;
  Bound nodes_;
  Bound items_;
  Bound text_;
  // Costed groups by section. Sections are unique without regard to ASCII
  // case, so members that differ only in case find the same entry; only
  // sections that exist are groups.
  std::unordered_map<std::uint32_t, Cost> memo_;
  SectionFields fields_;
  std::string path_;
  std::uint64_t member_paths_ = 0;    // bytes of the member paths held so far
  std::uint64_t members_listed_ = 0;  // members of the group sections costed so far
  std::uint64_t items_looked_up_ = 0;
};

}  // namespace

std::uint64_t CheckLoadLimits(const IniFile& ini, bool group_layout, const LoadLimits& limits) {
  LimitCounter counter(ini, limits);
  return group_layout ? counter.CheckGroup() : counter.CheckFlat();
}

}  // namespace qf
