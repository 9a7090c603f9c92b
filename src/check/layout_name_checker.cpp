/*
 * Checks one record's local name against the layout the model uses, chosen once in the
 * constructor: GroupNameFlaw for the group layout, FlatNameFlaw for the flat one.
 */
#include "check/layout_name_checker.h"

#include <string>

#include "check/display_text.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "paramfile/layout_name.h"

namespace qf::check {

LayoutNameChecker::LayoutNameChecker(int model) : group_layout_(UsesGroupLayout(model)) {}

void LayoutNameChecker::Check(const one_param& record, FindingList& findings) const {
  const std::string_view name = record.local_name;
  if (group_layout_) {
    if (const char* flaw = GroupNameFlaw(name)) {
      findings.Add(name, "name " + QuotedText(name) +
                             " cannot be read back in the group layout: it " + flaw);
    }
  } else if (const char* flaw = FlatNameFlaw(name)) {
    // In the flat layout the name is a key of the index section, so the finding is filed there and
    // not under the name itself.
    findings.Add(keys::kIndexSection, "name " + QuotedText(name) +
                                          " cannot be read back in the flat layout: it " + flaw);
  }
}

}  // namespace qf::check
