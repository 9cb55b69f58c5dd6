#pragma once

#include <QList>
#include <QString>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
}

// Many lookups in the glyph table AJ1 at once, as a list search makes them:
// one pass over the table answers every key, where a query per key would cost
// an index search per line. Each key is answered as InfoDB's single lookup
// answers it, and the rows come in the order of the keys: one row per key
// that finds one (a repeated key gives its row again), nothing for a key that
// finds none. A failing query shows the "DB Error: " alert once and answers
// nothing.
namespace GlyphLookup {

// The row of each CID, the CID taken as given (no digits are normalised).
QList<GlyphRow> RowsWithCIDs(Sqlite::Connection& db, const QList<QString>& cids);

// For each code point (in upper case), the first row in table order whose
// cmap holds it as a whole element, letter case ignored.
QList<GlyphRow> RowsWithCodePoints(Sqlite::Connection& db,
                                   const QList<QString>& codePoints);

}  // namespace GlyphLookup
