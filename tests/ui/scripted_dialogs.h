// Dialogs that answer from a script, so that no modal dialog ever opens in a
// test. An answer the script lacks counts as cancelling the dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "mainform/dialogs.h"

class TScriptedDialogs : public TDialogs {
 public:
  std::optional<QString> OpenFileName() override;
  std::optional<QString> SaveFileName(const QString& preset) override;
  std::optional<QString> CompareFileName() override;
  bool AskVersionChange() override;
  bool AskCloseUnsaved() override;
  void ShowError(const QString& message) override;
  void ShowWarning(const QString& message) override;

  // An empty name cancels the dialog.
  std::deque<QString> open_names;
  std::deque<QString> save_names;
  std::deque<QString> compare_names;
  std::deque<bool> version_answers;
  std::deque<bool> close_answers;

  int open_dialogs = 0;
  int compare_dialogs = 0;
  int version_questions = 0;
  int close_questions = 0;
  QStringList save_presets;
  QStringList errors;
  QStringList warnings;
};
