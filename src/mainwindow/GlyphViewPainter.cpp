/*
 * Paints the glyph view for a Scene. Paint flips the painter so that y grows upward from the lower
 * left corner, then fills the background. When the glyph can be drawn and the em size is positive,
 * it gets the geometry from GlyphViewLayout::Compute, using the input LayoutInput builds, and
 * draws the guides, advance box, glyph, border and optional label in that order; otherwise it
 * draws only the border. Colours come from PaletteFor as Display P3 values converted to sRGB.
 * GlyphOutline keeps one QRawFont in static state across calls.
 */
#include "mainwindow/GlyphViewPainter.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include "mainwindow/BaseFontMetrics.h"
#include "mainwindow/GlyphViewLayout.h"

namespace GlyphViewPainter {

QColor DisplayP3(double red, double green, double blue, double alpha) {
  // Built once, on the first call, and shared by every later call.
  static const QColorTransform toSrgb =
      QColorSpace(QColorSpace::DisplayP3).transformationToColorSpace(QColorSpace::SRgb);
  // The transform may answer extended components just outside 0 to 1;
  // painting wants a plain sRGB colour.
  QColor c = toSrgb.map(QColor::fromRgbF(red, green, blue)).toRgb();
  // Alpha is set on the converted colour, so the conversion sees an opaque colour and the
  // requested alpha survives unchanged.
  c.setAlphaF(alpha);
  return c;
}

QColor DisplayP3(QRgb rgb, double alpha) {
  // Each channel byte becomes a fraction: 0xCC66FF gives 0.8, 0.4 and 1.0.
  return DisplayP3(qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0, alpha);
}

namespace {

struct Palette {
  QColor background, guide, boxFill, boxOutline, glyph, border, label;
};

Palette PaletteFor(bool dark) {
  // Guides are fainter on the dark background: alpha 0.4 against 0.8.
  const double guideAlpha = dark ? 0.4 : 0.8;
  Palette p;
  p.background = dark ? DisplayP3(0x161616) : QColor(Qt::white);
  p.guide = DisplayP3(0xCCCCCC, guideAlpha);
  p.boxFill = DisplayP3(0xCC66FF, 0.04);
  p.boxOutline = DisplayP3(0xCC66FF, 0.8);
  // Dark mode draws the glyph opaque white; light mode draws it black at 0.8 alpha.
  p.glyph = dark ? DisplayP3(1, 1, 1, 1) : DisplayP3(0, 0, 0, 0.8);
  p.border = DisplayP3(dark ? 0x333333 : 0xC0C0C0);
  p.label = DisplayP3(dark ? 0xCCCCCC : 0x333333);
  return p;
}

// Lines and outlines one point wide, as the native drawing's default.
QPen LinePen(const QColor& colour) {
  QPen pen(colour);
  pen.setWidthF(1.0);
  return pen;
}

void StrokeBorder(QPainter& p, QSizeF size, const Palette& colours) {
  p.setPen(LinePen(colours.border));
  p.setBrush(Qt::NoBrush);
  p.drawRect(GlyphViewLayout::Border(size.width(), size.height()));
}

void DrawGuides(QPainter& p, QSizeF size, const GlyphViewLayout::Geometry& g,
                const Palette& colours) {
  const double w = size.width();
  const double h = size.height();
  p.setPen(LinePen(colours.guide));
  p.drawLine(QPointF(0, g.baseline), QPointF(w, g.baseline));
  p.drawLine(QPointF(g.leftEdge, 0), QPointF(g.leftEdge, h));
  p.drawLine(QPointF(g.rightEdge, 0), QPointF(g.rightEdge, h));
  p.drawLine(QPointF(0, g.ascenderLine), QPointF(w, g.ascenderLine));
  p.drawLine(QPointF(0, g.descenderLine), QPointF(w, g.descenderLine));
}

void DrawAdvanceBox(QPainter& p, const GlyphViewLayout::Geometry& g,
                    const Palette& colours) {
  p.fillRect(g.boxFill, colours.boxFill);
  p.setPen(LinePen(colours.boxOutline));
  p.setBrush(Qt::NoBrush);
  p.drawRect(g.boxOutline);
}

void DrawGlyph(QPainter& p, const BaseFontMetrics& font, qint64 gid,
               const GlyphViewLayout::Geometry& g, const Palette& colours) {
  QPainterPath outline = GlyphOutline(font.File, gid, g.glyphSize);
  // An empty path, from an unreadable font or an out-of-range gid, leaves the glyph out and draws
  // everything else.
  if (outline.isEmpty()) return;
  // Winding fill keeps overlapping contours filled instead of letting them cancel out.
  outline.setFillRule(Qt::WindingFill);
  p.save();
  // The translate comes before the flip, so the outline's baseline origin lands on the layout's
  // glyph origin in upward coordinates.
  p.translate(g.glyphOriginX, g.glyphOriginY);
  p.scale(1, -1);  // the font's outline grows downward, the view upward
  p.fillPath(outline, colours.glyph);
  p.restore();
}

// The label is placed by its lower left corner in the upward coordinates.
void DrawVorgLabel(QPainter& p, QSizeF size, const GlyphViewLayout::Label& label,
                   const Palette& colours) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(11);
  const QFontMetricsF metrics(font);
  p.save();
  // Flipping once more gives back the painter's own downward coordinates.
  p.translate(0, size.height());
  p.scale(1, -1);
  p.setFont(font);
  p.setPen(colours.label);
  // For example, with a height of 200 and a label y of 4, the text's bottom is at 196 in downward
  // coordinates. The text is drawn on a baseline one descent above that bottom, so its descenders
  // end at the label's corner.
  const double bottom = size.height() - label.y;
  p.drawText(QPointF(label.x, bottom - metrics.descent()), label.text);
  p.restore();
}

GlyphViewLayout::Input LayoutInput(QSizeF size, const BaseFontMetrics& font,
                                   const Scene& scene) {
  GlyphViewLayout::Input in;
  in.width = size.width();
  in.height = size.height();
  in.unitsPerEm = static_cast<double>(font.UPM);
  in.ascender = static_cast<double>(font.Ascender);
  in.descender = static_cast<double>(font.Descender);
  // at() is only reached after HasGlyph has confirmed that gid lies inside both advance lists.
  in.advanceWidth = static_cast<double>(font.Width.at(scene.gid));
  in.advanceHeight = static_cast<double>(font.Height.at(scene.gid));
  // Without a VORG entry, verticalOrigin stays empty, so the layout can tell "no entry" apart from
  // a zero origin.
  if (font.VORG.contains(scene.gid)) {
    in.verticalOrigin = static_cast<int>(font.VORG.value(scene.gid));
  }
  in.proportional = scene.proportional;
  in.reflectAllVorg = scene.reflectAllVorg;
  in.hideVorgLabel = scene.hideVorgLabel;
  return in;
}

}  // namespace

bool HasGlyph(const BaseFontMetrics& font, qint64 gid) {
  // A negative gid, or a font with no CIDs, can never be drawn.
  if (gid < 0 || font.CID.isEmpty()) return false;
  // Width and Height are indexed by gid in LayoutInput, so gid must lie within all three lists.
  return gid <= font.CID.size() - 1 && gid < font.Width.size() &&
         gid < font.Height.size();
}

QPainterPath GlyphOutline(const QString& fontFile, qint64 gid, int size) {
  // Reading the file is the slow part; the font is kept and only resized.
  static QString loadedFile;
  static QRawFont raw;
  // The cache is keyed by file name alone; a change of size alone only resizes the kept font.
  if (fontFile != loadedFile) {
    raw = QRawFont(fontFile, size);
    loadedFile = fontFile;
  }
  // Glyph indices above 16 bits are refused before the cast to quint32.
  if (!raw.isValid() || gid < 0 || gid > 0xFFFF) return {};
  raw.setPixelSize(size);
  return raw.pathForGlyph(static_cast<quint32>(gid));
}

void Paint(QPainter& p, QSizeF size, const Scene& scene) {
  // A null font draws nothing at all, not even the background.
  if (!scene.font) return;
  const Palette colours = PaletteFor(scene.dark);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // The drawing is laid out with y growing upward from the lower left corner.
  p.translate(0, size.height());
  p.scale(1, -1);
  p.fillRect(QRectF(QPointF(0, 0), size), colours.background);
  // A zero or negative em size is treated like a missing glyph: only the border is drawn.
  if (HasGlyph(*scene.font, scene.gid) && scene.font->UPM > 0) {
    const auto g = GlyphViewLayout::Compute(LayoutInput(size, *scene.font, scene));
    DrawGuides(p, size, g, colours);
    DrawAdvanceBox(p, g, colours);
    DrawGlyph(p, *scene.font, scene.gid, g, colours);
    // The border is stroked after the glyph so that it stays on top; the label comes last.
    StrokeBorder(p, size, colours);
    if (g.label) DrawVorgLabel(p, size, *g.label, colours);
  } else {
    StrokeBorder(p, size, colours);
  }
  // Restoring removes the flip and the antialiasing hint, returning the painter to the caller as
  // it was given.
  p.restore();
}

}  // namespace GlyphViewPainter
