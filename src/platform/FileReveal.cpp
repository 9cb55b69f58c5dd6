#include "platform/FileReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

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
  call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
  const QDBusMessage reply = bus.call(call, QDBus::Block, kShowItemsTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

bool RevealOver(const QDBusConnection& bus, const QString& path) {
  if (ShowItemsOverDBus(bus, path)) return true;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

bool Reveal(const QString& path) {
  if (gRevealer) return gRevealer(path);
  return RevealOver(QDBusConnection::sessionBus(), path);
}

void SetRevealerForTesting(std::function<bool(const QString&)> revealer) {
  gRevealer = std::move(revealer);
}

}  // namespace FileReveal
