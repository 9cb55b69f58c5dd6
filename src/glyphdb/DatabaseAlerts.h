#pragma once

#include <QString>

// The fixed English alerts with which the glyph data store reports database
// and file failures.
namespace DatabaseAlerts {

// A failed query: OK alert "Error" with "DB Error: " and the message.
void ShowQueryError(const QString& message);

// A connection that failed: Quit alert "Error" with "Connection Error: ".
void ShowConnectionError(const QString& message);

// A failed statement of a bulk change: the plain message box "DB Error: ".
void ShowBulkError(const QString& message);

// An export file that could not be written: OK alert "Error accessing file."
// naming the file (its whole path) and giving the system's reason. Every
// export of the application reports its failed write with this one alert.
void ShowWriteError(const QString& path, const QString& reason);

// The explanation of that alert (key "DatabaseAlerts.kCould_not_be_written").
QString kCould_not_be_written(const QString& lang = {});

}  // namespace DatabaseAlerts
