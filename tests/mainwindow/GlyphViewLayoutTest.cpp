/*
 * Checks that GlyphViewLayout::Compute turns font metrics and view options into fixed pixel
 * geometry for the glyph view. Each test fills an Input and leaves the other fields at their
 * defaults, which give the 200-pixel numbers of the worked example. The tests compare Output
 * fields exactly, so any change of rounding or half-pixel offset shows up. The label and box-top
 * cases pin down how the vertical origin, the proportional class and the preferences choose where
 * the box hangs and what the label says.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mainwindow/GlyphViewLayout.h"

namespace {

// Expected values for one square view size. Most lengths grow with the size (emSize 100 becomes
// 400), but the outline and border keep their half-pixel offsets instead of scaling them.
struct WorkedExample {
  double size;
  double emSize, baseline, leftEdge, rightEdge, ascender, descender;
  int boxTop;
  QRectF fill, outline;
  int glyphSize, originX, originY;
  QRectF border;
};

// The design's worked example: UPM 1000, ascender 880, descender -120, a glyph
// with advance width and height 1000 and vertical origin 880.
TEST(GlyphViewLayoutTest, WorkedExampleAtViewAndExportSizes) {
  const WorkedExample cases[] = {
      {200, 100, 62.5, 49.5, 149.5, 150.5, 50.5, 150, QRectF(49.5, 50, 100, 100),
       QRectF(49.5, 50.5, 100, 100), 100, 48, 61, QRectF(0.5, 0.5, 199, 199)},
      {800, 400, 248.5, 199.5, 599.5, 600.5, 200.5, 600, QRectF(199.5, 200, 400, 400),
       QRectF(199.5, 200.5, 400, 400), 400, 198, 247, QRectF(0.5, 0.5, 799, 799)},
  };
  for (const auto& c : cases) {
    // A vertical origin of 880 equals the ascender, so reflecting it or not must give the same
    // geometry.
    for (const bool reflect : {false, true}) {
      GlyphViewLayout::Input in;
      in.width = in.height = c.size;
      in.verticalOrigin = 880;
      in.reflectAllVorg = reflect;
      const auto g = GlyphViewLayout::Compute(in);
      SCOPED_TRACE(c.size);
      EXPECT_EQ(g.emSize, c.emSize);
      EXPECT_EQ(g.baseline, c.baseline);
      EXPECT_EQ(g.leftEdge, c.leftEdge);
      EXPECT_EQ(g.rightEdge, c.rightEdge);
      EXPECT_EQ(g.ascenderLine, c.ascender);
      EXPECT_EQ(g.descenderLine, c.descender);
      EXPECT_EQ(g.boxTop, c.boxTop);
      EXPECT_EQ(g.boxFill, c.fill);
      EXPECT_EQ(g.boxOutline, c.outline);
      EXPECT_EQ(g.glyphSize, c.glyphSize);
      EXPECT_EQ(g.glyphOriginX, c.originX);
      EXPECT_EQ(g.glyphOriginY, c.originY);
      EXPECT_EQ(g.border, c.border);
    }
  }
}

TEST(GlyphViewLayoutTest, ProportionalAdvanceWidthRounds) {
  GlyphViewLayout::Input in;
  in.advanceWidth = 278;
  // At the default scale of 100 pixels per 1000 units, 278 units is 27.8 pixels, which must round
  // up to 28 rather than truncate to 27.
  EXPECT_EQ(GlyphViewLayout::Compute(in).boxWidth, 28);
}

// A vertical origin other than the ascender shows which line the box hangs from.
TEST(GlyphViewLayoutTest, BoxTopAndLabelFollowClassAndPreference) {
  struct Case {
    std::optional<int> vorg;
    bool prop, reflectAll, hide;
    int boxTop;
    const char* label;
    double labelX;
  };
  // With a vertical origin of 800, the box either hangs from that origin or stays at the ascender
  // line at 150. The origin is 80 units, or 8 pixels, below the ascender, so hanging from it gives
  // 150 - 8 = 142. The box hangs from the origin whenever the glyph is proportional or reflect-all
  // is set, and the label names which case applies. No vertical origin, or hideVorgLabel, gives no
  // label but leaves the box top unchanged.
  const Case cases[] = {
      {800, true, false, false, 142, "Reflect VORG", 115},
      {800, true, true, false, 142, "Reflect VORG", 115},
      {800, false, false, false, 150, "Not Reflect VORG", 89},
      {800, false, true, false, 142, "Reflect VORG", 115},
      {std::nullopt, true, true, false, 150, nullptr, 0},
      {std::nullopt, false, false, false, 150, nullptr, 0},
      {800, true, false, true, 142, nullptr, 0},
  };
  for (const auto& c : cases) {
    GlyphViewLayout::Input in;
    in.verticalOrigin = c.vorg;
    in.proportional = c.prop;
    in.reflectAllVorg = c.reflectAll;
    in.hideVorgLabel = c.hide;
    const auto g = GlyphViewLayout::Compute(in);
    SCOPED_TRACE(testing::Message() << c.prop << c.reflectAll << c.hide);
    EXPECT_EQ(g.boxTop, c.boxTop);
    if (!c.label) {
      EXPECT_FALSE(g.label.has_value());
      continue;
    }
    ASSERT_TRUE(g.label.has_value());
    EXPECT_EQ(g.label->text, QString::fromLatin1(c.label));
    // The two label texts differ in length, and x moves with them (89 against 115), while y stays
    // at 183.
    EXPECT_EQ(g.label->x, c.labelX);
    EXPECT_EQ(g.label->y, 183);
  }
}

TEST(GlyphViewLayoutTest, LabelKeepsItsPlaceAtExportSize) {
  GlyphViewLayout::Input in;
  in.width = in.height = 800;
  in.verticalOrigin = 880;
  const auto g = GlyphViewLayout::Compute(in);
  ASSERT_TRUE(g.label.has_value());
  // At 800 pixels the label keeps the same x and y as at the default size instead of scaling
  // fourfold.
  EXPECT_EQ(g.label->x, 89);
  EXPECT_EQ(g.label->y, 183);
}

}  // namespace

// Metrics far beyond any font saturate instead of overflowing the int fields.
TEST(GlyphViewLayoutTest, AbsurdMetricsStayWithinRange) {
  GlyphViewLayout::Input in;
  in.unitsPerEm = 1;
  in.advanceWidth = 1e10;
  in.advanceHeight = 1e10;
  in.verticalOrigin = std::numeric_limits<int>::min();
  in.proportional = true;
  const auto g = GlyphViewLayout::Compute(in);
  EXPECT_EQ(g.boxTop, std::numeric_limits<int>::min());
  EXPECT_EQ(g.boxHeight, std::numeric_limits<int>::max());
  // The fill's top is boxTop minus boxHeight worked out in double, since that difference would not
  // fit in an int at these extremes.
  EXPECT_DOUBLE_EQ(g.boxFill.y(), double(g.boxTop) - double(g.boxHeight));
  EXPECT_TRUE(std::isfinite(g.boxOutline.y()));

  in.unitsPerEm = 0;  // divisions give infinities and not-a-number
  in.advanceHeight = 0;
  const auto h = GlyphViewLayout::Compute(in);
  // A height of 0/0 is not-a-number, and the test expects it to come out as a zero box height.
  EXPECT_EQ(h.boxHeight, 0);
}
