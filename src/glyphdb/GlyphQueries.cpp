/*
 * Builds and runs read queries on the AJ1 table. Every statement selects the columns of
 * GlyphRow::SelectList, so GlyphRow::FromStatement can read each row. Select runs a BoundQuery to
 * its end, while the CID lookups prepare one keyed statement and step it once per CID.
 * SupplementQuery and NameQuery only build BoundQuery values for Select. Failures end up in
 * Rows::error rather than in alerts.
 */
#include "glyphdb/GlyphQueries.h"

#include <optional>

#include "glyphdb/Sqlite.h"

namespace GlyphQueries {
namespace {

// An empty where reads the whole table, as the supplement fallback does.
QString SelectFromAJ1(const QString& where = {}) {
  QString sql =
      QStringLiteral("SELECT ") + GlyphRow::SelectList() + QStringLiteral(" FROM AJ1");
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  return sql;
}

// The statement's message comes first, then the connection's; when neither has one, the connection
// is taken as closed.
QString Failure(const Sqlite::Connection& db, const Sqlite::Statement& statement) {
  if (!statement.Error().isEmpty()) return statement.Error();
  const QString message = db.LastError();
  return message.isEmpty() ? QStringLiteral("not connected") : message;
}

bool IsAscii(QStringView text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

}  // namespace

Rows Select(Sqlite::Connection& db, const BoundQuery& query) {
  Rows result;
  Sqlite::Statement statement(db, query.sql);
  if (!statement.IsValid()) {
    result.error = Failure(db, statement);
    return result;
  }
  // Parameters are numbered from 1, so values[0] binds to ?1.
  for (int i = 0; i < query.values.size(); ++i)
    statement.BindText(i + 1, query.values[i]);
  for (;;) {
    switch (statement.Step()) {
      case Sqlite::StepResult::Row:
        result.rows.append(GlyphRow::FromStatement(statement));
        continue;
      case Sqlite::StepResult::Done:
        return result;
      case Sqlite::StepResult::Error:
        result.error = Failure(db, statement);
        return result;
    }
  }
}

Rows RowsWithCIDs(Sqlite::Connection& db, const QStringList& cids) {
  QList<QStringView> views;
  views.reserve(cids.size());
  for (const QString& cid : cids) views.append(cid);
  return RowsWithCIDViews(db, views);
}

Rows RowsWithCIDViews(Sqlite::Connection& db, const QList<QStringView>& cids) {
  Rows result;
  if (cids.isEmpty()) return result;
  // One read transaction around the lookups: without it every lookup takes
  // and drops the file's read lock on its own, which costs more than the
  // lookup itself. Nothing is written; the transaction only ends.
  std::optional<Sqlite::Transaction> reading;
  // Inside a caller's transaction no nested one is started; the optional stays empty and the
  // caller's transaction covers the lookups.
  if (!db.InTransaction()) reading.emplace(db);
  Sqlite::Statement statement(db, SelectFromAJ1(QStringLiteral("cid = ?1")));
  if (!statement.IsValid()) {
    result.error = Failure(db, statement);
    return result;
  }
  result.rows.reserve(cids.size());
  // The CID's UTF-8 bytes, bound without a copy; a CID (digits, as a rule)
  // is written byte by byte into one reused buffer.
  QByteArray utf8;
  for (const QStringView cid : cids) {
    // The statement is reset before each bind so it can be stepped again.
    statement.Reset();
    if (IsAscii(cid)) {
      // The buffer only grows, so a short CID after a long one binds just its first cid.size()
      // bytes. ASCII takes one byte per UTF-16 unit, so "12345" writes five bytes.
      if (utf8.size() < cid.size()) utf8.resize(cid.size());
      for (qsizetype i = 0; i < cid.size(); ++i) utf8[i] = char(cid.at(i).unicode());
      statement.BindUtf8(1, QByteArrayView(utf8.constData(), cid.size()));
    } else {
      // A CID with non-ASCII characters takes the general path, converted to a QString first.
      statement.BindText(1, cid.toString());
    }
    // cid is the primary key: one row at most.
    switch (statement.Step()) {
      case Sqlite::StepResult::Row:
        result.rows.append(GlyphRow::FromStatement(statement));
        break;
      case Sqlite::StepResult::Done:
        break;
      case Sqlite::StepResult::Error:
        result.error = Failure(db, statement);
        return result;
    }
  }
  return result;
}

BoundQuery SupplementQuery(int row) {
  // Row 3 binds "3" to sup; row 8 or -1 gives the unfiltered statement.
  if (row >= 0 && row <= 7) {
    return {SelectFromAJ1(QStringLiteral("sup = ?1")), {QString::number(row)}};
  }
  return {SelectFromAJ1(), {}};
}

NamePattern NameLikePattern(const QString& text) {
  // Without "_" the text is bound unchanged and no ESCAPE clause is added. With it, "a_b" becomes
  // "a$_b".
  if (!text.contains(QLatin1Char('_'))) return {text, false};
  QString pattern = text;
  pattern.replace(QLatin1Char('_'), QStringLiteral("$_"));
  return {pattern, true};
}

BoundQuery NameQuery(const QString& text, bool addGlyphs) {
  const NamePattern p = NameLikePattern(text);
  const QString escape = p.escaped ? QStringLiteral(" ESCAPE '$'") : QString();
  // One bound value serves both LIKE terms through ?1.
  QString where = QStringLiteral("name LIKE '%' || ?1 || '%'") + escape;
  if (addGlyphs) where += QStringLiteral(" OR glyphs LIKE '%' || ?1 || '%'") + escape;
  return {SelectFromAJ1(where), {p.pattern}};
}

}  // namespace GlyphQueries
