#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
}

// Queries that answer many glyph rows of the table AJ1: the list searches
// (supplement, name) and the row lookups of a list of CIDs. Every statement is
// fixed text; what the user typed only ever reaches SQLite as a bound value.
namespace GlyphQueries {

// A fixed statement and the values bound to its parameters ?1, ?2, ...
struct BoundQuery {
  QString sql;
  QStringList values;
};

// Rows read, or the database's message when the query failed (rows then hold
// what was read before the failure).
struct Rows {
  QList<GlyphRow> rows;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// Every row the query answers, in the order the database returns them. The
// statement is finalised before this returns.
Rows Select(Sqlite::Connection& db, const BoundQuery& query);

// The glyph row of each CID, in the order given: one statement, prepared once
// and stepped per CID. A CID without a row (an empty text, a blank, a number
// the table lacks) adds nothing; a CID given twice is answered twice. The
// first failing lookup ends the walk.
Rows RowsWithCIDs(Sqlite::Connection& db, const QStringList& cids);
// The same for CIDs that are views of a text (the lines of a file).
Rows RowsWithCIDViews(Sqlite::Connection& db, const QList<QStringView>& cids);

// The supplement popup's query for its row: rows 0 to 7 the glyphs of that
// supplement, any other row every glyph.
BoundQuery SupplementQuery(int row);

// The name search's query for a normalised text: rows whose semantic name
// (and with addGlyphs also whose Glyphs name) contains the text. "%" in the
// text stays a wildcard; "_" matches itself (escaped with "$", which then also
// escapes the character after it).
BoundQuery NameQuery(const QString& text, bool addGlyphs);

// The LIKE pattern piece of NameQuery for text: "_" written "$_", and whether
// the statement needs the escape clause.
struct NamePattern {
  QString pattern;
  bool escaped = false;
};
NamePattern NameLikePattern(const QString& text);

}  // namespace GlyphQueries
