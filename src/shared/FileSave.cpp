#include "shared/FileSave.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace FileSave {

namespace {

// Why a write stopped short. A buffered QSaveFile can lose the end of a short
// write at commit without noticing; unbuffered, the short write shows in
// write()'s count, and the system's reason is left in errno.
QString ShortWriteReason(const QSaveFile& file, int systemError) {
  if (file.error() != QFileDevice::NoError) return file.errorString();
  if (systemError != 0) return QString::fromLocal8Bit(std::strerror(systemError));
  return QStringLiteral("Not every byte could be written.");
}

}  // namespace

QString WriteAll(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const QString reason = ShortWriteReason(file, errno);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace FileSave
