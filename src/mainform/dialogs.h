// Everything the window asks the user in a dialog of its own. The application
// shows the real dialogs; tests answer from a script.
#pragma once

#include <QString>
#include <optional>

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  // "Загрузка файла": the name of a file to open, which need not exist;
  // nullopt when cancelled.
  virtual std::optional<QString> OpenFileName() = 0;
  // "Сохранение файла", preset with the current file's name.
  virtual std::optional<QString> SaveFileName(const QString& preset) = 0;
  // "Сравнение с файлом": the name of an existing file to compare the
  // document with; nullopt when cancelled.
  virtual std::optional<QString> CompareFileName() = 0;
  // "Версия файла другая, изменить?": true for Yes.
  virtual bool AskVersionChange() = 0;
  // "Файл не сохранен! Закрыть?": true for OK.
  virtual bool AskCloseUnsaved() = 0;
  virtual void ShowError(const QString& message) = 0;
  // Something the user must know that is no failure.
  virtual void ShowWarning(const QString& message) = 0;
};
