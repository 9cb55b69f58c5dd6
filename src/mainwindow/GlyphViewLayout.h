#pragma once

#include <QRectF>
#include <QString>
#include <optional>

// The geometry of the glyph view, worked out from the view's size and the
// glyph's metrics without touching a window or the font file. Coordinates
// are the view's upward ones: origin at the lower left corner, y growing
// upward, one unit per point.
namespace GlyphViewLayout {

struct Input {
  double width = 200;   // the view's width in points
  double height = 200;  // the view's height in points
  double unitsPerEm = 1000;
  double ascender = 880;
  double descender = -120;
  double advanceWidth = 1000;         // font units
  double advanceHeight = 1000;        // font units
  std::optional<int> verticalOrigin;  // the glyph's own VORG entry, if any
  bool proportional = false;          // the glyph's vertical width class is "prop"
  bool reflectAllVorg = false;        // "Reflect All VORG" is on
  bool hideVorgLabel = false;         // the picture export leaves the label out
};

struct Label {
  QString text;  // "Reflect VORG" or "Not Reflect VORG"
  double x = 0;  // lower left corner of the text
  double y = 0;
};

struct Geometry {
  double emSize = 0;
  double baseline = 0;
  double leftEdge = 0;
  double rightEdge = 0;
  double ascenderLine = 0;
  double descenderLine = 0;
  int boxTop = 0;
  double boxWidth = 0;
  int boxHeight = 0;
  QRectF boxFill;     // x, y of the lower left corner, width, height
  QRectF boxOutline;  // half a point above the fill
  int glyphSize = 0;
  int glyphOriginX = 0;  // where the outline's origin goes
  int glyphOriginY = 0;
  QRectF border;
  std::optional<Label> label;
};

// Rounds halfway values away from zero.
double Round(double value);

Geometry Compute(const Input& input);

// The border of a view of that size, drawn in every case but the one without
// metrics.
QRectF Border(double width, double height);

}  // namespace GlyphViewLayout
