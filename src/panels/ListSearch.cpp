/*
 * Turns a List Tool text into glyph rows: the text becomes lookup keys, and the keys go to one of
 * two queries chosen by kind.
 */
#include "panels/ListSearch.h"

#include "glyphdb/GlyphLookup.h"
#include "glyphdb/InfoDB.h"
#include "panels/ListToolText.h"
#include "shared/Localized.h"

namespace ListSearch {

QList<GlyphRow> Find(const QString& text, int kind, Sqlite::Connection& db) {
  const QStringList keys = ListToolText::SearchKeys(text, kind);
  // Every kind but CID, character included, goes to the code point query.
  return kind == ListToolText::kKindCid ? GlyphLookup::RowsWithCIDs(db, keys)
                                        : GlyphLookup::RowsWithCodePoints(db, keys);
}

// Uses the glyph database's shared connection.
QList<GlyphRow> Find(const QString& text, int kind) {
  return Find(text, kind, InfoDB::DB());
}

QString WindowTitle(int number) {
  return Localized::Find_with_List_Tool() + u' ' + QString::number(number);
}

}  // namespace ListSearch
