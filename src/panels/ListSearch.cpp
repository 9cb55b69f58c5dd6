#include "panels/ListSearch.h"

#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "panels/ListToolText.h"
#include "shared/Localized.h"

namespace ListSearch {

QList<GlyphRow> Find(const QString& text, int kind, GlyphLookup& lookup) {
  QList<GlyphRow> rows;
  for (const QString& line : ListToolText::SearchLines(text)) {
    const auto key = ListToolText::LookupKey(line, kind);
    if (!key) continue;
    const auto row =
        kind == ListToolText::kKindCid ? lookup.ByCID(*key) : lookup.ByCodePoint(*key);
    if (row) rows.append(*row);
  }
  return rows;
}

QList<GlyphRow> Find(const QString& text, int kind) {
  GlyphLookup lookup(InfoDB::DB());
  return Find(text, kind, lookup);
}

QString WindowTitle(int number) {
  return Localized::Find_with_List_Tool() + u' ' + QString::number(number);
}

}  // namespace ListSearch
