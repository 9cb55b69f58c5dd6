#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A small floating window that names the versions of the data sources the
// shipped databases were built from. The build writes those lines into
// "source-versions.txt" in the resources folder; the window shows them as
// they are. One instance at most.
class WindowSourceVersions final : public QWidget {
  Q_OBJECT

 public:
  // The open window, or a new one, built and shown.
  static WindowSourceVersions* Instance();

  // Shows the window and brings it to the front.
  void ShowInFront();

  // The lines of the versions file, LF between them; empty when the file
  // cannot be read.
  static QString ReadVersions(const QString& path);

  QLabel* Label1 = nullptr;

 private:
  WindowSourceVersions();
};
