#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;
struct BaseFontMetrics;

// The drawing of the glyph view: background, guide lines, advance box, glyph
// outline, border and VORG label, in the view's upward coordinates. Kept out
// of the widget so that the picture export renders the same drawing.
namespace GlyphViewPainter {

struct Scene {
  const BaseFontMetrics* font = nullptr;  // the base-font metrics; null draws nothing
  qint64 gid = -1;                        // the glyph index; -1 for none
  bool proportional = false;              // its vertical width class is "prop"
  bool dark = false;                      // the application's own dark-mode setting
  bool reflectAllVorg = false;
  bool hideVorgLabel = false;
};

// Whether gid can be drawn with these metrics: inside the font's glyphs and
// covered by its advance lists.
bool HasGlyph(const BaseFontMetrics& font, qint64 gid);

void Paint(QPainter& painter, QSizeF size, const Scene& scene);

// A colour given in Display P3, converted to sRGB for the painting device.
QColor DisplayP3(double red, double green, double blue, double alpha = 1.0);
QColor DisplayP3(QRgb rgb, double alpha = 1.0);

// The outline of glyph gid of fontFile at size pixels, origin at the
// baseline, y growing downward as Qt's fonts give it; empty when the font
// cannot be read.
QPainterPath GlyphOutline(const QString& fontFile, qint64 gid, int size);

}  // namespace GlyphViewPainter
