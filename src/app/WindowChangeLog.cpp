#include "app/WindowChangeLog.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include "platform/WindowStack.h"
#include "shared/AppPaths.h"
#include "shared/WindowChangeLogText.h"
#include "shared/WindowEx.h"

namespace {

QPointer<WindowChangeLog>& OpenInstance() {
  static QPointer<WindowChangeLog> instance;
  return instance;
}

}  // namespace

WindowChangeLog* WindowChangeLog::Instance() {
  QPointer<WindowChangeLog>& instance = OpenInstance();
  if (instance.isNull()) {
    instance = new WindowChangeLog();
    // Shown first: the corner placement needs the frame the window manager
    // gives the window.
    instance->show();
    instance->Open();
  }
  return instance;
}

// Restores the window first when it was minimised.
void WindowChangeLog::ShowInFront() { WindowStack::Instance().ShowInFront(this); }

QString WindowChangeLog::GetUUID() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// A resizable document window with close and minimise buttons, filled by the
// page viewer.
WindowChangeLog::WindowChangeLog()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(WindowChangeLogText::kChange_Log());
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(600, 400);

  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(HTMLViewer1);
}

void WindowChangeLog::Open() {
  // The page is for reading: no context menu.
  HTMLViewer1->setContextMenuPolicy(Qt::NoContextMenu);
  const QString page = AppPaths::Resource(QStringLiteral("varentis-change-log.html"));
  // Without the page the window stays empty where it was placed; no message.
  if (!QFileInfo(page).isFile()) return;
  HTMLViewer1->setSource(QUrl::fromLocalFile(page));
  WindowEx::SetCornerTopLeft(this, 18);
}
