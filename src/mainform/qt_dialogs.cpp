/*
 * Provides the window's file choosers and message boxes, all built on Qt's own widgets. Each
 * public call builds its dialog through a Make function, runs it modally over the active window,
 * and destroys it when the unique_ptr leaves scope. The open and compare choosers remember the
 * last accepted name of their kind and preselect it next time; the save chooser takes its preset
 * from the caller. The constructor points Qt's user-scope settings, in both formats, at the path
 * scratch_settings_ gives.
 */
#include "mainform/qt_dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>

#include "mainform/plain_icon_provider.h"

namespace {

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const QString& title,
                                            QFileDialog::AcceptMode mode) {
  auto dialog = std::make_unique<QFileDialog>(parent, title);
  // The icon provider set next applies only to Qt's own dialog, which is why no native one is
  // used.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  UsePlainIcons(dialog.get());
  dialog->setAcceptMode(mode);
  // Either dialog takes a name under which no file exists yet.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(
      {QStringLiteral("Файлы конфигурации (*.ini)"), QStringLiteral("Все файлы (*)")});
  // A name typed without a suffix gets one: "config" becomes "config.ini".
  dialog->setDefaultSuffix(QStringLiteral("ini"));
  return dialog;
}

std::optional<QString> Run(QFileDialog& dialog) {
  // Cancelling or an empty selection gives nullopt; otherwise the first chosen file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QMessageBox> MakeConfirmation(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons) {
  return std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Confirm"), text,
                                       buttons, parent);
}

}  // namespace

TQtDialogs::TQtDialogs() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    // Both formats are set so any QSettings object opened in user scope, native or ini, uses the
    // same path.
    QSettings::setPath(format, QSettings::UserScope, scratch_settings_.path());
  }
}

std::optional<QString> TQtDialogs::OpenFileName() {
  const auto dialog = MakeOpenDialog(QApplication::activeWindow(), last_open_name_);
  auto chosen = Run(*dialog);
  // Only an accepted name is remembered; cancelling keeps the previous one.
  if (chosen) last_open_name_ = *chosen;
  return chosen;
}

std::optional<QString> TQtDialogs::SaveFileName(const QString& preset) {
  const auto dialog = MakeSaveDialog(QApplication::activeWindow(), preset);
  // The save chooser remembers nothing; the next call starts from whatever preset is passed.
  return Run(*dialog);
}

std::optional<QString> TQtDialogs::CompareFileName() {
  const auto dialog = MakeCompareDialog(QApplication::activeWindow(), last_compare_name_);
  auto chosen = Run(*dialog);
  if (chosen) last_compare_name_ = *chosen;
  return chosen;
}

bool TQtDialogs::AskVersionChange() {
  // The box is destroyed at the end of the statement, after exec has returned.
  return MakeVersionQuestion(QApplication::activeWindow())->exec() == QMessageBox::Yes;
}

bool TQtDialogs::AskCloseUnsaved() {
  return MakeCloseQuestion(QApplication::activeWindow())->exec() == QMessageBox::Ok;
}

void TQtDialogs::ShowError(const QString& message) {
  MakeErrorBox(QApplication::activeWindow(), message)->exec();
}

void TQtDialogs::ShowWarning(const QString& message) {
  MakeWarningBox(QApplication::activeWindow(), message)->exec();
}

std::unique_ptr<QFileDialog> TQtDialogs::MakeOpenDialog(QWidget* parent, const QString& last_name) {
  auto dialog = MakeFileDialog(parent, QStringLiteral("Загрузка файла"), QFileDialog::AcceptOpen);
  if (!last_name.isEmpty()) dialog->selectFile(last_name);
  return dialog;
}

std::unique_ptr<QFileDialog> TQtDialogs::MakeSaveDialog(QWidget* parent, const QString& preset) {
  auto dialog = MakeFileDialog(parent, QStringLiteral("Сохранение файла"), QFileDialog::AcceptSave);
  // The dialog itself never asks before overwriting an existing file.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  if (!preset.isEmpty()) dialog->selectFile(preset);
  return dialog;
}

// Only a file that exists can be compared with.
std::unique_ptr<QFileDialog> TQtDialogs::MakeCompareDialog(QWidget* parent,
                                                           const QString& last_name) {
  auto dialog =
      MakeFileDialog(parent, QStringLiteral("Сравнение с файлом"), QFileDialog::AcceptOpen);
  // Overrides the AnyFile mode set by MakeFileDialog.
  dialog->setFileMode(QFileDialog::ExistingFile);
  if (!last_name.isEmpty()) dialog->selectFile(last_name);
  return dialog;
}

std::unique_ptr<QMessageBox> TQtDialogs::MakeVersionQuestion(QWidget* parent) {
  auto box = MakeConfirmation(parent, QStringLiteral("Версия файла другая, изменить?"),
                              QMessageBox::Yes | QMessageBox::No);
  // The button texts are set here, so they stay the same whatever translation Qt loads.
  box->button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
  box->button(QMessageBox::No)->setText(QStringLiteral("&No"));
  // Enter answers Yes and Escape answers No.
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box;
}

std::unique_ptr<QMessageBox> TQtDialogs::MakeCloseQuestion(QWidget* parent) {
  auto box = MakeConfirmation(parent, QStringLiteral("Файл не сохранен! Закрыть?"),
                              QMessageBox::Ok | QMessageBox::Cancel);
  box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box->button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
  box->setDefaultButton(QMessageBox::Ok);
  // Escape counts as Cancel, so AskCloseUnsaved is true only for an explicit OK or Enter.
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

std::unique_ptr<QMessageBox> TQtDialogs::MakeErrorBox(QWidget* parent, const QString& message) {
  return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Конфигуратор"),
                                       message, QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> TQtDialogs::MakeWarningBox(QWidget* parent, const QString& message) {
  return std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Конфигуратор"),
                                       message, QMessageBox::Ok, parent);
}
