#include "mainform/take_over_plan.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "mainform/undo_record_step.h"

namespace {

using NodeSet = std::unordered_set<const qf::ParamNode*>;
using NodeMap = std::unordered_map<const qf::ParamNode*, qf::ParamNode*>;

NodeSet OnlyInOther(const qf::FileComparison& comparison) {
  NodeSet nodes;
  for (const qf::RecordDifference& difference : comparison.Records()) {
    if (difference.change == qf::RecordChange::kOnlyInSecond) nodes.insert(difference.second);
  }
  return nodes;
}

void TakeField(qf::one_param& to, const qf::one_param& from, qf::RecordField field) {
  switch (field) {
    case qf::RecordField::kLocalName:
      to.local_name = from.local_name;
      break;
    case qf::RecordField::kParamName:
      to.param_name = from.param_name;
      break;
    case qf::RecordField::kType:
      to.type = from.type;
      break;
    case qf::RecordField::kEdit:
      to.edit = from.edit;
      break;
    case qf::RecordField::kDim:
      to.dim = from.dim;
      break;
    case qf::RecordField::kDefaultValue:
      to.default_value = from.default_value;
      break;
    case qf::RecordField::kValue:
      to.value = from.value;
      break;
    case qf::RecordField::kMin:
      to.min = from.min;
      break;
    case qf::RecordField::kMax:
      to.max = from.max;
      break;
    case qf::RecordField::kIndex:
      to.index = from.index;
      break;
    case qf::RecordField::kList:
      to.list = from.list ? std::make_unique<qf::ParamList>(*from.list) : nullptr;
      break;
  }
}

// A copy of the node and of the records below it that only the other file
// has, built apart from the document; nothing of the other tree is shared.
std::unique_ptr<qf::ParamNode> CopySubtree(const qf::ParamNode& top, const NodeSet& new_nodes) {
  qf::ParamTree scratch;
  qf::ParamNode* copy =
      scratch.Attach(nullptr, std::make_unique<qf::one_param>(CopyRecord(*top.Record())));
  std::vector<std::pair<const qf::ParamNode*, qf::ParamNode*>> stack{{&top, copy}};
  while (!stack.empty()) {
    const auto [from, to] = stack.back();
    stack.pop_back();
    for (std::size_t row = 0; row < from->ChildCount(); ++row) {
      const qf::ParamNode* child = from->Child(row);
      if (!new_nodes.count(child)) continue;
      qf::ParamNode* added =
          scratch.Attach(to, std::make_unique<qf::one_param>(CopyRecord(*child->Record())));
      stack.emplace_back(child, added);
    }
  }
  return scratch.Detach(copy);
}

const qf::ParamNode* PreviousSibling(const qf::ParamNode& node, const qf::ParamTree& tree) {
  if (node.Row() == 0) return nullptr;
  return node.Parent() ? node.Parent()->Child(node.Row() - 1) : tree.Root(node.Row() - 1);
}

// As the other file has it: after the match of its previous sibling, or after
// that sibling taken over in the same step; as the first child when it is
// the first there; else last.
TTakeOverStep::Addition Placed(const qf::RecordDifference& difference, const qf::ParamTree& other,
                               const NodeMap& added) {
  TTakeOverStep::Addition addition;
  addition.parent = difference.first_parent;
  if (difference.first_previous && difference.first_previous->Parent() == addition.parent) {
    addition.after = difference.first_previous;
    return addition;
  }
  const qf::ParamNode* previous = PreviousSibling(*difference.second, other);
  if (!previous) return addition;
  const auto it = added.find(previous);
  if (it != added.end()) {
    addition.after = it->second;
  } else {
    addition.at_end = true;
  }
  return addition;
}

}  // namespace

bool OffersOwnTakeOver(const qf::RecordDifference& difference) {
  if (difference.change != qf::RecordChange::kOnlyInSecond) return false;
  return !difference.second->Parent() || difference.first_parent;
}

std::unique_ptr<TTakeOverStep> MakeTakeOverStep(TMainForm& form,
                                                const qf::FileComparison& comparison,
                                                const qf::ParamTree& other,
                                                const std::vector<TTakenRecord>& taken,
                                                qf::ParamNode* selected) {
  const NodeSet new_nodes = OnlyInOther(comparison);
  NodeMap added;
  std::vector<TTakeOverStep::RecordChange> changes;
  std::vector<TTakeOverStep::Addition> additions;
  for (const TTakenRecord& choice : taken) {
    const qf::RecordDifference& difference = comparison.Records().at(choice.difference);
    if (difference.change == qf::RecordChange::kChanged) {
      qf::one_param after = CopyRecord(*difference.first->Record());
      for (int field = 0; field < qf::kRecordFieldCount; ++field) {
        const auto which = static_cast<qf::RecordField>(field);
        if (choice.fields.Contains(which)) TakeField(after, *difference.second->Record(), which);
      }
      if (qf::SameRecord(after, *difference.first->Record())) continue;
      changes.push_back(
          {difference.first, CopyRecord(*difference.first->Record()), std::move(after)});
    } else if (OffersOwnTakeOver(difference)) {
      TTakeOverStep::Addition addition = Placed(difference, other, added);
      addition.subtree = CopySubtree(*difference.second, new_nodes);
      added.emplace(difference.second, addition.subtree.get());
      additions.push_back(std::move(addition));
    }
  }
  if (changes.empty() && additions.empty()) return nullptr;
  return std::make_unique<TTakeOverStep>(form, std::move(changes), std::move(additions), selected);
}
