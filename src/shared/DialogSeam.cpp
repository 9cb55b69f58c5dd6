#include "shared/DialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/WindowStack.h"

namespace DialogSeam {
namespace {

QString FilterFor(const QString& extension) {
  if (extension.isEmpty()) return QString();
  return QStringLiteral("FileType (*.%1)").arg(extension);
}

QWidget* OrDefault(QWidget* parent) { return parent ? parent : DefaultParent(); }

bool CanOwnDialogs(const QWidget* window) {
  if (window == nullptr || !window->isVisible() || window->isMinimized()) return false;
  const Qt::WindowType kind = window->windowType();
  return kind != Qt::Popup && kind != Qt::ToolTip && kind != Qt::SplashScreen;
}

class QtProvider final : public Provider {
 public:
  bool ShowAlert(const Alert& alert) override {
    QMessageBox box(alert.parent ? alert.parent : DefaultParent());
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
    QMessageBox box(DefaultParent());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  QString ChooseSaveFile(const QString& suggestedName, const QString& extension,
                         const QString& folder, QWidget* parent) override {
    QString start = suggestedName;
    if (!folder.isEmpty()) start = folder + QLatin1Char('/') + suggestedName;
    return QFileDialog::getSaveFileName(OrDefault(parent), QString(), start,
                                        FilterFor(extension));
  }

  QString ChooseOpenFile(const QString& extension, const QString& folder,
                         QWidget* parent) override {
    return QFileDialog::getOpenFileName(OrDefault(parent), QString(), folder,
                                        FilterFor(extension));
  }

  QString ChooseFolder(const QString& prompt, const QString& folder,
                       QWidget* parent) override {
    return QFileDialog::getExistingDirectory(OrDefault(parent), prompt, folder);
  }
};

QtProvider gQtProvider;
Provider* gProvider = nullptr;

}  // namespace

QWidget* DefaultParent() {
  if (QApplication::instance() == nullptr) return nullptr;
  // The active window is the one the user acted in; without one (the window
  // manager has not reported an activation yet), the window last brought to
  // the front.
  if (QWidget* active = QApplication::activeWindow(); CanOwnDialogs(active))
    return active;
  for (QWidget* window : WindowStack::Instance().FrontToBack()) {
    if (CanOwnDialogs(window)) return window;
  }
  return nullptr;
}

Provider& Current() { return gProvider ? *gProvider : gQtProvider; }

void Install(Provider* provider) { gProvider = provider; }

}  // namespace DialogSeam
