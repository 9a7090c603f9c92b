// The undo history of the window: every change of the document is a step that
// can be undone and redone, and the unsaved-changes flag follows the history.
#include <QMenu>
#include <memory>

#include "mainform/main_form.h"
#include "mainform/param_filter_model.h"
#include "mainform/param_tree_model.h"
#include "mainform/tree_panel.h"
#include "mainform/undo_header_step.h"
#include "mainform/undo_history.h"
#include "mainform/undo_merge_keys.h"
#include "mainform/undo_record_step.h"
#include "mainform/undo_version_step.h"
#include "ui_main_form.h"

namespace {

const QString kUndoText = QStringLiteral("Отменить");
const QString kRedoText = QStringLiteral("Повторить");

// An empty step name gives the bare command, "Отменить"; the step "Тип" gives "Отменить: Тип".
QString CommandText(const QString& command, const QString& step_name) {
  return step_name.isEmpty() ? command : QStringLiteral("%1: %2").arg(command, step_name);
}

}  // namespace

void TMainForm::ConnectUndo() {
  FHistory = new TUndoHistory(this);
  connect(FHistory, &TUndoHistory::Changed, this, &TMainForm::RefreshModified);
  // textChanged also fires on setText. HeaderEditChange therefore compares with the remembered
  // text, so a text restored through ShowHeaderText pushes no step.
  connect(ui->TitleEdit, &QLineEdit::textChanged, this, [this] {
    HeaderEditChange(ui->TitleEdit, FUndoTitle, kMergeTitle,
                     QStringLiteral("Заголовок на окне диалога"));
  });
  connect(ui->FileNameEdit, &QLineEdit::textChanged, this, [this] {
    HeaderEditChange(ui->FileNameEdit, FUndoDataFileName, kMergeDataFileName,
                     QStringLiteral("Имя файла для сохранения данных"));
  });
  // After VersionComboBoxChange, which the form connected first.
  connect(ui->VersionComboBox, &QComboBox::activated, this, &TMainForm::VersionPicked);

  FUndoAction = new QAction(kUndoText, this);
  FUndoAction->setObjectName(QStringLiteral("UndoAction"));
  FRedoAction = new QAction(kRedoText, this);
  FRedoAction->setObjectName(QStringLiteral("RedoAction"));
  connect(FUndoAction, &QAction::triggered, this, &TMainForm::UndoActionExecute);
  connect(FRedoAction, &QAction::triggered, this, &TMainForm::RedoActionExecute);
  ui->TreePopupMenu->addSeparator();
  ui->TreePopupMenu->addAction(FUndoAction);
  ui->TreePopupMenu->addAction(FRedoAction);
  // The labels and enabled states are refreshed just before the menu opens, since the history may
  // have moved since it last showed.
  connect(ui->TreePopupMenu, &QMenu::aboutToShow, this, [this] {
    UndoActionUpdate();
    RedoActionUpdate();
  });
  UndoActionUpdate();
  RedoActionUpdate();
  // This sets the baseline that the first header edit and the first version pick are compared
  // against.
  ResetUndoBase();
}

void TMainForm::RefreshModified() {
  FModified = FHistory->Modified();
  // The caption shows the marker once it names a file.
  if (windowTitle().contains(QStringLiteral("[*]"))) setWindowModified(FModified);
}

// Call this whenever the header fields or the version are refilled other than by an edit.
// Otherwise the next change would be recorded against stale values.
void TMainForm::ResetUndoBase() {
  FUndoTitle = ui->TitleEdit->text();
  FUndoDataFileName = ui->FileNameEdit->text();
  FUndoVersion = VersionIndex();
}

// The change runs on a copy, and a step is pushed only when the copy differs from the record.
// Nothing is recorded without a node or a record, or while the history is applying a step, so the
// record's own change events raised by undo and redo add no steps. The result is true only when a
// step was pushed.
bool TMainForm::ChangeRecord(qf::ParamNode* node, const QString& step_name,
                             const std::function<void(qf::one_param&)>& change, int merge_key) {
  if (!node || !node->Record() || FHistory->Applying()) return false;
  qf::one_param before = CopyRecord(*node->Record());
  qf::one_param after = CopyRecord(before);
  change(after);
  if (qf::SameRecord(before, after)) return false;
  FHistory->Push(std::make_unique<TRecordStep>(*this, node, std::move(before), std::move(after),
                                               step_name, merge_key));
  return true;
}

void TMainForm::HeaderEditChange(QLineEdit* edit, QString& shown, int merge_key,
                                 const QString& name) {
  // std::exchange keeps the new text as the baseline and returns the old one. The baseline moves
  // even while a step is applied, so later edits compare against what is shown.
  const QString before = std::exchange(shown, edit->text());
  if (before == shown || FHistory->Applying()) return;
  FHistory->Push(std::make_unique<THeaderStep>(*this, edit, before, shown, name, merge_key));
}

void TMainForm::VersionPicked() {
  // This compares the same way as the header texts, against the version last picked or selected.
  const int before = std::exchange(FUndoVersion, VersionIndex());
  if (before == FUndoVersion) return;
  FHistory->Push(
      std::make_unique<TVersionStep>(*this, before, FUndoVersion, QStringLiteral("Версия")));
}

void TMainForm::ShowHeaderText(QLineEdit* edit, const QString& text) {
  (edit == ui->TitleEdit ? FUndoTitle : FUndoDataFileName) = text;
  edit->setText(text);
  // The main page is brought forward so that the restored field is visible.
  ui->PageControl->setCurrentWidget(ui->MainTabSheet);
}

void TMainForm::SelectVersion(int index) {
  // Only activated pushes a version step, and setCurrentIndex does not emit it. The edit levels
  // are therefore rebuilt by calling VersionComboBoxChange directly.
  FUndoVersion = index;
  ui->VersionComboBox->setCurrentIndex(index);
  VersionComboBoxChange();
}

// The node is selected and shown, its ancestors expanded; no node clears the
// selection.
void TMainForm::ShowStepNode(qf::ParamNode* node) {
  QItemSelectionModel* selection = ui->ParamTreeView->selectionModel();
  if (!node) {
    selection->clear();
    ParamTreeViewChange(nullptr);
    return;
  }
  // Reselecting the current node raises no selection change, so the pane is refreshed directly.
  if (SelectedNode() == node) {
    ParamTreeViewChange(node);
    return;
  }
  // A node the find filter hides is shown by clearing the filter.
  const QModelIndex index = FTreePanel->FilterModel()->IndexOf(node);
  // An invalid index means the filter hides the node.
  if (!index.isValid()) {
    FTreePanel->ShowNode(node);
    return;
  }
  ui->ParamTreeView->scrollTo(index);
  selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TMainForm::RecordChanged(const qf::ParamNode* node) {
  FTreeModel->NodeChanged(node);
}

qf::ParamNode* TMainForm::AddNode(qf::ParamNode* parent, std::unique_ptr<qf::one_param> record) {
  return FTreeModel->Attach(parent, std::move(record));
}

// The list editor lets go of a record that leaves the tree, as when the record
// is released.
std::unique_ptr<qf::ParamNode> TMainForm::TakeNode(qf::ParamNode* node) {
  std::unique_ptr<qf::ParamNode> taken = FTreeModel->Detach(node);
  if (FListParam && qf::ParamTree::Holds(*taken, FListParam)) FListParam = nullptr;
  return taken;
}

void TMainForm::PutNode(qf::ParamNode* parent, std::size_t row,
                        std::unique_ptr<qf::ParamNode> subtree) {
  FTreeModel->Reattach(parent, row, std::move(subtree));
}

void TMainForm::ShowAfterRemoval(const qf::ParamNode* parent) {
  SelectAfterRemoval(parent);
  // The pane is refreshed without a node after the selection moves away from the removed one.
  ParamTreeViewChange(nullptr);
}

// Lines typed into the list editor are a change of their own, kept before the
// history moves.
void TMainForm::StoreCapturedListItems() {
  if (FListParam && ui->ListMemo->hasFocus()) StoreListItems(*FListParam);
}

// The selected node is checked first to avoid walking the tree. Otherwise the last node in tree
// order that holds the record wins, and nullptr means the record is in no node.
qf::ParamNode* TMainForm::NodeOfRecord(const qf::one_param* record) const {
  qf::ParamNode* selected = SelectedNode();
  if (selected && selected->Record() == record) return selected;
  qf::ParamNode* found = nullptr;
  Tree().ForEachInTreeOrder([&](qf::ParamNode& node) {
    if (node.Record() == record) found = &node;
  });
  return found;
}

void TMainForm::UndoActionUpdate() {
  FUndoAction->setEnabled(FHistory->CanUndo());
  FUndoAction->setText(CommandText(kUndoText, FHistory->UndoName()));
}

void TMainForm::UndoActionExecute() {
  // This stores any lines typed into the list memo as a step of their own first, so the undo acts
  // on those lines rather than on the step before them.
  StoreCapturedListItems();
  FHistory->Undo();
}

void TMainForm::RedoActionUpdate() {
  FRedoAction->setEnabled(FHistory->CanRedo());
  FRedoAction->setText(CommandText(kRedoText, FHistory->RedoName()));
}

void TMainForm::RedoActionExecute() {
  StoreCapturedListItems();
  FHistory->Redo();
}
