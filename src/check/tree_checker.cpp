/*
 * Checks a tree with no file behind it, node by node in tree order. CheckNode checks the name
 * against the model's layout, asks the NameCount, which the caller keeps in step with the tree,
 * how many records share the name, then passes the record to RecordChecker and, for lists, checks
 * the value indexes. CheckTree tags each node's findings with that node.
 */
#include "check/tree_checker.h"

#include <optional>
#include <string>
#include <utility>

#include "check/display_text.h"
#include "check/member_name.h"
#include "check/typed_value.h"
#include "ini/ini_index.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"
#include "paramfile/layout_name.h"
#include "paramfile/member_list.h"

namespace qf::check {

TreeChecker::TreeChecker(int model, const NameCount& names)
    : records_(model), names_(names), group_layout_(UsesGroupLayout(model)) {}

FindingList TreeChecker::CheckTree(const ParamTree& tree) const {
  FindingList findings;
  tree.ForEachInTreeOrder([&](const ParamNode& node) {
    // Findings are only appended, so the size before CheckNode marks where this node's findings
    // begin.
    const std::size_t first = findings.Items().size();
    CheckNode(node, findings);
    findings.SetNode(first, &node);
  });
  return findings;
}

void TreeChecker::CheckNode(const ParamNode& node, FindingList& findings) const {
  const one_param* record = node.Record();
  if (!record) return;
  if (group_layout_) {
    CheckGroupLayoutName(node, findings);
  } else if (const char* flaw = FlatNameFlaw(record->local_name)) {
    findings.Add(keys::kIndexSection,
                 "name " + QuotedText(record->local_name) +
                     " cannot be read back in the flat layout: it " + flaw,
                 kNameField);
  }
  // Records whose names match share one section in a save, so each of them gets this finding.
  const std::size_t sharing = names_.Count(record->local_name);
  if (sharing > 1) {
    findings.Add(record->local_name, "section is shared by " + std::to_string(sharing) + " records",
                 kNameField);
  }
  records_.CheckEditLevel(*record, findings);
  if (record->IsGroup()) return;
  records_.CheckType(*record, findings);
  // With no file, Value is always checked, unlike in SectionChecker, which leaves it out when the
  // key is absent.
  records_.CheckValues(*record, true, findings);
  if (record->type == ptList) CheckListIndex(*record, findings);
}

// A list value is the index of one of the record's own items.
void TreeChecker::CheckListIndex(const one_param& record, FindingList& findings) const {
  const std::optional<TypedValue> index = TypedValue::ForType(ptList);
  for (const auto& [key, text] :
       {std::pair{keys::kDefault, &record.default_value}, std::pair{keys::kValue, &record.value}}) {
    const std::optional<double> number = index->Parse(*text);
    // Texts that do not parse are left to CheckValues; with 3 items, indexes 0 to 2 pass and 3 or
    // -1 is reported.
    if (!number || (*number >= 0 && *number < static_cast<double>(record.ItemCount()))) continue;
    findings.Add(record.local_name,
                 std::string(key) + ' ' + QuotedText(*text) + " is no index of the " +
                     std::to_string(record.ItemCount()) + " list items",
                 key);
  }
}

// The loader reads the first root from [Main] and each member from its
// group's section, a full stop and the member name.
void TreeChecker::CheckGroupLayoutName(const ParamNode& node, FindingList& findings) const {
  const std::string_view name = node.Record()->local_name;
  const ParamNode* parent = node.Parent();
  if (!parent) {
    // A root passes only as the first row and with a name matching the root section; any other
    // root is one a load never reaches.
    if (node.Row() != 0 || !IniIndex::SameName(name, keys::kRootSection)) {
      findings.Add(name, "section is not reached from [Main]", kNameField);
    }
    return;
  }
  if (!parent->Record()) return;
  const std::string_view member = MemberName(name);
  if (const char* flaw = MemberNameFlaw(member)) {
    findings.Add(name, "member " + QuotedText(member) + ' ' + flaw, kNameField);
  } else if (name != MemberSection(parent->Record()->local_name, member)) {
    findings.Add(name,
                 "section does not continue its group " + QuotedText(parent->Record()->local_name));
  }
}

}  // namespace qf::check
