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
  // The open window, or a new one shown floating above owner (a document
  // window, or none) and every document window activated later.
  static WindowSourceVersions* Instance(QWidget* owner = nullptr);

  // Shows the window and brings it to the front.
  void ShowInFront();

  // The lines of the versions file, LF between them; empty when the file
  // cannot be read.
  static QString ReadVersions(const QString& path);

  QLabel* Label1 = nullptr;

 private:
  WindowSourceVersions();
};
