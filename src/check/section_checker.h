// Findings about the keys of one group or parameter section as the load read
// them: integer keys and list items, which only the file shows, and what the
// record read from the section shows by itself.
#pragma once

#include <string>

#include "check/finding_list.h"
#include "check/record_checker.h"
#include "ini/ini_file.h"
#include "model/one_param.h"

namespace qf::check {

class SectionChecker {
 public:
  SectionChecker(const IniFile& ini, int model) : ini_(ini), records_(model) {}

  // Once for each section the load read, in tree order; the section exists.
  void Check(const one_param& record, FindingList& findings) const;

 private:
  void CheckIntegerKey(std::string_view section, const char* key, FindingList& findings) const;
  void CheckListItems(const one_param& record, FindingList& findings) const;

  const IniFile& ini_;
  RecordChecker records_;
};

}  // namespace qf::check
