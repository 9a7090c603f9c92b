#include "mainform/take_over_plan.h"

#include <unordered_map>
#include <utility>

#include "mainform/undo_record_step.h"

namespace {

// The records only in the other file, by their node there.
using NewNodes = std::unordered_map<const qf::ParamNode*, const qf::RecordDifference*>;
using NodeMap = std::unordered_map<const qf::ParamNode*, qf::ParamNode*>;

NewNodes OnlyInOther(const qf::FileComparison& comparison) {
  NewNodes nodes;
  for (const qf::RecordDifference& difference : comparison.Records()) {
    if (difference.change == qf::RecordChange::kOnlyInSecond) {
      nodes.emplace(difference.second, &difference);
    }
  }
  return nodes;
}

void TakeField(qf::one_param& to, const qf::one_param& from, qf::RecordField field) {
  switch (field) {
    case qf::RecordField::kLocalName:
      to.local_name = from.local_name.Detached();
      break;
    case qf::RecordField::kParamName:
      to.param_name = from.param_name.Detached();
      break;
    case qf::RecordField::kType:
      to.type = from.type;
      break;
    case qf::RecordField::kEdit:
      to.edit = from.edit;
      break;
    case qf::RecordField::kDim:
      to.dim = from.dim.Detached();
      break;
    case qf::RecordField::kDefaultValue:
      to.default_value = from.default_value.Detached();
      break;
    case qf::RecordField::kValue:
      to.value = from.value.Detached();
      break;
    case qf::RecordField::kMin:
      to.min = from.min.Detached();
      break;
    case qf::RecordField::kMax:
      to.max = from.max.Detached();
      break;
    case qf::RecordField::kIndex:
      to.index = from.index.Detached();
      break;
    case qf::RecordField::kList:
      to.list = from.list ? std::make_unique<qf::ParamList>(*from.list) : nullptr;
      break;
  }
}

// A record of the other file with texts of its own, which keep no block of
// the other file's texts alive once the comparison is gone.
std::unique_ptr<qf::one_param> DetachedCopy(const qf::one_param& from) {
  auto copy = std::make_unique<qf::one_param>(CopyRecord(from));
  for (int field = 0; field < qf::kRecordFieldCount; ++field) {
    TakeField(*copy, from, static_cast<qf::RecordField>(field));
  }
  return copy;
}

// A copy of the node and of the records below it that only the other file
// has, built apart from the document; nothing of the other tree is shared.
std::unique_ptr<qf::ParamNode> CopySubtree(const qf::ParamNode& top, const NewNodes& new_nodes) {
  qf::ParamTree scratch;
  qf::ParamNode* copy = scratch.Attach(nullptr, DetachedCopy(*top.Record()));
  std::vector<std::pair<const qf::ParamNode*, qf::ParamNode*>> stack{{&top, copy}};
  while (!stack.empty()) {
    const auto [from, to] = stack.back();
    stack.pop_back();
    for (std::size_t row = 0; row < from->ChildCount(); ++row) {
      const qf::ParamNode* child = from->Child(row);
      if (!new_nodes.count(child)) continue;
      qf::ParamNode* added = scratch.Attach(to, DetachedCopy(*child->Record()));
      stack.emplace_back(child, added);
    }
  }
  return scratch.Detach(copy);
}

const qf::ParamNode* PreviousSibling(const qf::ParamNode& node, const qf::ParamTree& tree) {
  if (node.Row() == 0) return nullptr;
  return node.Parent() ? node.Parent()->Child(node.Row() - 1) : tree.Root(node.Row() - 1);
}

// As the other file has it: after the match of its previous sibling there, or
// after that sibling taken over in the same step. A sibling that is new and
// not taken over is passed over, as if it were not there; a record with no
// sibling before it goes first, one whose sibling moved elsewhere goes last.
TTakeOverStep::Addition Placed(const qf::RecordDifference& difference, const qf::ParamTree& other,
                               const NewNodes& new_nodes, const NodeMap& added) {
  TTakeOverStep::Addition addition;
  addition.parent = difference.first_parent;
  const qf::RecordDifference* at = &difference;
  while (true) {
    if (at->first_previous) {
      if (at->first_previous->Parent() == addition.parent) {
        addition.after = at->first_previous;
      } else {
        addition.at_end = true;
      }
      return addition;
    }
    const qf::ParamNode* previous = PreviousSibling(*at->second, other);
    if (!previous) return addition;
    if (const auto taken = added.find(previous); taken != added.end()) {
      addition.after = taken->second;
      return addition;
    }
    const auto skipped = new_nodes.find(previous);
    if (skipped == new_nodes.end()) {
      addition.at_end = true;
      return addition;
    }
    at = skipped->second;
  }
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
  const NewNodes new_nodes = OnlyInOther(comparison);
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
      TTakeOverStep::Addition addition = Placed(difference, other, new_nodes, added);
      addition.subtree = CopySubtree(*difference.second, new_nodes);
      added.emplace(difference.second, addition.subtree.get());
      additions.push_back(std::move(addition));
    }
  }
  if (changes.empty() && additions.empty()) return nullptr;
  return std::make_unique<TTakeOverStep>(form, std::move(changes), std::move(additions), selected);
}
