#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The window that shows the application's change-log page from the
// resources folder. One instance at most; closing it ends the instance, so
// the next one loads the page and takes the top-left corner again.
class WindowChangeLog final : public QWidget {
  Q_OBJECT

 public:
  // The open window, or a new one, built, placed and shown.
  static WindowChangeLog* Instance();

  // Shows the window and brings it to the front.
  void ShowInFront();

  // A new random UUID in its 36-character upper-case text form.
  static QString GetUUID();

  QTextBrowser* HTMLViewer1 = nullptr;

 private:
  WindowChangeLog();
  void Open();
};
