/*
 * Checks how the sections connect in the model's layout, chosen once in the constructor. In the
 * group layout each group's member list is split and each member checked for a repeat, a bad name
 * and a missing section; in the flat layout each record needs a section of its own. Repeats come
 * from what IniFile recorded while reading.
 */
#include "check/structure_checker.h"

#include <string>

#include "check/display_text.h"
#include "check/member_name.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"
#include "paramfile/unreached_sections.h"

namespace qf::check {

StructureChecker::StructureChecker(const IniFile& ini, int model)
    : ini_(ini), group_layout_(UsesGroupLayout(model)) {}

void StructureChecker::CheckRepeats(FindingList& findings) const {
  for (const IniRepeat& repeat : ini_.RepeatedSections()) {
    findings.Add(repeat.section, "section repeated at line " + std::to_string(repeat.line));
  }
  for (const IniRepeat& repeat : ini_.RepeatedKeys()) {
    findings.Add(repeat.section, "key " + QuotedText(repeat.key) + " repeated at line " +
                                     std::to_string(repeat.line));
  }
}

void StructureChecker::CheckRoot(FindingList& findings) const {
  // The flat layout has no root section to check.
  if (group_layout_ && !ini_.HasSection(keys::kRootSection)) {
    findings.Add(keys::kRootSection, "section is missing");
  }
}

void StructureChecker::CheckRecord(const one_param& record, FindingList& findings) const {
  if (group_layout_) {
    // In the group layout only groups are checked here; a member without a section is reported
    // through its group's member list.
    if (record.IsGroup()) CheckMembers(record.local_name, findings);
  } else if (!ini_.HasSection(record.local_name)) {
    findings.Add(keys::kIndexSection, "key " + QuotedText(record.local_name) + " has no section");
  }
}

void StructureChecker::CheckMembers(std::string_view section, FindingList& findings) const {
  const std::string list = ini_.ReadString(section, keys::kGroup, "");
  NameSet seen;
  for (std::string_view member : SplitMemberList(list)) {
    const std::string shown = "member " + QuotedText(member);
    // A repeated member is reported once per repeat and not checked further; NameSet ignores ASCII
    // case, so "a" and "A" repeat each other.
    if (!seen.Insert(member)) {
      findings.Add(section, shown + " is repeated");
      continue;
    }
    if (const char* flaw = MemberNameFlaw(member)) findings.Add(section, shown + ' ' + flaw);
    if (!ini_.HasSection(MemberSection(section, member))) {
      findings.Add(section, shown + " has no section");
    }
  }
}

void StructureChecker::CheckUnreached(const ParamTree& tree, FindingList& findings) const {
  for (const std::string& section : UnreachedSections(ini_, tree, group_layout_)) {
    findings.Add(section, group_layout_ ? "section is not reached from [Main]"
                                        : "section is missing from [Param]");
  }
}

}  // namespace qf::check
