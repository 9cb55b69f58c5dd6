#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "glyphdb/GlyphQueries.h"
#include "glyphdb/GlyphRow.h"

// The searches of a document window other than the CID search: by
// supplement, code point, character, GSUB feature and name, and the list of
// glyphs whose two names differ. Each answers the rows to list; showing them
// (title, count, selection, focus) is the window's.
namespace GlyphSearches {

// The code-point field's text as searched: trimmed, full-width digits,
// letters and plus signs made ASCII, upper case, every white space removed.
QString NormaliseCodePoint(const QString& fieldText);

// The first character of a text: its first code point, which is two UTF-16
// units outside the Basic Multilingual Plane; "" for the empty text.
QString FirstCharacter(const QString& text);

// The supplement popup's rows for its selected row (0 to 7 a supplement,
// any other row every glyph), in table order.
GlyphQueries::Rows Supplement(int row);

// What the code-point and character searches list for a code point.
struct CodePointResult {
  QList<GlyphRow> rows;  // the CID search's rows for the glyph found
  QString cid;           // that glyph's CID, "" when none was found
};
// Finds the first glyph whose cmap lists the code point as a whole element
// (after the code-point normalisation; text that is not hexadecimal finds
// nothing) and answers the CID search's rows for it. The code-point query is
// read and closed before the CID search runs. A failing query shows the
// "DB Error: " alert and finds nothing.
CodePointResult FindCodePoint(const QString& codePoint);

// The glyphs that the GSUB feature tag produces, in GSUB table order, each
// looked up once; CIDs without a glyph row are skipped. A failing lookup of
// the feature shows its alert and answers nothing; a failing row lookup ends
// the walk with its error.
GlyphQueries::Rows GsubFeature(const QString& tag);

// The name search for a normalised text.
GlyphQueries::Rows Name(const QString& text, bool addGlyphs);

// The row a name search selects: the first whose semantic or Glyphs name
// equals the text, letter case ignored.
bool NameSelects(const GlyphRow& row, const QString& text);

}  // namespace GlyphSearches
