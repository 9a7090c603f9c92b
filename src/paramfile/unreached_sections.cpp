#include "paramfile/unreached_sections.h"

#include "paramfile/file_keys.h"

namespace qf {

std::vector<std::string> UnreachedSections(const IniFile& ini, const ParamTree& tree,
                                           bool group_layout) {
  // Section ids are positions in file order, and the file keeps each name
  // once, so a section is reached when some record's name finds its id.
  std::vector<bool> reached(ini.SectionCount(), false);
  tree.ForEachInTreeOrder([&](const ParamNode& node) {
    const one_param* record = node.Record();
    if (!record) return;
    const IniSectionId id = ini.FindSectionId(record->local_name);
    if (id.value < reached.size()) reached[id.value] = true;
  });
  std::vector<std::string> unreached;
  const std::vector<std::string> names = ini.SectionNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (reached[i] || IniIndex::SameName(name, keys::kHeaderSection)) continue;
    if (!group_layout && IniIndex::SameName(name, keys::kIndexSection)) continue;
    unreached.push_back(name);
  }
  return unreached;
}

}  // namespace qf
