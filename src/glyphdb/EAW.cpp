/*
 * Looks up East Asian Width properties through a function-static SQLite connection. Connect opens
 * the connection, and Find queries it with the code point as a bound value.
 */
#include "glyphdb/EAW.h"

#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "shared/Localized.h"

namespace EAW {

Sqlite::Connection& DB() {
  static Sqlite::Connection connection;
  return connection;
}

bool Connect() {
  return LookupDatabase::Connect(DB(), QStringLiteral("EAW.sqlite"),
                                 Localized::EAW_sqlite_is_missing());
}

QString Find(const QString& codePoint) {
  return LookupDatabase::FindText(
      DB(), QStringLiteral("SELECT property FROM EAW WHERE codepoint = ?1"), codePoint);
}

}  // namespace EAW
