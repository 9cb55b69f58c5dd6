/*
 * Thin wrappers that put a fixed English label before the caller's message and hand it to the
 * shared alert helpers. The write alert instead fills a localised template with the path in native
 * form and the reason.
 */
#include "glyphdb/DatabaseAlerts.h"

#include <QDir>

#include "shared/DialogSeam.h"
#include "shared/General.h"
#include "shared/Localization.h"

namespace DatabaseAlerts {

void ShowQueryError(const QString& message) {
  General::ShowAlertOK(QStringLiteral("Error"), QStringLiteral("DB Error: ") + message);
}

void ShowConnectionError(const QString& message) {
  General::ShowAlertQuit(QStringLiteral("Error"),
                         QStringLiteral("Connection Error: ") + message);
}

void ShowBulkError(const QString& message) {
  // Unlike the other alerts, this one goes through DialogSeam, without a title.
  DialogSeam::Current().ShowMessage(QStringLiteral("DB Error: ") + message);
}

void ShowWriteError(const QString& path, const QString& reason) {
  General::ShowAlertOK(
      QStringLiteral("Error accessing file."),
      kCould_not_be_written().arg(QDir::toNativeSeparators(path), reason));
}

QString kCould_not_be_written(const QString& lang) {
  return Localization::Lookup("DatabaseAlerts.kCould_not_be_written",
                              "\u201C%1\u201D could not be written: %2", lang);
}

}  // namespace DatabaseAlerts
