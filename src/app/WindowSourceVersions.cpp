/*
 * Keeps at most one source-versions window open. Instance returns the live window, or builds,
 * floats and shows a new one. The constructor fills the window's single label from the resources
 * file through ReadVersions. The window deletes itself on close, which nulls the guarded pointer,
 * so the next Instance call builds a fresh window.
 */
#include "app/WindowSourceVersions.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>

#include "platform/FloatingPanel.h"
#include "platform/WindowStack.h"
#include "shared/AppPaths.h"

namespace {

// A function-local static guarded pointer, shared by every Instance call, which turns null by
// itself once the window is deleted.
QPointer<WindowSourceVersions>& OpenInstance() {
  static QPointer<WindowSourceVersions> instance;
  return instance;
}

}  // namespace

WindowSourceVersions* WindowSourceVersions::Instance(QWidget* owner) {
  QPointer<WindowSourceVersions>& instance = OpenInstance();
  if (instance.isNull()) {
    instance = new WindowSourceVersions();
    // Only a newly built window is floated and shown; an open window is returned as it is, and
    // bringing it forward is left to ShowInFront.
    FloatingPanel::Float(instance.data(), owner);
    instance->show();
  }
  return instance;
}

// Restores the window first when it was minimised.
void WindowSourceVersions::ShowInFront() { WindowStack::Instance().ShowInFront(this); }

QString WindowSourceVersions::ReadVersions(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll());
  // CRLF is folded before lone CR, so each pair becomes a single LF: "a\r\nb" gives "a\nb", where
  // the other order would give "a\n\nb".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

// A floating, fixed-size window with only a close button, centred on the
// main screen.
WindowSourceVersions::WindowSourceVersions() : QWidget(nullptr, FloatingPanel::Flags()) {
  // Deleting on close is what lets Instance notice that the window is gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Source Versions"));
  setFixedSize(350, 130);

  Label1 = new QLabel(this);
  Label1->setGeometry(20, 20, 310, 90);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setWordWrap(false);
  // Plain text, so the file's lines are never read as rich text.
  Label1->setTextFormat(Qt::PlainText);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(palette);
  Label1->setText(
      ReadVersions(AppPaths::Resource(QStringLiteral("source-versions.txt"))));

  // The frame, not the client area, is centred, so the title bar counts too; with no primary
  // screen the window is not moved.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}
