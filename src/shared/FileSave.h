#pragma once

#include <QByteArray>
#include <QString>

// Writes a file the user cares about: the bytes go to a temporary file in the
// same folder, which then replaces the file in one rename. When any step
// fails, the old file stays as it was and no partial file is left behind.
namespace FileSave {

// Answers "" on success, otherwise the system's reason.
QString WriteAll(const QString& path, const QByteArray& bytes);

}  // namespace FileSave
