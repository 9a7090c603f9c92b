// Findings about the keys of one group or parameter section as the load read
// them: integer keys, edit level, type code, list items, and the value texts
// against their type and limits.
#pragma once

#include <string>

#include "check/finding_list.h"
#include "ini/ini_file.h"
#include "model/one_param.h"

namespace qf::check {

class SectionChecker {
 public:
  SectionChecker(const IniFile& ini, int model) : ini_(ini), model_(model) {}

  // Once for each section the load read, in tree order; the section exists.
  void Check(const one_param& record, FindingList& findings) const;

 private:
  void CheckIntegerKey(const std::string& section, const char* key, FindingList& findings) const;
  void CheckEditLevel(const one_param& record, FindingList& findings) const;
  void CheckListItems(const one_param& record, FindingList& findings) const;
  void CheckValues(const one_param& record, FindingList& findings) const;

  const IniFile& ini_;
  int model_;
};

}  // namespace qf::check
