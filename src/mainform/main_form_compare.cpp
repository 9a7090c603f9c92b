// The command "Сравнить с файлом…" of the tree's pop-up menu: the differences
// between the document and another file, in a window of their own.
#include <QAction>
#include <QMenu>
#include <optional>

#include "mainform/compare_panel.h"
#include "mainform/compared_document.h"
#include "mainform/main_form.h"
#include "mainform/param_tree_model.h"
#include "mainform/wait_cursor.h"
#include "paramfile/file_error.h"
#include "ui_main_form.h"

void TMainForm::AddCompareCommand() {
  FCompareAction = new QAction(QStringLiteral("Сравнить с файлом…"), this);
  FCompareAction->setObjectName(QStringLiteral("CompareAction"));
  auto* item = new QAction(ui->TreePopupMenu);
  item->setObjectName(QStringLiteral("N6"));
  ui->TreePopupMenu->addSeparator();
  ui->TreePopupMenu->addAction(item);
  connect(FCompareAction, &QAction::triggered, this, &TMainForm::CompareActionExecute);
  LinkMenuItem(item, FCompareAction, &TMainForm::CompareActionUpdate);
}

void TMainForm::CompareActionUpdate() {
  FCompareAction->setEnabled(true);
}

// The other file is read in the model the document is shown in, so that both
// trees are read alike; a file that cannot be read changes nothing.
void TMainForm::CompareActionExecute() {
  const std::optional<QString> chosen = FDialogs->CompareFileName();
  if (!chosen) return;
  std::optional<TComparedDocument> other;
  try {
    const TWaitCursor wait;
    other.emplace(TComparedDocument::Read(*chosen, VersionIndex()));
  } catch (const qf::FileError& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
    return;
  }
  // Made on first use: a window that never compares has none.
  if (!FComparePanel) FComparePanel = new TComparePanel(*this, FTreeModel, FHistory);
  FComparePanel->Compare(std::move(*other));
}
