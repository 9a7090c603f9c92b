/*
 * Runs the checks in the order their findings are listed: the header, repeated names, the root,
 * then each record the tree reaches, then the sections nothing reaches.
 */
#include "cli/param_checker.h"

#include "cli/header_checker.h"
#include "cli/name_set.h"
#include "cli/section_checker.h"
#include "cli/structure_checker.h"

namespace qf::cli {

FindingList ParamChecker::Check(const InputDocument& document) {
  const IniFile& ini = document.ini();
  const int model = document.model();
  FindingList findings;
  HeaderChecker(ini, model).Check(findings);
  const StructureChecker structure(ini, model);
  const SectionChecker sections(ini, model);
  structure.CheckRepeats(findings);
  structure.CheckRoot(findings);
  // A section that several nodes read (a repeated member) is checked once.
  NameSet reached;
  document.tree().ForEachInTreeOrder([&](const ParamNode& node) {
    const one_param* record = node.Record();
    // Nodes without a record are skipped. A false Insert means a record of that local name was
    // already checked.
    if (!record || !reached.Insert(record->local_name)) return;
    structure.CheckRecord(*record, findings);
    if (ini.HasSection(record->local_name)) sections.Check(*record, findings);
  });
  structure.CheckUnreached(document.tree(), findings);
  return findings;
}

}  // namespace qf::cli
