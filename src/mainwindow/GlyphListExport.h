#pragma once

#include <QByteArray>
#include <QList>

struct GlyphRow;

// The glyph list as text, in UTF-8: rows in the order given, joined by a line
// feed, with no line feed after the last row and no heading line.
namespace GlyphListExport {

// The rows to write, by reference: a list of tens of thousands of rows is
// written without copying them.
using RowRefs = QList<const GlyphRow*>;
RowRefs Refs(const QList<GlyphRow>& rows);

// Every row's seven cells (cid, sup, w, h, cmap, name, glyphs) joined by a tab.
QByteArray AllColumns(const RowRefs& rows);

// Every row's CID alone.
QByteArray CIDOnly(const RowRefs& rows);

}  // namespace GlyphListExport
