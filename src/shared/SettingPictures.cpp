/*
 * Reads each settings picture from the resources folder on first request and keeps its bytes for
 * the run. One file-scope cache per picture holds its name, its bytes and whether a read was
 * tried.
 */
#include "shared/SettingPictures.h"

#include <QFile>

#include "shared/AppPaths.h"

namespace SettingPictures {
namespace {

struct CachedFile {
  explicit CachedFile(const QString& fileName) : name(fileName) {}
  QString name;
  QByteArray bytes;
  bool loaded = false;

  QByteArray Get() {
    if (loaded) return bytes;
    // Marked before reading, so a failed read is not tried again.
    loaded = true;
    QFile file(AppPaths::Resource(name));
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    return bytes;
  }
};

CachedFile gSetting(QStringLiteral("Setting.pdf"));
CachedFile gDMSetting(QStringLiteral("DMSetting.pdf"));

}  // namespace

QByteArray Setting() { return gSetting.Get(); }

QByteArray DMSetting() { return gDMSetting.Get(); }

// Replaced by fresh caches, so the next call reads again.
void ResetForTesting() {
  gSetting = CachedFile(QStringLiteral("Setting.pdf"));
  gDMSetting = CachedFile(QStringLiteral("DMSetting.pdf"));
}

}  // namespace SettingPictures
