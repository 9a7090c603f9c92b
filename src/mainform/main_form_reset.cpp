// The command "Сбросить к умолчанию" of the tree's pop-up menu: the value of
// the selected parameter, or of every parameter below the selected group,
// becomes its default.
#include <QAction>
#include <vector>

#include "mainform/cp1251_text.h"
#include "mainform/main_form.h"
#include "mainform/param_tree_model.h"
#include "model/changed_value.h"
#include "ui_main_form.h"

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

void TMainForm::ResetActionExecute() {
  qf::ParamNode* selected = SelectedNode();
  if (!selected) return;
  std::vector<qf::ParamNode*> stack = {selected};
  while (!stack.empty()) {
    qf::ParamNode* node = stack.back();
    stack.pop_back();
    if (const qf::one_param* record = node->Record(); record && !record->IsGroup()) {
      SetRecordValue(*node, record->default_value);
    }
    for (std::size_t row = 0; row < node->ChildCount(); ++row) stack.push_back(node->Child(row));
  }
  // The pane shows the value now held; its write-back finds nothing to change.
  if (const qf::one_param* shown = SelectedRecord(); shown && !shown->IsGroup()) {
    ui->ValueEdit->setText(qf::FromCp1251(shown->value));
  }
}

bool TMainForm::SetRecordValue(qf::ParamNode& node, const std::string& value) {
  qf::one_param* record = node.Record();
  if (!record || record->value == value) return false;
  record->value = value;
  FTreeModel->NodeChanged(&node);
  FModified = true;
  return true;
}
