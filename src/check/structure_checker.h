// Findings about how the sections hang together in the layout of the model:
// repeated sections and keys, member lists, sections a load never reaches, and
// in the flat layout the index section "Param".
#pragma once

#include "check/finding_list.h"
#include "check/name_set.h"
#include "ini/ini_file.h"
#include "model/one_param.h"
#include "model/param_tree.h"

namespace qf::check {

class StructureChecker {
 public:
  StructureChecker(const IniFile& ini, int model);

  void CheckRepeats(FindingList& findings) const;
  // The root section of the group layout.
  void CheckRoot(FindingList& findings) const;
  // Once for each section the load read, in tree order.
  void CheckRecord(const one_param& record, FindingList& findings) const;
  // The sections of the file that no record of the tree was read from.
  void CheckUnreached(const ParamTree& tree, FindingList& findings) const;

 private:
  void CheckMembers(std::string_view section, FindingList& findings) const;

  const IniFile& ini_;
  bool group_layout_;
};

}  // namespace qf::check
