#include "mainform/plain_icon_provider.h"

#include <QFileDialog>
#include <QMimeDatabase>

namespace {

// A dialog does not own its provider; this child of the dialog does.
class TPlainIconHolder : public QObject {
 public:
  explicit TPlainIconHolder(QObject* parent) : QObject(parent) {}
  TPlainIconProvider provider;
};

}  // namespace

TPlainIconProvider::TPlainIconProvider() {
  // A directory's own icon is read from a file inside it.
  setOptions(DontUseCustomDirectoryIcons);
}

QIcon TPlainIconProvider::icon(const QFileInfo& info) const {
  return icon(info.isDir() ? Folder : File);
}

QString TPlainIconProvider::type(const QFileInfo& info) const {
  if (info.isDir()) return QStringLiteral("Папка");
  const QMimeType by_name =
      QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  if (by_name.isDefault()) return QStringLiteral("Файл");
  return by_name.comment().isEmpty() ? by_name.name() : by_name.comment();
}

void UsePlainIcons(QFileDialog* dialog) {
  dialog->setIconProvider(&(new TPlainIconHolder(dialog))->provider);
}
