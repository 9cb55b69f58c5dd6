/*
 * Draws one gear shape and saves it as single-page vector PDFs, once dark and once light. Write
 * passes each path and colour to WritePicture. WritePicture fills the outline from GearPath on a
 * kSize-point page, writes it under a temporary name and then moves it into place.
 */
#include "SettingPictures.h"

#include <QColor>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QtMath>

#include "BuildError.h"

namespace SettingPictures {

namespace {

constexpr double kSize = 20.0;  // points

// Eight teeth around a ring, with a round hole in the middle.
QPainterPath GearPath() {
  const QPointF centre(kSize / 2, kSize / 2);
  constexpr int kTeeth = 8;
  constexpr double kOuter = 8.6, kInner = 6.4, kHole = 2.8;
  // Each tooth gets 45 degrees. A root spans 0.30 of that on either side (13.5 degrees) and a tip
  // spans 0.17 (about 7.7 degrees).
  constexpr double kStep = 2 * M_PI / kTeeth;
  QPainterPath path;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const double a = tooth * kStep;
    // Each tooth is a little narrower at its tip than at its root.
    const double corners[4][2] = {{a - kStep * 0.30, kInner},
                                  {a - kStep * 0.17, kOuter},
                                  {a + kStep * 0.17, kOuter},
                                  {a + kStep * 0.30, kInner}};
    for (const auto& [angle, radius] : corners) {
      const QPointF point(centre.x() + radius * qCos(angle),
                          centre.y() + radius * qSin(angle));
      // All 32 corners form one outline because only the first point starts it, so the gap between
      // two teeth is a straight line at the inner radius.
      if (path.elementCount() == 0) {
        path.moveTo(point);
      } else {
        path.lineTo(point);
      }
    }
  }
  path.closeSubpath();
  path.addEllipse(centre, kHole, kHole);
  // The hole lies inside the toothed outline, so odd-even filling leaves it unpainted and the
  // background shows through.
  path.setFillRule(Qt::OddEvenFill);
  return path;
}

void WritePicture(const std::string& path, const QColor& colour) {
  const QString fileName = QString::fromStdString(path);
  const QString temp = fileName + ".part";
  {
    QPdfWriter writer(temp);
    writer.setResolution(72);  // one device pixel per point
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kSize, kSize), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF()));
    writer.setCreator("Varentis");
    writer.setTitle("Settings");
    QPainter painter;
    if (!painter.begin(&writer)) throw BuildError("cannot write " + temp.toStdString());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(GearPath());
    painter.end();
  }
  // QFile::rename does not overwrite an existing file, so any earlier picture is removed first;
  // the writer was destroyed at the end of the scope above.
  QFile::remove(fileName);
  if (!QFile::rename(temp, fileName)) throw BuildError("cannot write " + path);
}

}  // namespace

void Write(const std::string& folder) {
  WritePicture(folder + "/Setting.pdf", QColor(0x4A4A4A));
  WritePicture(folder + "/DMSetting.pdf", QColor(0xD8D8D8));
}

}  // namespace SettingPictures
