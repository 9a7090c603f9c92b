#include <QSessionManager>
#include <csignal>
#include <exception>

#include "app/application.h"
#include "mainform/main_form.h"
#include "mainform/qt_dialogs.h"

int main(int argc, char* argv[]) {
  // A file-size limit then fails a save with an error instead of killing the editor.
  std::signal(SIGXFSZ, SIG_IGN);
  TApplication app(argc, argv);
  try {
    const auto form = TMainForm::Create(std::make_unique<TQtDialogs>());
    // Logging off asks the close question too; an allowed close releases the
    // document at once, and the window stays should the logout be called off.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form.get(),
                     [&form](QSessionManager& manager) {
                       if (manager.allowsInteraction()) {
                         if (!form->QueryClose()) manager.cancel();
                         manager.release();
                       }
                     });
    form->show();
    // qfconfig FILE opens FILE as "Открыть" would, once the window is up.
    const QStringList arguments = TApplication::arguments();
    if (arguments.size() > 1) {
      QMetaObject::invokeMethod(
          form.get(), [&form, path = arguments.at(1)] { form->OpenFile(path); },
          Qt::QueuedConnection);
    }
    TApplication::exec();
  } catch (const std::exception& error) {
    app.ShowException(QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
