/*
 * Maps the table AJ1's nine columns onto GlyphRow's fields. Columns fixes their order, SelectList
 * builds the select list in that order, FromStatement reads the result columns by position, and
 * Value finds a field by column name. All four must keep the same order, or fields get the wrong
 * columns' texts.
 */
#include "glyphdb/GlyphRow.h"

#include "glyphdb/Sqlite.h"

const QStringList& GlyphRow::Columns() {
  static const QStringList columns = {"cid",  "sup",    "w",       "h",   "cmap",
                                      "name", "glyphs", "vrt2org", "gsub"};
  return columns;
}

QString GlyphRow::SelectList() { return Columns().join(QStringLiteral(", ")); }

GlyphRow GlyphRow::FromStatement(const Sqlite::Statement& statement) {
  GlyphRow row;
  row.cid = statement.ColumnText(0);
  row.sup = statement.ColumnText(1);
  row.w = statement.ColumnText(2);
  row.h = statement.ColumnText(3);
  row.cmap = statement.ColumnText(4);
  row.name = statement.ColumnText(5);
  row.glyphs = statement.ColumnText(6);
  row.vrt2org = statement.ColumnText(7);
  row.gsub = statement.ColumnText(8);
  return row;
}

QString GlyphRow::Value(const QString& column) const {
  // Pointers to the fields in Columns() order, so the position indexOf finds selects the matching
  // field.
  const QString* values[] = {&cid, &sup, &w, &h, &cmap, &name, &glyphs, &vrt2org, &gsub};
  // The name is lowercased first, so "CID" or "Glyphs" finds its column; an unknown name gives -1.
  const int index = Columns().indexOf(column.toLower());
  return index < 0 ? QString() : *values[index];
}
