#include "paramfile/param_reader.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "textconv/koi8r.h"

namespace qf {
namespace {

// The keys of a parameter section after Edit (and, in the group layout, Name).
// The section is found once for all of them: finding it again for every key
// was half of a load.
void ReadParameterFields(const IniFile& ini, IniSectionId section, one_param& record) {
  record.type = ini.ReadInteger(section, keys::kType, keys::kDefaultType);
  record.dim = KoiToWin(ini.ReadString(section, keys::kDim, ""));
  record.default_value = ini.ReadString(section, keys::kDefault, "");
  record.min = ini.ReadString(section, keys::kMin, "");
  record.max = ini.ReadString(section, keys::kMax, "");
  record.index = ini.ReadString(section, keys::kIndex, "");
  record.value = ini.ReadString(section, keys::kValue, record.default_value);
  if (record.type != ptList) return;
  record.list = std::make_unique<ParamList>();
  const std::int32_t count = ini.ReadInteger(section, keys::kCount, keys::kDefaultCount);
  for (std::int32_t i = 0; i < count; ++i) {
    record.list->push_back(KoiToWin(ini.ReadString(section, std::to_string(i), "")));
  }
}

// One key of the index section with its value: a parameter.
std::unique_ptr<one_param> ReadFlatRecord(const IniFile& ini, IniSectionId section,
                                          std::string_view key, std::string_view name) {
  auto record = std::make_unique<one_param>();
  record->is_group = 0;
  record->local_name = key;
  record->param_name = KoiToWin(std::string(name));
  record->edit = ini.ReadInteger(section, keys::kEdit, keys::kDefaultEdit);
  ReadParameterFields(ini, section, *record);
  return record;
}

// One section of the group layout; gives its member list too.
std::unique_ptr<one_param> ReadGroupRecord(const IniFile& ini, IniSectionId section,
                                           const std::string& name, std::string& members) {
  members = ini.ReadString(section, keys::kGroup, "");
  auto record = std::make_unique<one_param>();
  record->local_name = name;
  record->edit = ini.ReadInteger(section, keys::kEdit, keys::kDefaultEdit);
  record->param_name = KoiToWin(ini.ReadString(section, keys::kName, keys::kDefaultName));
  if (!members.empty()) {
    record->is_group = 1;
    record->type = ptLong;
  } else {
    record->is_group = 0;
    ReadParameterFields(ini, section, *record);
  }
  return record;
}

}  // namespace

void LoadFlat(const IniFile& ini, ParamTree& tree) {
  // Key and value together: a look-up per key in a section of 100,000 keys
  // misses the cache every time. The sections usually follow in the order of
  // the index.
  IniSectionId section;
  for (const auto& [key, name] : ini.ReadSectionEntries(keys::kIndexSection)) {
    section = ini.FindSectionId(key, section);
    tree.Attach(nullptr, ReadFlatRecord(ini, section, key, name));
  }
}

ParamNode* LoadGroup(const std::string& section, ParamNode* parent, const IniFile& ini,
                     ParamTree& tree) {
  struct Pending {
    std::string section;
    ParamNode* parent;
  };
  std::vector<Pending> pending{{section, parent}};
  ParamNode* first = nullptr;
  std::string members;
  // Depth first, the order in which the sections are usually written.
  IniSectionId found;
  while (!pending.empty()) {
    Pending next = std::move(pending.back());
    pending.pop_back();
    found = ini.FindSectionId(next.section, found);
    ParamNode* node = tree.Attach(next.parent, ReadGroupRecord(ini, found, next.section, members));
    if (!first) first = node;
    // Pushed in reverse so that the first member and its subtree come next.
    const auto names = SplitMemberList(members);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
      pending.push_back({MemberSection(next.section, *it), node});
    }
  }
  return first;
}

ParamTree LoadTree(const IniFile& ini, int version_index, const LoadLimits& limits) {
  const bool group_layout = UsesGroupLayout(version_index);
  CheckLoadLimits(ini, group_layout, limits);
  ParamTree tree;
  if (group_layout) {
    LoadGroup(keys::kRootSection, nullptr, ini, tree);
  } else {
    LoadFlat(ini, tree);
  }
  return tree;
}

}  // namespace qf
