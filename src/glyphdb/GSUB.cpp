#include "glyphdb/GSUB.h"

#include <QHash>

#include "glyphdb/LookupDatabase.h"
#include "glyphdb/Sqlite.h"
#include "shared/Localized.h"
#include "shared/StringEx.h"

namespace GSUB {
namespace {

// The rows of each linked CID, built once when the database is connected: the
// LIKE pattern with a leading "%" reads the whole table on every call, and the
// CID search calls it once for every CID it finds.
QHash<QString, QStringList>& LinkIndex() {
  static QHash<QString, QStringList> index;
  return index;
}

// Where the linked CIDs are found: the database's own link table GSUBFind
// (one row per CID named in cidfind and GSUB row, with that row's rowid), an
// index built in memory, or nowhere (then the LIKE query answers).
enum class Links { None, Table, Memory };
Links gLinks = Links::None;

const QString kLinkFind = QStringLiteral(
    "SELECT cid FROM GSUBFind WHERE src = ?1 GROUP BY gsubrow ORDER BY gsubrow");

// A link table is used only when the find's statement prepares on it.
bool HasLinkTable() {
  Sqlite::Statement table(DB(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = "
                                               "'table' AND name = 'GSUBFind'"));
  if (table.Step() != Sqlite::StepResult::Row) return false;
  return Sqlite::Statement(DB(), kLinkFind).IsValid();
}

// Walks the table in the order the unconditioned find visits it, so that every
// list keeps the order the LIKE query would give.
bool BuildLinkIndex() {
  auto& index = LinkIndex();
  index.clear();
  Sqlite::Statement rows(DB(), QStringLiteral("SELECT cid, cidfind FROM GSUB"));
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Row: {
        const QString cid = rows.ColumnText(0);
        for (const QString& linked : LinkedCIDs(rows.ColumnText(1))) {
          index[linked].append(cid);
        }
        continue;
      }
      case Sqlite::StepResult::Done:
        return true;
      case Sqlite::StepResult::Error:
        index.clear();
        return false;
    }
  }
}

}  // namespace

Sqlite::Connection& DB() {
  static Sqlite::Connection connection;
  return connection;
}

bool Connect() {
  gLinks = Links::None;
  LinkIndex().clear();
  if (!LookupDatabase::Connect(DB(), QStringLiteral("GSUB.sqlite"),
                               Localized::GSUB_sqlite_is_missing())) {
    return false;
  }
  // Without links every find falls back to the LIKE query, which reports its
  // own failure when it runs.
  if (HasLinkTable()) {
    gLinks = Links::Table;
  } else if (BuildLinkIndex()) {
    gLinks = Links::Memory;
  }
  return true;
}

QString FindGUBWithCID(const QString& cid) {
  return LookupDatabase::FindText(
      DB(), QStringLiteral("SELECT gsub FROM GSUB WHERE cid = ?1"), cid);
}

QString FindCIDFINDWithCID(const QString& cid) {
  return LookupDatabase::FindText(
      DB(), QStringLiteral("SELECT cidfind FROM GSUB WHERE cid = ?1"), cid);
}

QStringList FindALLCIDInGSUBWithCID(const QString& cid) {
  // A CID of plain digits holds no wildcard, so the index answers exactly
  // what the pattern would.
  if (DB().IsOpen() && StringEx::IsDecimal(cid)) {
    if (gLinks == Links::Memory) return LinkIndex().value(cid);
    if (gLinks == Links::Table) {
      return LookupDatabase::FindAll(DB(), kLinkFind, cid);
    }
  }
  return LookupDatabase::FindAll(
      DB(), QStringLiteral("SELECT cid FROM GSUB WHERE cidfind LIKE '%:' || ?1 || ':%'"),
      cid);
}

QStringList FindCIDWithGSUB(const QString& text) {
  return LookupDatabase::FindAll(
      DB(), QStringLiteral("SELECT cid FROM GSUB WHERE gsub LIKE '%(' || ?1 || ')%'"),
      text);
}

QStringList LinkedCIDs(const QString& cidfind) {
  QStringList linked;
  qsizetype open = cidfind.indexOf(u':');
  while (open >= 0) {
    const qsizetype close = cidfind.indexOf(u':', open + 1);
    if (close < 0) break;
    const QString cid = cidfind.mid(open + 1, close - open - 1);
    if (!cid.isEmpty() && !linked.contains(cid)) linked.append(cid);
    open = close;
  }
  return linked;
}

}  // namespace GSUB
