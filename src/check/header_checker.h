// Findings about the header section: QF against the model, and the integer
// keys QF and Version.
#pragma once

#include "check/finding_list.h"
#include "ini/ini_file.h"

namespace qf::check {

class HeaderChecker {
 public:
  HeaderChecker(const IniFile& ini, int model) : ini_(ini), model_(model) {}

  void Check(FindingList& findings) const;

 private:
  void CheckSystemCode(FindingList& findings) const;

  const IniFile& ini_;
  int model_;
};

}  // namespace qf::check
