// Icons and type names for the file dialogs from the name and the kind of an
// entry alone. The usual provider reads a file's first bytes to find its type,
// and reading a special file (under /proc, a pipe, a device) can block for
// good, and with it the window.
#pragma once

#include <QFileIconProvider>

class QFileDialog;

class TPlainIconProvider : public QFileIconProvider {
 public:
  TPlainIconProvider();

  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

// Gives the dialog a provider that lives as long as the dialog does.
void UsePlainIcons(QFileDialog* dialog);
