// The tree commands of the pop-up menu: new group, new parameter, delete.
#include "mainform/main_form.h"
#include "mainform/param_filter_model.h"
#include "mainform/param_tree_model.h"
#include "mainform/tree_panel.h"
#include "mainform/undo_add_step.h"
#include "mainform/undo_delete_step.h"
#include "mainform/undo_history.h"
#include "model/record_factory.h"
#include "model/system_version.h"
#include "ui_main_form.h"

qf::TreeState TMainForm::CurrentTreeState() const {
  const qf::one_param* selected = SelectedRecord();
  return {Tree().Empty(), SelectedNode() != nullptr, selected && selected->IsGroup()};
}

void TMainForm::AddGroupActionUpdate() {
  ui->AddGroupAction->setEnabled(qf::AddGroupAllowed(VersionIndex(), CurrentTreeState()));
}

void TMainForm::AddParamActionUpdate() {
  ui->AddParamAction->setEnabled(qf::AddParamAllowed(VersionIndex(), CurrentTreeState()));
}

void TMainForm::DeleteActionUpdate() {
  ui->DeleteAction->setEnabled(qf::DeleteAllowed(CurrentTreeState()));
}

// The new node is neither selected nor shown: the pane keeps the selected record.
void TMainForm::AddGroupActionExecute() {
  const int version = VersionIndex();
  qf::ParamNode* selected = SelectedNode();
  auto record = qf::MakeNewGroup(qf::NewGroupLocalName(Tree().Empty(), SelectedRecord()));
  FHistory->Push(
      std::make_unique<TAddStep>(*this, qf::AttachesBelowSelection(version) ? selected : nullptr,
                                 std::move(record), selected, ui->AddGroupAction->text()));
}

void TMainForm::AddParamActionExecute() {
  const int version = VersionIndex();
  qf::ParamNode* selected = SelectedNode();
  if (version != qf::kVersionQF7A && !selected) return;
  auto record = qf::MakeNewParam(qf::NewParamLocalName(version, SelectedRecord()));
  FHistory->Push(
      std::make_unique<TAddStep>(*this, qf::AttachesBelowSelection(version) ? selected : nullptr,
                                 std::move(record), selected, ui->AddParamAction->text()));
}

void TMainForm::DeleteActionExecute() {
  StoreCapturedListItems();
  qf::ParamNode* selected = SelectedNode();
  if (!selected) return;
  // The step keeps the nodes and their records, for an undo.
  FHistory->Push(std::make_unique<TDeleteStep>(*this, selected, ui->DeleteAction->text()));
}

// The view has moved its current item to a neighbour of the removed node; that
// node, or else the removed node's parent, becomes the selected one.
void TMainForm::SelectAfterRemoval(const qf::ParamNode* parent) {
  QItemSelectionModel* selection = ui->ParamTreeView->selectionModel();
  if (selection->hasSelection()) return;
  QModelIndex next = selection->currentIndex();
  if (!next.isValid()) next = FTreePanel->FilterModel()->IndexOf(parent);
  if (!next.isValid()) return;
  selection->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
}
