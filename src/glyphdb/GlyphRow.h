#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Sqlite {
class Statement;
}

// One row of the glyph table AJ1, every column as text (NULL reads as "").
struct GlyphRow {
  QString cid;
  QString sup;
  QString w;
  QString h;
  QString cmap;
  QString name;
  QString glyphs;
  QString vrt2org;
  QString gsub;

  // The table's columns in table order.
  static const QStringList& Columns();

  // The select list that reads the columns in table order, for FromStatement.
  static QString SelectList();

  // The row of a statement that selected SelectList().
  static GlyphRow FromStatement(const Sqlite::Statement& statement);

  // A column's value by its name ("cid", "glyphs", ...); "" for an unknown name.
  QString Value(const QString& column) const;

  bool operator==(const GlyphRow&) const = default;
};

// Nine implicitly shared texts: a row moves in memory without copying them,
// so lists of many rows grow cheaply.
Q_DECLARE_TYPEINFO(GlyphRow, Q_RELOCATABLE_TYPE);
