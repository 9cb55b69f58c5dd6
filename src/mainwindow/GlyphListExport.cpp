#include "mainwindow/GlyphListExport.h"

#include <QStringEncoder>
#include <array>

#include "glyphdb/GlyphRow.h"

namespace GlyphListExport {

namespace {

// Encodes the cells that cellsOf gives for each row straight into one UTF-8
// buffer, cells joined by a tab and rows by a line feed: no text is made
// per row or cell, so a list of tens of thousands of rows costs little more
// than writing it.
template <typename CellsOf>
QByteArray Compose(const RowRefs& rows, CellsOf cellsOf) {
  QStringEncoder utf8(QStringEncoder::Utf8);
  qsizetype space = 0;
  for (const GlyphRow* row : rows) {
    for (const QString* cell : cellsOf(*row))
      space += utf8.requiredSpace(cell->size()) + 1;
  }
  QByteArray bytes(space, Qt::Uninitialized);
  char* const start = bytes.data();
  char* out = start;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i > 0) *out++ = '\n';
    bool first = true;
    for (const QString* cell : cellsOf(*rows[i])) {
      if (!first) *out++ = '\t';
      first = false;
      out = utf8.appendToBuffer(out, *cell);
    }
  }
  bytes.truncate(out - start);
  return bytes;
}

}  // namespace

RowRefs Refs(const QList<GlyphRow>& rows) {
  RowRefs refs;
  refs.reserve(rows.size());
  for (const GlyphRow& row : rows) refs.append(&row);
  return refs;
}

QByteArray AllColumns(const RowRefs& rows) {
  return Compose(rows, [](const GlyphRow& row) {
    return std::array<const QString*, 7>{&row.cid,  &row.sup,  &row.w,     &row.h,
                                         &row.cmap, &row.name, &row.glyphs};
  });
}

QByteArray CIDOnly(const RowRefs& rows) {
  return Compose(
      rows, [](const GlyphRow& row) { return std::array<const QString*, 1>{&row.cid}; });
}

}  // namespace GlyphListExport
