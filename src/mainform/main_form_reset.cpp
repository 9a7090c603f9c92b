// The command "Сбросить к умолчанию" of the tree's pop-up menu: the value of
// the selected parameter, or of every parameter below the selected group,
// becomes its default.
#include <QAction>
#include <vector>

#include "mainform/main_form.h"
#include "mainform/undo_history.h"
#include "mainform/undo_reset_step.h"
#include "ui_main_form.h"

// The action belongs to the window, while the pop-up menu gets a separate, textless item that
// LinkMenuItem is given together with the action and its update handler.
void TMainForm::AddResetCommand() {
  FResetAction = new QAction(QStringLiteral("Сбросить к умолчанию"), this);
  FResetAction->setObjectName(QStringLiteral("ResetAction"));
  auto* item = new QAction(ui->TreePopupMenu);
  item->setObjectName(QStringLiteral("N5"));
  ui->TreePopupMenu->addSeparator();
  ui->TreePopupMenu->addAction(item);
  connect(FResetAction, &QAction::triggered, this, &TMainForm::ResetActionExecute);
  LinkMenuItem(item, FResetAction, &TMainForm::ResetActionUpdate);
}

void TMainForm::ResetActionUpdate() {
  FResetAction->setEnabled(SelectedNode() != nullptr);
}

// The selected node and all its descendants are walked depth-first with an explicit stack. One
// change is collected for each non-group record whose value differs from its default, and all of
// them go into the history as a single step.
void TMainForm::ResetActionExecute() {
  qf::ParamNode* selected = SelectedNode();
  if (!selected) return;
  std::vector<TResetStep::Change> changes;
  std::vector<qf::ParamNode*> stack = {selected};
  while (!stack.empty()) {
    qf::ParamNode* node = stack.back();
    stack.pop_back();
    if (const qf::one_param* record = node->Record();
        record && !record->IsGroup() && record->value != record->default_value) {
      // For example, value "5" with default "0" gives {node, "5", "0"}: the old value to restore
      // and the new one to set.
      changes.push_back({node, record->value, record->default_value});
    }
    for (std::size_t row = 0; row < node->ChildCount(); ++row) stack.push_back(node->Child(row));
  }
  // When every value already equals its default, no step is pushed.
  if (changes.empty()) return;
  FHistory->Push(std::make_unique<TResetStep>(*this, selected, std::move(changes)));
}
