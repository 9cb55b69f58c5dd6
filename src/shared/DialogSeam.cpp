#include "shared/DialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/WindowStack.h"
#include "shared/Localization.h"

namespace DialogSeam {
namespace {

// QMessageBox's own limit before it wraps a message.
constexpr int kMaxTextWidth = 500;

QWidget* OrDefault(QWidget* parent) { return parent ? parent : DefaultParent(); }

bool CanOwnDialogs(const QWidget* window) {
  if (window == nullptr || !window->isVisible() || window->isMinimized()) return false;
  const Qt::WindowType kind = window->windowType();
  return kind != Qt::Popup && kind != Qt::ToolTip && kind != Qt::SplashScreen;
}

// Types and pictures of the listed files from their names alone. Qt's own
// provider reads a file whose name tells no type, and does so on the main
// thread; some files of /proc and /sys never answer a read, so the whole
// application froze once a dialog listed them (typing a path through /proc
// is enough).
class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir() || info.isRoot()) return QFileIconProvider::icon(info);
    const QIcon themed = QIcon::fromTheme(TypeOf(info).iconName());
    return themed.isNull() ? icon(File) : themed;
  }

  // Qt's names for the kinds that are not files have no Japanese
  // translation, so the dialogs name them in the user's language themselves.
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return Localization::Lookup("DialogSeam.Drive", "Drive");
    if (info.isFile()) {
      const QMimeType mime = TypeOf(info);
      return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    if (info.isDir()) return Localization::Lookup("DialogSeam.Folder", "Folder");
    if (info.isSymLink()) return Localization::Lookup("DialogSeam.Shortcut", "Shortcut");
    return Localization::Lookup("DialogSeam.Unknown", "Unknown");
  }

 private:
  QMimeType TypeOf(const QFileInfo& info) const {
    return mimeDatabase_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
  QMimeDatabase mimeDatabase_;
};

// Every file dialog of the application starts here.
void Prepare(QFileDialog& dialog) {
  static NameOnlyIconProvider provider;  // outlives every dialog
  dialog.setIconProvider(&provider);
}

// The file the user chose in a prepared dialog, or "" when cancelled.
QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

// The texts of a message box are data: a file's name, a reason from the
// system, a user's search. Qt would take any of them that looks like markup
// ("<b>x</b>.txt") for rich text and draw it formatted, links included.
void ShowAsTyped(QMessageBox& box) {
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) label->setTextFormat(Qt::PlainText);
  }
}

// QMessageBox makes itself as wide as its message and wraps the explanation
// at that width, so a short message over a longer explanation gave a narrow
// box of many short lines, broken inside words in Japanese. The explanation
// gets the width it needs on one line, up to the width at which the box wraps
// its message too.
void FitExplanation(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
  if (label == nullptr || label->text().isEmpty()) return;
  label->setWordWrap(false);
  const int oneLine = label->sizeHint().width() + 1;  // the painter's fractions
  label->setWordWrap(true);
  const QScreen* screen = box.screen();
  const int limit = screen
                        ? std::min(screen->availableGeometry().width() / 2, kMaxTextWidth)
                        : kMaxTextWidth;
  label->setMinimumWidth(std::min(oneLine, limit));
}

class QtProvider final : public Provider {
 public:
  bool ShowAlert(const Alert& alert) override {
    QMessageBox box(alert.parent ? alert.parent : DefaultParent());
    box.setIcon(QMessageBox::Warning);
    box.setText(alert.message);
    box.setInformativeText(alert.explanation);
    ShowAsTyped(box);
    FitExplanation(box);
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
    ShowAsTyped(box);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  QString ChooseSaveFile(const QString& suggestedName, const QString& extension,
                         const QString& folder, QWidget* parent) override {
    QFileDialog dialog(OrDefault(parent), QString(), folder, FileFilter(extension));
    Prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension itself, so that it asks before replacing
    // the file that will really be written.
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(suggestedName);
    return Chosen(dialog);
  }

  QString ChooseOpenFile(const QString& extension, const QString& folder,
                         QWidget* parent) override {
    QFileDialog dialog(OrDefault(parent), QString(), folder, FileFilter(extension));
    Prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog);
  }

  QString ChooseFolder(const QString& prompt, const QString& folder,
                       QWidget* parent) override {
    QFileDialog dialog(OrDefault(parent), prompt, folder);
    Prepare(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Chosen(dialog);
  }
};

QtProvider gQtProvider;
Provider* gProvider = nullptr;

}  // namespace

QString FileTypeName(const QString& extension, const QString& lang) {
  if (extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
    return Localization::Lookup("DialogSeam.PNG_image", "PNG image", lang);
  return extension.toUpper();
}

QString FileFilter(const QString& extension, const QString& lang) {
  if (extension.isEmpty()) return QString();
  return QStringLiteral("%1 (*.%2)").arg(FileTypeName(extension, lang), extension);
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
  if (path.isEmpty() || extension.isEmpty()) return path;
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  if (nameStart == path.size()) return path;  // a folder, not a file name
  if (path.indexOf(QLatin1Char('.'), nameStart) >= 0) return path;
  return path + QLatin1Char('.') + extension;
}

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
