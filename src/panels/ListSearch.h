#pragma once

#include <QList>
#include <QString>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
}

// The List Tool's search: the glyph rows that the lines of a list name.
namespace ListSearch {

// One row per line that names a glyph of the table, in line order; lines that
// name nothing or a glyph the table lacks add nothing, and a glyph named twice
// is listed twice. kind is the List Tool's kind (CID, code point, character).
QList<GlyphRow> Find(const QString& text, int kind, Sqlite::Connection& db);

// The same on the glyph database's shared connection.
QList<GlyphRow> Find(const QString& text, int kind);

// The title of the window that shows the search numbered number.
QString WindowTitle(int number);

}  // namespace ListSearch
