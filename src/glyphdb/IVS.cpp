/*
 * Holds one connection to IVS.sqlite for the whole run. Connect opens it through LookupDatabase,
 * and Find reads a CID's sequence through that same connection.
 */
#include "glyphdb/IVS.h"

#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "shared/Localized.h"

namespace IVS {

Sqlite::Connection& DB() {
  static Sqlite::Connection connection;
  return connection;
}

bool Connect() {
  return LookupDatabase::Connect(DB(), QStringLiteral("IVS.sqlite"),
                                 Localized::IVS_sqlite_is_missing());
}

QString Find(const QString& cid) {
  return LookupDatabase::FindText(
      DB(), QStringLiteral("SELECT sequence FROM IVS WHERE cid = ?1"), cid);
}

}  // namespace IVS
