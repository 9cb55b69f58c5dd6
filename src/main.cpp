#include <QApplication>

#include "app/AboutDialog.h"
#include "app/App.h"

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varentis"));
  QApplication::setApplicationVersion(QString::fromLatin1(App::kVersion));
  QApplication::setWindowIcon(AboutDialog::ApplicationIcon());
  // The application decides itself when it ends: after its Quit command, a
  // Quit alert, or when its last document window closes with no panel open.
  QApplication::setQuitOnLastWindowClosed(false);

  App app;
  return app.Exec();
}
