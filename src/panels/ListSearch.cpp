#include "panels/ListSearch.h"

#include <vector>

#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "panels/ListToolText.h"
#include "shared/Localized.h"

namespace ListSearch {

QList<GlyphRow> Find(const QString& text, int kind, Sqlite::Connection& db) {
  const QStringList keys = ListToolText::SearchKeys(text, kind);
  GlyphLookup::Found found = kind == ListToolText::kKindCid
                                 ? GlyphLookup::RowsWithCIDs(db, keys)
                                 : GlyphLookup::RowsWithCodePoints(db, keys);
  // The row of each line in line order; a row named once is moved, not copied.
  std::vector<qsizetype> order;
  order.reserve(keys.size());
  std::vector<int> uses(found.rows.size(), 0);
  for (const QString& key : keys) {
    const qsizetype at = found.index.value(key, -1);
    if (at < 0) continue;
    order.push_back(at);
    ++uses[at];
  }
  QList<GlyphRow> rows;
  rows.reserve(order.size());
  for (const qsizetype at : order) {
    if (--uses[at] == 0) {
      rows.append(std::move(found.rows[at]));
    } else {
      rows.append(found.rows[at]);
    }
  }
  return rows;
}

QList<GlyphRow> Find(const QString& text, int kind) {
  return Find(text, kind, InfoDB::DB());
}

QString WindowTitle(int number) {
  return Localized::Find_with_List_Tool() + u' ' + QString::number(number);
}

}  // namespace ListSearch
