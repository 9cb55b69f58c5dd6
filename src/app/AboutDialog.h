#pragma once

#include <QDialog>

// The About box: the application's icon, name and version.
class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const QString& name, const QString& version, QWidget* parent = nullptr);
};
