#include <QApplication>

#include "app/AboutDialog.h"
#include "app/App.h"
#include "platform/InterfaceFont.h"
#include "shared/QtTranslation.h"

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  // Only the application name: a display name would also be appended to
  // every window's title on this desktop.
  QApplication::setApplicationName(QString::fromLatin1(App::kDisplayName));
  QApplication::setApplicationVersion(QString::fromLatin1(App::kVersion));
  QApplication::setWindowIcon(AboutDialog::ApplicationIcon());
  // Qt's own dialogs, menus and buttons speak the user's language as well.
  QtTranslation::Install();
  // Kanji of the menus and labels in the Japanese face, in every locale.
  InterfaceFont::PutJapaneseBehind();
  // The application decides itself when it ends: after its Quit command, a
  // Quit alert, or when its last document window closes with no panel open.
  QApplication::setQuitOnLastWindowClosed(false);

  App app;
  return app.Exec();
}
