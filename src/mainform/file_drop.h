// Opens a file dropped on the window. Installed on the window and on the
// controls that take drops of their own, so that a file dropped on a text field
// opens too instead of its name being typed into the field; any other drop
// (plain text) goes to the control as before.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;

class TFileDrop : public QObject {
 public:
  TFileDrop(std::function<void(const QString&)> open, QObject* parent);

  // The local file a drag carries, when it carries exactly one.
  static std::optional<QString> DroppedFile(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> open_;
};
