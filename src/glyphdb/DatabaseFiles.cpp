#include "glyphdb/DatabaseFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace DatabaseFiles {
namespace {

const char* const kCompanions[] = {"-journal", "-wal", "-shm"};
bool gMoveFails = false;

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool RemoveOne(const QString& path, QString* error) {
  QFile file(path);
  if (!file.exists() || file.remove()) return true;
  SetError(error, file.errorString());
  return false;
}

// Makes a rename durable: the folder's entry is written before we go on.
void SyncFolder(const QString& path) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Remove(const QString& path, QString* error) {
  for (const char* suffix : kCompanions) {
    if (!RemoveOne(path + QLatin1String(suffix), error)) return false;
  }
  return RemoveOne(path, error);
}

bool IsFree(const QString& path) {
  for (const char* suffix : kCompanions) {
    if (QFileInfo::exists(path + QLatin1String(suffix))) return false;
  }
  return !QFileInfo::exists(path);
}

bool MoveToFreeName(const QString& path, const QString& to, QString* error) {
  if (!IsFree(to)) {
    SetError(error, QStringLiteral("%1 exists already").arg(to));
    return false;
  }
  if (gMoveFails) {
    SetError(error, QStringLiteral("%1 cannot be renamed").arg(path));
    return false;
  }
  for (const char* suffix : kCompanions) {
    const QString companion = path + QLatin1String(suffix);
    const QString target = to + QLatin1String(suffix);
    if (QFileInfo::exists(companion) && !QFile::rename(companion, target)) {
      SetError(error, QStringLiteral("%1 cannot be renamed").arg(companion));
      return false;
    }
  }
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(path, to)) {
    SetError(error, QStringLiteral("%1 cannot be renamed").arg(path));
    return false;
  }
  SyncFolder(to);
  return true;
}

bool Replace(const QString& source, const QString& target, QString* error) {
  for (const char* suffix : kCompanions) {
    if (!RemoveOne(target + QLatin1String(suffix), error)) return false;
  }
  const QByteArray from = QFile::encodeName(source);
  const QByteArray to = QFile::encodeName(target);
  // rename(2) replaces the target atomically, unlike QFile::rename.
  if (std::rename(from.constData(), to.constData()) != 0) {
    SetError(error, SystemError());
    return false;
  }
  SyncFolder(target);
  return true;
}

void SetMoveFailureForTesting(bool fail) { gMoveFails = fail; }

}  // namespace DatabaseFiles
