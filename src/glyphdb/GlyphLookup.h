#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "glyphdb/GlyphRow.h"

namespace Sqlite {
class Connection;
}

// Many lookups in the glyph table AJ1 at once, as a list search makes them:
// one pass over the table answers every key, where a query per key would cost
// an index search per line. The answers are those of InfoDB's single lookups.
// A failing query shows the "DB Error: " alert once and answers nothing.
namespace GlyphLookup {

// The rows found for a list of keys.
struct Found {
  QList<GlyphRow> rows;             // in table order
  QHash<QString, qsizetype> index;  // key to its row in rows, -1 when none

  // The row found for key, or null.
  const GlyphRow* Row(const QString& key) const {
    const qsizetype at = index.value(key, -1);
    return at < 0 ? nullptr : &rows[at];
  }
};

// The row of each CID that the table holds, keyed by the CID as given (no
// digits are normalised). Keys may repeat.
Found RowsWithCIDs(Sqlite::Connection& db, const QList<QString>& cids);

// For each code point, the first row in table order whose cmap holds it as a
// whole element, letter case ignored. Give the code points in upper case.
Found RowsWithCodePoints(Sqlite::Connection& db, const QList<QString>& codePoints);

}  // namespace GlyphLookup
