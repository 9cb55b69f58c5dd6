/*
 * Runs the document window's searches against the info database and answers rows for the list.
 * Each pairs a query builder from GlyphQueries, or a lookup in InfoDB or GSUB, with the shared
 * database handle; the code-point search chains into the CID search.
 */
#include "mainwindow/GlyphSearches.h"

#include "glyphdb/GSUB.h"
#include "glyphdb/InfoDB.h"
#include "mainwindow/CIDSearch.h"
#include "shared/Regex.h"
#include "shared/StringEx.h"

namespace GlyphSearches {

QString NormaliseCodePoint(const QString& fieldText) {
  const QString han = StringEx::ToHan(fieldText.trimmed()).toUpper();
  return Regex::ReplaceAll(han, QStringLiteral("\\s"), QString(), true);
}

QString FirstCharacter(const QString& text) {
  if (text.isEmpty()) return QString();
  // A surrogate pair is kept whole, so a character outside the Basic Multilingual Plane is not cut
  // to a lone high surrogate.
  if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
    return text.left(2);
  }
  return text.left(1);
}

GlyphQueries::Rows Supplement(int row) {
  return GlyphQueries::Select(InfoDB::DB(), GlyphQueries::SupplementQuery(row));
}

CodePointResult FindCodePoint(const QString& codePoint) {
  // Unlike NormaliseCodePoint, inner white space is kept here, so a text with spaces between its
  // digits fails the hexadecimal test and finds nothing.
  const QString t = StringEx::ToHan(codePoint.trimmed()).toUpper();
  if (!Regex::Match(t, QStringLiteral("^[\\dA-F]+$"), 0, true)) return {};
  // The lookup's statement is finalised when it answers: no query of this
  // search is open while the CID search runs.
  const std::optional<GlyphRow> row = InfoDB::FindDatabaseRowWithCodePoint(t);
  if (!row) return {};
  return {CIDSearch::FindCID(row->cid), row->cid};
}

GlyphQueries::Rows GsubFeature(const QString& tag) {
  return GlyphQueries::RowsWithCIDs(InfoDB::DB(), GSUB::FindCIDWithGSUB(tag));
}

GlyphQueries::Rows Name(const QString& text, bool addGlyphs) {
  return GlyphQueries::Select(InfoDB::DB(), GlyphQueries::NameQuery(text, addGlyphs));
}

// Whole names are compared, so a name that only begins with the text does not select the row.
bool NameSelects(const GlyphRow& row, const QString& text) {
  return row.name.compare(text, Qt::CaseInsensitive) == 0 ||
         row.glyphs.compare(text, Qt::CaseInsensitive) == 0;
}

}  // namespace GlyphSearches
