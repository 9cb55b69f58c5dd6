/*
 * Opens a Sqlite::Connection read-only on a file in the resources folder and runs one-argument
 * queries on it. Failures are reported through alerts and not returned as errors. A find on a
 * closed connection still ends in the query-error alert, because its Statement is never prepared
 * and Step answers Error.
 */
#include "glyphdb/LookupDatabase.h"

#include <QFileInfo>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/Sqlite.h"
#include "shared/AppPaths.h"
#include "shared/General.h"

namespace LookupDatabase {

bool Connect(Sqlite::Connection& db, const QString& fileName,
             const QString& missingText) {
  const QString path = AppPaths::Resource(fileName);
  // The file's presence is checked first because read-only mode never creates a file, so a missing
  // file gets its own alert and not SQLite's message.
  if (!QFileInfo(path).isFile()) {
    General::ShowAlertQuit(missingText, QString());
    return false;
  }
  if (!db.Open(path, Sqlite::OpenMode::ReadOnly)) {
    DatabaseAlerts::ShowConnectionError(db.LastError());
    return false;
  }
  return true;
}

QString FindText(Sqlite::Connection& db, const QString& sql, const QString& argument) {
  Sqlite::Statement statement(db, sql);
  statement.BindText(1, argument);
  // Only the first row is stepped; any further rows are dropped when the statement is finalised at
  // scope exit.
  switch (statement.Step()) {
    case Sqlite::StepResult::Row:
      return statement.ColumnText(0);
    case Sqlite::StepResult::Done:
      return {};
    case Sqlite::StepResult::Error:
      break;
  }
  // Reached only on Error, which includes a statement that could not be prepared.
  DatabaseAlerts::ShowQueryError(statement.Error());
  return {};
}

QStringList FindAll(Sqlite::Connection& db, const QString& sql, const QString& argument) {
  Sqlite::Statement statement(db, sql);
  statement.BindText(1, argument);
  QStringList values;
  for (;;) {
    switch (statement.Step()) {
      case Sqlite::StepResult::Row:
        values.append(statement.ColumnText(0));
        continue;
      case Sqlite::StepResult::Done:
        return values;
      // Rows already gathered are discarded, so a caller never receives a partial list.
      case Sqlite::StepResult::Error:
        DatabaseAlerts::ShowQueryError(statement.Error());
        return {};
    }
  }
}

}  // namespace LookupDatabase
