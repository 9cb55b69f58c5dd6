#include "panels/ListSearch.h"

#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "panels/ListToolText.h"
#include "shared/Localized.h"

namespace ListSearch {

QList<GlyphRow> Find(const QString& text, int kind, Sqlite::Connection& db) {
  const QStringList lines = ListToolText::SearchLines(text);
  QList<QString> keys;
  keys.reserve(lines.size());
  for (const QString& line : lines) {
    const auto key = ListToolText::LookupKey(line, kind);
    if (key) keys.append(*key);
  }
  const GlyphLookup::Found found = kind == ListToolText::kKindCid
                                       ? GlyphLookup::RowsWithCIDs(db, keys)
                                       : GlyphLookup::RowsWithCodePoints(db, keys);
  QList<GlyphRow> rows;
  rows.reserve(keys.size());
  for (const QString& key : keys) {
    if (const GlyphRow* row = found.Row(key)) rows.append(*row);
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
