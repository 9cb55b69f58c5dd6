/*
 * Treats a SQLite database and its -journal, -wal and -shm companions as one unit when removing,
 * renaming, copying and replacing it. The operations visit the companions through kCompanions and
 * report failures through an optional error string. After a rename, link or copy they flush the
 * containing folder with SyncFolder. Two flags, set only by the ForTesting setters, force
 * MoveToFreeName to fail or make KeepCopyUnderFreeName skip hard links.
 */
#include "glyphdb/DatabaseFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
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
bool gNoHardLinks = false;

// Every public operation takes a nullable error pointer; this keeps the null check in one place.
void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Read right after the failing C call, before anything else can change errno.
QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool RemoveOne(const QString& path, QString* error) {
  QFile file(path);
  // A file that is already absent counts as removed, so removing a partial set still succeeds.
  if (!file.exists() || file.remove()) return true;
  SetError(error, file.errorString());
  return false;
}

// Makes a rename durable: the folder's entry is written before we go on.
void SyncFolder(const QString& path) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
  // If the folder cannot be opened, the flush is skipped; the rename itself has already happened.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A copy of path at to that keeps path's modification time, written under a
// temporary name first so that to never holds part of a file.
bool CopyKeepingTime(const QString& path, const QString& to, QString* error) {
  QFile source(path);
  // QFile::copy refuses an existing target, so a name taken since the IsFree check is not
  // overwritten.
  if (!source.copy(to)) {
    SetError(error, source.errorString());
    return false;
  }
  CopyFileTimes(path, to);
  SyncFolder(to);
  return true;
}

}  // namespace

bool Remove(const QString& path, QString* error) {
  // Companions are removed before the main file.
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
  // The whole target set must be free, so that the moved database never meets a stale companion
  // already lying at to.
  if (!IsFree(to)) {
    SetError(error, QStringLiteral("%1 exists already").arg(to));
    return false;
  }
  if (gMoveFails) {
    SetError(error, QStringLiteral("%1 cannot be renamed").arg(path));
    return false;
  }
  // Companions are renamed before the main file, and a companion that does not exist is skipped.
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

bool KeepCopyUnderFreeName(const QString& path, const QString& to, QString* error) {
  if (!IsFree(to)) {
    SetError(error, QStringLiteral("%1 exists already").arg(to));
    return false;
  }
  // link(2) never replaces an existing file.
  if (!gNoHardLinks && ::link(QFile::encodeName(path).constData(),
                              QFile::encodeName(to).constData()) == 0) {
    SyncFolder(to);
    return true;
  }
  // EEXIST means to appeared after the IsFree check, so no copy is tried. Any other link failure
  // falls through to a copy.
  if (!gNoHardLinks && errno == EEXIST) {
    SetError(error, QStringLiteral("%1 exists already").arg(to));
    return false;
  }
  return CopyKeepingTime(path, to, error);
}

void CopyFileTimes(const QString& from, const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(from).constData(), &info) != 0) return;
  // utimensat takes the access time first and the modification time second, both to the
  // nanosecond.
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

bool IsSameFile(const QString& path, const QString& other) {
  struct stat a {};
  struct stat b {};
  // Equal device and inode numbers mean one file, so a hard link made by KeepCopyUnderFreeName
  // counts as the same file. A name that cannot be stat'ed gives false.
  return ::stat(QFile::encodeName(path).constData(), &a) == 0 &&
         ::stat(QFile::encodeName(other).constData(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool Replace(const QString& source, const QString& target, QString* error) {
  // Only target's companions are removed before the rename, so the incoming file never meets the
  // old target's journal.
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

void SetNoHardLinksForTesting(bool none) { gNoHardLinks = none; }

}  // namespace DatabaseFiles
