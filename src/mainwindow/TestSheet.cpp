/*
 * Lays out up to kCells glyph cells on one A4 page and writes it as a PDF. CellOrigin maps a cell
 * index to a grid position. Write paints every cell into an in-memory PDF and only then hands the
 * bytes to FileSave::WriteAll, so nothing reaches path unless the painter could start.
 */
#include "mainwindow/TestSheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "shared/FileSave.h"

namespace TestSheet {

namespace {

constexpr double kMargin = 50;
constexpr double kPictureSide = 100;
constexpr double kColumnStep = 120;
constexpr double kLineStep = 150;
constexpr int kCellsPerLine = 4;
constexpr int kFontSize = 13;

}  // namespace

QPointF CellOrigin(int i) {
  // The column is i modulo 4 and the line is i divided by 4. Cell 5 starts at (170, 200); cell 19,
  // the last, starts at (410, 650), so its text baselines fall at 764 and 776, inside the page's
  // 842.
  return {kMargin + (i % kCellsPerLine) * kColumnStep,
          kMargin + (i / kCellsPerLine) * kLineStep};
}

QString Write(const QString& path, const QList<Cell>& cells) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One unit per point: the page is 595 x 842 units.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("The PDF cannot be made.");
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(kFontSize);
    painter.setFont(courier);
    painter.setPen(Qt::black);
    // Cells past kCells are dropped.
    for (int i = 0; i < cells.size() && i < kCells; ++i) {
      const Cell& cell = cells[i];
      const QPointF at = CellOrigin(i);
      painter.drawImage(QRectF(at, QSizeF(kPictureSide, kPictureSide)), cell.picture);
      painter.drawText(QPointF(at.x(), at.y() + kPictureSide + kFontSize + 1),
                       QStringLiteral("CID+") + cell.cid);
      painter.drawText(QPointF(at.x(), at.y() + kPictureSide + 2 * kFontSize),
                       cell.codePoints);
    }
    painter.end();
  }
  return FileSave::WriteAll(path, pdf);
}

}  // namespace TestSheet
