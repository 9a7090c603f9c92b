#include "mainform/main_form.h"

#include <QCloseEvent>
#include <limits>

#include "mainform/param_filter_model.h"
#include "mainform/param_tree_model.h"
#include "mainform/single_line_validator.h"
#include "mainform/tree_item_delegate.h"
#include "mainform/tree_menu_opener.h"
#include "mainform/tree_panel.h"
#include "mainform/undo_history.h"
#include "mainform/wheel_guard.h"
#include "ui_main_form.h"

std::unique_ptr<TMainForm> TMainForm::Create(std::unique_ptr<TDialogs> dialogs) {
  std::unique_ptr<TMainForm> form(new TMainForm(std::move(dialogs)));
  form->FormCreate();
  return form;
}

TMainForm::TMainForm(std::unique_ptr<TDialogs> dialogs)
    : ui(std::make_unique<Ui::TMainForm>()), FDialogs(std::move(dialogs)) {
  BuildControls();
  ConnectControls();
}

// The view lets go of the model before the records go. A window destroyed
// while shown takes the focus from the list editor on its way out, when this
// object is no longer whole: that leaving must not reach ListMemoExit.
TMainForm::~TMainForm() {
  ui->ListMemo->disconnect(this);
  ui->ParamTreeView->setModel(nullptr);
}

void TMainForm::BuildControls() {
  ui->setupUi(this);
  FCaption = windowTitle();
  FTreeModel = new TParamTreeModel(this);
  // The view shows the document through the find filter.
  FTreePanel = new TTreePanel(ui->Splitter1, ui->ParamTreeView, FTreeModel, ui->VersionComboBox);
  ui->ParamTreeView->setItemDelegate(new TTreeItemDelegate(ui->ParamTreeView));
  new TTreeMenuOpener(ui->ParamTreeView, ui->TreePopupMenu);
  // The splitter gives the pane its designed width; growing the window widens
  // only the tree (their stretch factors are in the form description).
  ui->Splitter1->setSizes({226, 403});
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    edit->setValidator(new TSingleLineValidator(edit));
    // A line edit cuts its text at 32767 characters by default; showing a
    // longer value would shorten it in the record through the write-back.
    edit->setMaxLength(std::numeric_limits<int>::max());
  }
  auto* wheel_guard = new TWheelGuard(this);
  for (QComboBox* box : findChildren<QComboBox*>()) wheel_guard->Guard(box);
  ui->PageControl->setTabVisible(ui->PageControl->indexOf(ui->ListTabSheet), false);
  AddResetCommand();
  AddCompareCommand();
  AddFieldMarks();
  // Nothing is shown yet, so no type and no edit level is either.
  ui->TypeComboBox->setCurrentIndex(-1);
  ui->EditComboBox->setCurrentIndex(-1);
}

void TMainForm::ConnectControls() {
  ConnectEdits();
  ConnectTree();
  ConnectCommands();
  ConnectUndo();
  ConnectShortcuts();
  AcceptFileDrops();
}

void TMainForm::ConnectEdits() {
  const std::pair<QLineEdit*, void (TMainForm::*)()> edits[] = {
      {ui->LocalNameEdit, &TMainForm::LocalNameEditChange},
      {ui->ParamNameEdit, &TMainForm::ParamNameEditChange},
      {ui->DimEdit, &TMainForm::DimEditChange},
      {ui->DefaultEdit, &TMainForm::DefaultEditChange},
      {ui->ValueEdit, &TMainForm::ValueEditChange},
      {ui->MinimumEdit, &TMainForm::MinimumEditChange},
      {ui->MaximumEdit, &TMainForm::MaximumEditChange},
      {ui->ExtendedEdit, &TMainForm::ExtendedEditChange},
  };
  for (const auto& [edit, handler] : edits) connect(edit, &QLineEdit::textChanged, this, handler);
  connect(ui->VersionComboBox, &QComboBox::activated, this, &TMainForm::VersionComboBoxChange);
  connect(ui->TypeComboBox, &QComboBox::activated, this, &TMainForm::TypeComboBoxChange);
  connect(ui->EditComboBox, &QComboBox::activated, this, &TMainForm::EditComboBoxChange);
  connect(ui->ListMemo, &TListMemo::Entered, this, &TMainForm::ListMemoEnter);
  connect(ui->ListMemo, &TListMemo::Left, this, &TMainForm::ListMemoExit);
}

void TMainForm::ConnectTree() {
  connect(ui->ParamTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ParamTreeViewChange(SelectedNode()); });
  connect(FTreeModel, &TParamTreeModel::NodeTextEdited, this, &TMainForm::ParamTreeViewEdited);
  connect(ui->TreePopupMenu, &QMenu::aboutToShow, this, [this] {
    AddGroupActionUpdate();
    AddParamActionUpdate();
    DeleteActionUpdate();
    ResetActionUpdate();
  });
}

void TMainForm::ConnectCommands() {
  connect(ui->CloseAction, &QAction::triggered, this, &TMainForm::CloseActionExecute);
  connect(ui->LoadAction, &QAction::triggered, this, &TMainForm::LoadActionExecute);
  connect(ui->SaveAction, &QAction::triggered, this, &TMainForm::SaveActionExecute);
  connect(ui->AddGroupAction, &QAction::triggered, this, &TMainForm::AddGroupActionExecute);
  connect(ui->AddParamAction, &QAction::triggered, this, &TMainForm::AddParamActionExecute);
  connect(ui->DeleteAction, &QAction::triggered, this, &TMainForm::DeleteActionExecute);
  LinkButton(ui->Button1, ui->LoadAction);
  LinkButton(ui->Button2, ui->CloseAction);
  LinkButton(ui->Button3, ui->SaveAction);
  LinkMenuItem(ui->N1, ui->AddGroupAction, &TMainForm::AddGroupActionUpdate);
  LinkMenuItem(ui->N2, ui->AddParamAction, &TMainForm::AddParamActionUpdate);
  LinkMenuItem(ui->N4, ui->DeleteAction, &TMainForm::DeleteActionUpdate);
}

void TMainForm::LinkButton(QPushButton* button, QAction* action) {
  button->setText(action->text());
  connect(button, &QPushButton::clicked, action, &QAction::trigger);
}

// A menu item shows its action as the action stands, and runs it only if the
// action's update handler still allows it at the moment of running.
void TMainForm::LinkMenuItem(QAction* item, QAction* action, void (TMainForm::*update)()) {
  const auto follow = [item, action] {
    item->setText(action->text());
    item->setEnabled(action->isEnabled());
  };
  follow();
  connect(action, &QAction::changed, item, follow);
  connect(item, &QAction::triggered, this, [this, action, update] {
    (this->*update)();
    action->trigger();
  });
}

void TMainForm::FormCreate() {
  ui->VersionComboBox->setCurrentIndex(qf::kVersionQF7A);
  VersionComboBoxChange();
}

void TMainForm::CloseActionExecute() {
  close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->setAccepted(QueryClose());
}

bool TMainForm::QueryClose() {
  bool can_close = true;
  FormCloseQuery(can_close);
  return can_close;
}

void TMainForm::FormCloseQuery(bool& CanClose) {
  if (FSaving || FLoading) {
    // The records stay until the file is written or the new tree is in
    // place; the window closes after.
    FCloseAfterSave = true;
    CanClose = false;
    return;
  }
  // Lines typed into the list editor are kept only when it loses the focus,
  // which the close box and the keyboard shortcut do not take from it.
  if (FListParam && ui->ListMemo->hasFocus()) StoreListItems(*FListParam);
  if (FModified && !FDialogs->AskCloseUnsaved()) {
    CanClose = false;
    return;
  }
  FTreeModel->ClearParams(FListParam);
  FHistory->Forget();
  // Should the window stay (a logout called off after the question), it shows
  // an empty tree.
  ParamTreeViewChange(nullptr);
}

const qf::ParamTree& TMainForm::Tree() const {
  return FTreeModel->Tree();
}

qf::ParamNode* TMainForm::SelectedNode() const {
  const QModelIndexList rows = ui->ParamTreeView->selectionModel()->selectedRows();
  return rows.isEmpty() ? nullptr : FTreePanel->FilterModel()->NodeOf(rows.constFirst());
}

qf::one_param* TMainForm::SelectedRecord() const {
  const qf::ParamNode* node = SelectedNode();
  return node ? node->Record() : nullptr;
}

int TMainForm::VersionIndex() const {
  return ui->VersionComboBox->currentIndex();
}
