#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
class Statement;
}  // namespace Sqlite

// Many lookups in the glyph table AJ1, one after another, as a list search
// makes them: each statement is prepared once and stepped per key, with the
// key bound. The answers are those of InfoDB's single lookups. The first
// failing query is reported with the "DB Error: " alert; later failures find
// nothing without a further alert, so a broken database cannot raise one alert
// per line. Keep an instance only for the length of one search.
class GlyphLookup {
 public:
  explicit GlyphLookup(Sqlite::Connection& db);
  ~GlyphLookup();
  GlyphLookup(const GlyphLookup&) = delete;
  GlyphLookup& operator=(const GlyphLookup&) = delete;

  // The row of the CID, as written (no digits are normalised).
  std::optional<GlyphRow> ByCID(const QString& cid);

  // The first row, in table order, whose cmap holds the code point as a whole
  // element (letter case ignored).
  std::optional<GlyphRow> ByCodePoint(const QString& codePoint);

 private:
  std::optional<GlyphRow> FirstRow(Sqlite::Statement& statement);
  void IndexCodePoints();
  void Report(const Sqlite::Statement& statement);

  Sqlite::Connection& db_;
  std::unique_ptr<Sqlite::Statement> byCid_;
  std::unique_ptr<Sqlite::Statement> byRowId_;
  // Upper-cased cmap element to the rowid of the first row holding it, read in
  // one pass on the first code-point lookup: a LIKE per line would read the
  // whole table for every line.
  std::optional<QHash<QString, qint64>> codePointRows_;
  bool reported_ = false;
};
