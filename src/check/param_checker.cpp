/*
 * Runs every file check into one FindingList in a fixed order: the header, repeats and the root,
 * then each record in tree order (structure, layout name and, if its section exists, its keys),
 * then unreached sections.
 */
#include "check/param_checker.h"

#include "check/header_checker.h"
#include "check/layout_name_checker.h"
#include "check/name_set.h"
#include "check/section_checker.h"
#include "check/structure_checker.h"

namespace qf::check {

FindingList ParamChecker::Check(const IniFile& ini, int model, const ParamTree& tree) {
  FindingList findings;
  HeaderChecker(ini, model).Check(findings);
  const StructureChecker structure(ini, model);
  const SectionChecker sections(ini, model);
  const LayoutNameChecker names(model);
  structure.CheckRepeats(findings);
  structure.CheckRoot(findings);
  // A section that several nodes read (a repeated member) is checked once.
  NameSet reached;
  tree.ForEachInTreeOrder([&](const ParamNode& node) {
    const one_param* record = node.Record();
    // Nodes without a record are skipped, and so is a name already seen in any ASCII case, since
    // it reads the same section.
    if (!record || !reached.Insert(record->local_name)) return;
    structure.CheckRecord(*record, findings);
    names.Check(*record, findings);
    if (ini.HasSection(record->local_name)) sections.Check(*record, findings);
  });
  structure.CheckUnreached(tree, findings);
  return findings;
}

}  // namespace qf::check
