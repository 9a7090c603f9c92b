#include "paramfile/param_reader.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ini/integer_text.h"
#include "model/system_version.h"
#include "model/text_arena.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "paramfile/section_fields.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

// The texts of a load live side by side in shared blocks.
RecordText Text(TextArena& arena, const SectionFields& fields, SectionFields::Key key,
                std::string_view default_value = {}) {
  return arena.Make(fields.Find(key).value_or(default_value));
}

RecordText KoiText(TextArena& arena, std::string_view koi) {
  return arena.Make(koi, KoiToWinChar);
}

// As IniFile::ReadInteger: the default when missing or not an integer.
std::int32_t Integer(const SectionFields& fields, SectionFields::Key key,
                     std::int32_t default_value) {
  const auto value = fields.Find(key);
  if (!value) return default_value;
  return ParseInteger(*value).value_or(default_value);
}

// The keys of a parameter section after Edit (and, in the group layout, Name).
void ReadParameterFields(const SectionFields& fields, TextArena& arena, one_param& record) {
  record.type = Integer(fields, SectionFields::kType, keys::kDefaultType);
  record.dim = KoiText(arena, fields.Find(SectionFields::kDim).value_or(""));
  record.default_value = Text(arena, fields, SectionFields::kDefault);
  record.min = Text(arena, fields, SectionFields::kMin);
  record.max = Text(arena, fields, SectionFields::kMax);
  record.index = Text(arena, fields, SectionFields::kIndex);
  // Missing, the value is the default: the same text, shared.
  const auto value = fields.Find(SectionFields::kValue);
  record.value = value ? arena.Make(*value) : record.default_value;
  if (record.type != ptList) return;
  record.list = std::make_unique<ParamList>();
  const std::int32_t count = Integer(fields, SectionFields::kCount, keys::kDefaultCount);
  for (std::int32_t i = 0; i < count; ++i) {
    record.list->push_back(
        KoiToWin(std::string(fields.Item(static_cast<std::size_t>(i)).value_or(""))));
  }
}

// One key of the index section with its value: a parameter. `fields` holds
// its section.
std::unique_ptr<one_param> ReadFlatRecord(const SectionFields& fields, TextArena& arena,
                                          std::string_view key, std::string_view name) {
  auto record = std::make_unique<one_param>();
  record->is_group = 0;
  record->local_name = arena.Make(key);
  record->param_name = KoiText(arena, name);
  record->edit = Integer(fields, SectionFields::kEdit, keys::kDefaultEdit);
  ReadParameterFields(fields, arena, *record);
  return record;
}

// One section of the group layout; gives its member list too.
std::unique_ptr<one_param> ReadGroupRecord(const SectionFields& fields, TextArena& arena,
                                           std::string_view name, std::string_view& members) {
  members = fields.Find(SectionFields::kGroup).value_or("");
  auto record = std::make_unique<one_param>();
  record->local_name = arena.Make(name);
  record->edit = Integer(fields, SectionFields::kEdit, keys::kDefaultEdit);
  record->param_name =
      KoiText(arena, fields.Find(SectionFields::kName).value_or(keys::kDefaultName));
  if (!members.empty()) {
    record->is_group = 1;
    record->type = ptLong;
  } else {
    record->is_group = 0;
    ReadParameterFields(fields, arena, *record);
  }
  return record;
}

}  // namespace

void LoadFlat(const IniFile& ini, ParamTree& tree, const NodeMade& made) {
  // Key and value together: a look-up per key in a section of 100,000 keys
  // misses the cache every time. The sections usually follow in the order of
  // the index. Walked in place: a list of the index's keys would be a few
  // megabytes more at the very moment the load holds the most.
  IniSectionId section;
  SectionFields fields;
  TextArena arena;
  ini.ForEachEntry(ini.FindSectionId(keys::kIndexSection),
                   [&](std::string_view key, std::string_view name) {
                     section = ini.FindSectionId(key, section);
                     fields.Read(ini, section);
                     tree.Attach(nullptr, ReadFlatRecord(fields, arena, key, name));
                     if (made) made(tree.NodeCount());
                   });
}

ParamNode* LoadGroup(const std::string& section, ParamNode* parent, const IniFile& ini,
                     ParamTree& tree, const NodeMade& made) {
  // A member's section name is its group's name, a full stop and the member
  // name: put together when the member's turn comes, in one reused buffer.
  struct Pending {
    ParamNode* group;
    std::string_view member;  // in the file's text
  };
  std::vector<Pending> pending;
  std::string name = section;
  ParamNode* under = parent;
  ParamNode* first = nullptr;
  std::string_view members;
  SectionFields fields;
  TextArena arena;
  // Depth first, the order in which the sections are usually written.
  IniSectionId found;
  while (true) {
    found = ini.FindSectionId(name, found);
    fields.Read(ini, found);
    ParamNode* node = tree.Attach(under, ReadGroupRecord(fields, arena, name, members));
    if (!first) first = node;
    if (made) made(tree.NodeCount());
    // Pushed in reverse so that the first member and its subtree come next.
    const auto names = SplitMemberList(members);
    for (auto it = names.rbegin(); it != names.rend(); ++it) pending.push_back({node, *it});
    if (pending.empty()) break;
    const Pending next = pending.back();
    pending.pop_back();
    under = next.group;
    name.assign(under->Record()->local_name.view());
    name.push_back(keys::kPathSeparator);
    name.append(next.member);
  }
  return first;
}

ParamTree LoadTree(const IniFile& ini, int version_index, const LoadLimits& limits,
                   const LoadProgress& progress) {
  const bool group_layout = UsesGroupLayout(version_index);
  const std::size_t total = CheckLoadLimits(ini, group_layout, limits);
  NodeMade made;
  if (progress) made = [&progress, total](std::size_t count) { progress(count, total); };
  ParamTree tree;
  if (group_layout) {
    LoadGroup(keys::kRootSection, nullptr, ini, tree, made);
  } else {
    LoadFlat(ini, tree, made);
  }
  return tree;
}

}  // namespace qf
