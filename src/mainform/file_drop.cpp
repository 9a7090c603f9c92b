/*
 * Turns a drag that carries exactly one local file into a call of the open function: entering and
 * moving drags are accepted, and the drop passes the path to open; any other drag goes on to the
 * watched control unchanged.
 */
#include "mainform/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <utility>

TFileDrop::TFileDrop(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

std::optional<QString> TFileDrop::DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  // Two or more files, or a URL that is not a local file, give nothing, so the drag reaches the
  // control as before.
  if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return std::nullopt;
  return urls.constFirst().toLocalFile();
}

bool TFileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!DroppedFile(drag->mimeData())) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<QString> file = DroppedFile(drop->mimeData());
      if (!file) break;
      drop->acceptProposedAction();
      open_(*file);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
