/*
 * Each path function returns its test override when that is non-empty, otherwise derives the path
 * from Qt: resources from the executable's folder, the support folder from the generic data
 * location plus the executable name.
 */
#include "shared/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {
namespace {
QString gResourcesOverride;
QString gSupportOverride;
QString gExecutableOverride;
QString gDesktopOverride;
}  // namespace

QString ResourcesFolder() {
  if (!gResourcesOverride.isEmpty()) return gResourcesOverride;
  const QDir bin(QCoreApplication::applicationDirPath());
  // For an executable in /usr/bin this gives /usr/share/varentis.
  return QDir::cleanPath(bin.absoluteFilePath("../share/varentis"));
}

QString Resource(const QString& name) { return QDir(ResourcesFolder()).filePath(name); }

QString ExecutableName() {
  if (!gExecutableOverride.isEmpty()) return gExecutableOverride;
  const QString path = QCoreApplication::applicationFilePath();
  // An empty application path falls back to the fixed name.
  if (path.isEmpty()) return QStringLiteral("varentis");
  return QFileInfo(path).fileName();
}

QString ApplicationSupportFolder() {
  QString folder = gSupportOverride;
  if (folder.isEmpty()) {
    const QString base =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Built from ExecutableName, so that name's override also moves this folder.
    folder = QDir(base).filePath(ExecutableName());
  }
  // Made on every call, an overridden folder included; an existing folder is left as it is.
  QDir().mkpath(folder);
  return folder;
}

QString DesktopFolder() {
  if (!gDesktopOverride.isEmpty()) return gDesktopOverride;
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void SetResourcesFolderForTesting(const QString& folder) { gResourcesOverride = folder; }

void SetApplicationSupportFolderForTesting(const QString& folder) {
  gSupportOverride = folder;
}

void SetExecutableNameForTesting(const QString& name) { gExecutableOverride = name; }

void SetDesktopFolderForTesting(const QString& folder) { gDesktopOverride = folder; }

}  // namespace AppPaths
