// The keyboard shortcuts. Each runs its command as the menu or the button does:
// the command's update handler first, and the command only if it is then
// enabled.
#include <QShortcut>

#include "mainform/main_form.h"
#include "mainform/undo_keys.h"
#include "ui_main_form.h"

void TMainForm::ConnectShortcuts() {
  BindShortcut(QKeySequence::Open, this, ui->LoadAction, nullptr);
  BindShortcut(QKeySequence::Save, this, ui->SaveAction, nullptr);
  BindShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this, ui->AddGroupAction,
               &TMainForm::AddGroupActionUpdate);
  // On the tree only: elsewhere these keys edit text.
  BindShortcut(QKeySequence(Qt::Key_Insert), ui->ParamTreeView, ui->AddParamAction,
               &TMainForm::AddParamActionUpdate);
  BindShortcut(QKeySequence(Qt::Key_Delete), ui->ParamTreeView, ui->DeleteAction,
               &TMainForm::DeleteActionUpdate);
  for (const QKeySequence& keys : UndoKeys()) {
    BindShortcut(keys, this, FUndoAction, &TMainForm::UndoActionUpdate);
  }
  for (const QKeySequence& keys : RedoKeys()) {
    BindShortcut(keys, this, FRedoAction, &TMainForm::RedoActionUpdate);
  }
  // The line edits of the window would take these keys for their own undo;
  // the window's history is the one that keeps the document.
  for (QLineEdit* edit :
       {ui->LocalNameEdit, ui->ParamNameEdit, ui->DimEdit, ui->ValueEdit, ui->DefaultEdit,
        ui->MinimumEdit, ui->MaximumEdit, ui->ExtendedEdit, ui->TitleEdit, ui->FileNameEdit}) {
    edit->installEventFilter(new TUndoKeys(
        [this] {
          UndoActionUpdate();
          if (FUndoAction->isEnabled()) UndoActionExecute();
        },
        [this] {
          RedoActionUpdate();
          if (FRedoAction->isEnabled()) RedoActionExecute();
        },
        edit));
  }
}

// The shortcut belongs to the window (or, for a scope other than the window, to
// that control and its children, the tree's in-place editor included).
void TMainForm::BindShortcut(const QKeySequence& keys, QWidget* scope, QAction* action,
                             void (TMainForm::*update)()) {
  const Qt::ShortcutContext context =
      scope == this ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut;
  auto* shortcut = new QShortcut(keys, scope);
  shortcut->setContext(context);
  connect(shortcut, &QShortcut::activated, this, [this, action, update] {
    if (update) (this->*update)();
    if (action->isEnabled()) action->trigger();
  });
}
