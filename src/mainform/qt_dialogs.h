// The dialogs of the application: Qt's own widget-based file dialogs, so they
// look the same on every desktop, and message boxes.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

#include "mainform/dialogs.h"

class TQtDialogs : public TDialogs {
 public:
  // The editor keeps no settings between runs, but a file dialog stores its
  // state (last directory, view, column widths) in the user's configuration
  // and reads it back: from here on, Qt's settings go to a scratch directory
  // that is removed with this object.
  TQtDialogs();
  std::optional<QString> OpenFileName() override;
  std::optional<QString> SaveFileName(const QString& preset) override;
  std::optional<QString> CompareFileName() override;
  bool AskVersionChange() override;
  bool AskCloseUnsaved() override;
  void ShowError(const QString& message) override;
  void ShowWarning(const QString& message) override;

  // The dialogs as they are shown, ready to run.
  static std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const QString& last_name);
  static std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const QString& preset);
  static std::unique_ptr<QFileDialog> MakeCompareDialog(QWidget* parent, const QString& last_name);
  static std::unique_ptr<QMessageBox> MakeVersionQuestion(QWidget* parent);
  static std::unique_ptr<QMessageBox> MakeCloseQuestion(QWidget* parent);
  // Also the display of an exception that escapes a handler.
  static std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& message);
  static std::unique_ptr<QMessageBox> MakeWarningBox(QWidget* parent, const QString& message);

 private:
  QTemporaryDir scratch_settings_;
  QString last_open_name_;
  QString last_compare_name_;
};
