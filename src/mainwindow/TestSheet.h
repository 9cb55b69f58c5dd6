#pragma once

#include <QImage>
#include <QList>
#include <QString>

// A proof sheet of glyph pictures: one A4 page (595 x 842 points) of up to
// twenty cells, four to a line. Each cell shows a glyph's picture scaled into
// a 100-point square and, under it in Courier of 13 points, "CID+" and the
// CID and then the code points.
namespace TestSheet {

inline constexpr int kCells = 20;
inline constexpr char kFileName[] = "AJ1-Test.PDF";

struct Cell {
  QImage picture;
  QString cid;
  QString codePoints;
};

// The top left corner of cell i, in points from the page's top left corner.
QPointF CellOrigin(int i);

// Writes the sheet of the first kCells cells to path as a PDF. Answers "" on
// success, otherwise the reason.
QString Write(const QString& path, const QList<Cell>& cells);

}  // namespace TestSheet
