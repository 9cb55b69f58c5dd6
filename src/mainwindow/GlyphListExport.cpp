#include "mainwindow/GlyphListExport.h"

#include <QStringList>

#include "glyphdb/GlyphRow.h"

namespace GlyphListExport {

namespace {

template <typename RowText>
QByteArray JoinRows(const QList<GlyphRow>& rows, RowText rowText) {
  QString text;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    rowText(rows[i], text);
  }
  return text.toUtf8();
}

}  // namespace

QByteArray AllColumns(const QList<GlyphRow>& rows) {
  return JoinRows(rows, [](const GlyphRow& row, QString& text) {
    const QChar tab = QLatin1Char('\t');
    text += row.cid + tab + row.sup + tab + row.w + tab + row.h + tab + row.cmap + tab +
            row.name + tab + row.glyphs;
  });
}

QByteArray CIDOnly(const QList<GlyphRow>& rows) {
  return JoinRows(rows, [](const GlyphRow& row, QString& text) { text += row.cid; });
}

}  // namespace GlyphListExport
