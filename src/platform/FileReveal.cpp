/*
 * Shows a file selected in a file manager by calling ShowItems on the FileManager1 D-Bus service,
 * or, when that call gets no reply, asks DesktopOpen to open the file's folder. A test hook can
 * replace both steps; the failure handler always receives the folder.
 */
#include "platform/FileReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QUrl>

#include "platform/DesktopOpen.h"

namespace FileReveal {
namespace {

std::function<bool(const QString&)> gRevealer;

// Activating a file manager that is not running yet can take a moment.
constexpr int kShowItemsTimeoutMs = 5000;

bool ShowItemsOverDBus(QDBusConnection bus, const QString& path) {
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  const QString file = QFileInfo(path).absoluteFilePath();
  // Sends the file's URI list and an empty startup id, the two arguments of ShowItems.
  call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
  // Blocks the caller for up to kShowItemsTimeoutMs while the file manager starts.
  const QDBusMessage reply = bus.call(call, QDBus::Block, kShowItemsTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

void RevealOver(const QDBusConnection& bus, const QString& path,
                FailureHandler onFailure) {
  // Any reply other than a method return, including an error or a timeout, falls through to
  // opening the folder.
  if (ShowItemsOverDBus(bus, path)) return;
  const QString folder = QFileInfo(path).absolutePath();
  DesktopOpen::Open(QUrl::fromLocalFile(folder),
                    [folder, onFailure = std::move(onFailure)] {
                      if (onFailure) onFailure(folder);
                    });
}

void Reveal(const QString& path, FailureHandler onFailure) {
  if (gRevealer) {
    // The hook's false is reported at once, naming the folder just as a real failure would.
    if (!gRevealer(path) && onFailure) onFailure(QFileInfo(path).absolutePath());
    return;
  }
  RevealOver(QDBusConnection::sessionBus(), path, std::move(onFailure));
}

void SetRevealerForTesting(std::function<bool(const QString&)> revealer) {
  gRevealer = std::move(revealer);
}

}  // namespace FileReveal
