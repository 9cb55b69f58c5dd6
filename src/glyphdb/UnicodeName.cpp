/*
 * Looks up a code point's Unicode name: Connect opens one shared connection through
 * LookupDatabase, and Find runs a single-parameter name query on it.
 */
#include "glyphdb/UnicodeName.h"

#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "shared/Localized.h"

namespace UnicodeName {

Sqlite::Connection& DB() {
  // Created on first use and kept for the program's life.
  static Sqlite::Connection connection;
  return connection;
}

bool Connect() {
  return LookupDatabase::Connect(DB(), QStringLiteral("UnicodeName.sqlite"),
                                 Localized::UnicodeName_sqlite_is_missing());
}

QString Find(const QString& codePoint) {
  return LookupDatabase::FindText(
      DB(), QStringLiteral("SELECT name FROM UnicodeName WHERE codepoint = ?1"),
      codePoint);
}

}  // namespace UnicodeName
