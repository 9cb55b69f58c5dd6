#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varentis"));
  QApplication::setApplicationVersion(QStringLiteral("2.4.1"));
  // The application shell takes over from here once it is built.
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Varentis"));
  window.resize(680, 500);
  window.show();
  return QApplication::exec();
}
