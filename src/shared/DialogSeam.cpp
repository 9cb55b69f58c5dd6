#include "shared/DialogSeam.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace DialogSeam {
namespace {

QString FilterFor(const QString& extension) {
  if (extension.isEmpty()) return QString();
  return QStringLiteral("FileType (*.%1)").arg(extension);
}

class QtProvider final : public Provider {
 public:
  bool ShowAlert(const Alert& alert) override {
    QMessageBox box(alert.parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(alert.message);
    box.setInformativeText(alert.explanation);
    QPushButton* action = box.addButton(alert.actionCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(action);
    if (alert.kind == AlertKind::YesNo) {
      box.addButton(QMessageBox::Cancel);
    } else {
      box.setEscapeButton(action);
    }
    box.setWindowModality(alert.parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == action;
  }

  void ShowMessage(const QString& text) override {
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  QString ChooseSaveFile(const QString& suggestedName, const QString& extension,
                         const QString& folder, QWidget* parent) override {
    QString start = suggestedName;
    if (!folder.isEmpty()) start = folder + QLatin1Char('/') + suggestedName;
    return QFileDialog::getSaveFileName(parent, QString(), start, FilterFor(extension));
  }

  QString ChooseOpenFile(const QString& extension, const QString& folder,
                         QWidget* parent) override {
    return QFileDialog::getOpenFileName(parent, QString(), folder, FilterFor(extension));
  }

  QString ChooseFolder(const QString& prompt, const QString& folder,
                       QWidget* parent) override {
    return QFileDialog::getExistingDirectory(parent, prompt, folder);
  }
};

QtProvider gQtProvider;
Provider* gProvider = nullptr;

}  // namespace

Provider& Current() { return gProvider ? *gProvider : gQtProvider; }

void Install(Provider* provider) { gProvider = provider; }

}  // namespace DialogSeam
