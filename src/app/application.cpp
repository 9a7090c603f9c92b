#include "app/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <exception>

#include "mainform/qt_dialogs.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The icons are linked from a static library, so their resource is
  // registered by name.
  Q_INIT_RESOURCE(resources);
  setApplicationName(QStringLiteral("qfconfig"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/qfconfig-48.png"), QSize(48, 48));
  icon.addFile(QStringLiteral(":/icons/qfconfig-256.png"), QSize(256, 256));
  setWindowIcon(icon);
  // The title "Конфигуратор" reaches the task bar through the desktop entry
  // named here, and the error display carries it itself. It is not set as the
  // display name, which X11 would append to every caption ("Confirm — ...").
  setDesktopFileName(QStringLiteral("qfconfig"));
  InstallQtTranslation();
}

// The window speaks Russian whatever the locale, so Qt's own texts (the file
// dialogs, the edit menus) do too, where the translation is installed.
void TApplication::InstallQtTranslation() {
  if (qt_translation_.load(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qt_translation_);
  }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowException(QStringLiteral("Unknown error"));
  }
  return false;
}

void TApplication::ShowException(const QString& message) {
  TQtDialogs::MakeErrorBox(activeWindow(), message)->exec();
}
