#pragma once

#include <QDialog>
#include <QIcon>

// The About box: the application's icon, name and version.
class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const QString& name, const QString& version, QWidget* parent = nullptr);

  // The application's icon: an ideograph of the collection on a rounded tile,
  // drawn rather than shipped.
  static QIcon ApplicationIcon();
};
