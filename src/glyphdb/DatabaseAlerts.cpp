#include "glyphdb/DatabaseAlerts.h"

#include "shared/DialogSeam.h"
#include "shared/General.h"

namespace DatabaseAlerts {

void ShowQueryError(const QString& message) {
  General::ShowAlertOK(QStringLiteral("Error"), QStringLiteral("DB Error: ") + message);
}

void ShowConnectionError(const QString& message) {
  General::ShowAlertQuit(QStringLiteral("Error"),
                         QStringLiteral("Connection Error: ") + message);
}

void ShowBulkError(const QString& message) {
  DialogSeam::Current().ShowMessage(QStringLiteral("DB Error: ") + message);
}

void ShowWriteError(const QString& reason) {
  General::ShowAlertOK(QStringLiteral("Error accessing file."), reason);
}

}  // namespace DatabaseAlerts
