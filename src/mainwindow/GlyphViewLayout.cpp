#include "mainwindow/GlyphViewLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GlyphViewLayout {

double Round(double value) { return std::round(value); }

QRectF Border(double width, double height) {
  return QRectF(0.5, 0.5, width - 1, height - 1);
}

namespace {

// Cut toward zero and held within the int range, so that metrics far beyond a
// view's size cannot overflow the conversion; not-a-number gives 0.
int Trunc(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
}

// The vertical origin counts for a proportional glyph, or for every glyph
// while "Reflect All VORG" is on.
bool ReflectsVorg(const Input& input) {
  return input.verticalOrigin.has_value() && (input.proportional || input.reflectAllVorg);
}

std::optional<Label> VorgLabel(const Input& input) {
  if (!input.verticalOrigin.has_value() || input.hideVorgLabel) return std::nullopt;
  // The label keeps its place whatever the view's size.
  if (ReflectsVorg(input)) return Label{QStringLiteral("Reflect VORG"), 115, 183};
  return Label{QStringLiteral("Not Reflect VORG"), 89, 183};
}

}  // namespace

Geometry Compute(const Input& input) {
  Geometry g;
  const double w = input.width;
  const double h = input.height;
  const double s = Round(w / 2);
  const double u = input.unitsPerEm;
  g.emSize = s;
  g.baseline = Round(-(input.descender / u) * s) + (h - s) / 2 + 0.5;
  g.leftEdge = (w - s) / 2 + 0.5 - 1;
  g.rightEdge = g.leftEdge + s;
  g.ascenderLine = Round(input.ascender / u * s) + g.baseline;
  g.descenderLine = Round(input.descender / u * s) + g.baseline;
  if (ReflectsVorg(input)) {
    g.boxTop = Trunc(Round(*input.verticalOrigin / u * s) + g.baseline);
  } else {
    g.boxTop = Trunc(g.ascenderLine);
  }
  g.boxWidth = Round(input.advanceWidth / u * s);
  g.boxHeight = Trunc(Round(input.advanceHeight / u * s));
  // In floating point: both ends may lie at the limits of int.
  const double boxBottom = double(g.boxTop) - double(g.boxHeight);
  g.boxFill = QRectF(g.leftEdge, boxBottom, g.boxWidth, g.boxHeight);
  g.boxOutline = QRectF(g.leftEdge, boxBottom + 0.5, g.boxWidth, g.boxHeight);
  g.glyphSize = Trunc(s);
  // The outline's origin sits half a point left of and below the whole-number
  // edge it is given, cut toward zero: a left edge of 49.5 passed as 49 puts
  // the origin at 48.
  g.glyphOriginX = Trunc(Trunc(g.leftEdge) - 0.5);
  g.glyphOriginY = Trunc(Trunc(g.baseline) - 0.5);
  g.border = Border(w, h);
  g.label = VorgLabel(input);
  return g;
}

}  // namespace GlyphViewLayout
