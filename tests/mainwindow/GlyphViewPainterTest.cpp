/*
 * Renders GlyphViewPainter scenes into transparent images, 200 pixels square by default, and
 * checks chosen pixels and counts of marked pixels. The tests therefore depend on the exact
 * colours and positions of the guides, box, border, glyph and label. Every glyph in the metrics
 * has a 1000 by 1000 advance, and only kWithVorg has its own vertical origin, which decides
 * whether the label appears. The fixture hands out scenes that point at its own metrics, so a
 * scene must not outlive the fixture. DisplayP3 colour conversion is tested separately.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "mainwindow/BaseFontMetrics.h"
#include "mainwindow/GlyphViewPainter.h"

namespace {

// Glyph ids 0 to 1999 have metrics; ids outside that range exercise the drawing without a glyph.
constexpr int kGlyphs = 2000;
constexpr qint64 kWithVorg = 1125;
constexpr qint64 kWithoutVorg = 1000;

// Metrics of the design's worked example for every glyph of the stand-in font.
BaseFontMetrics StandInMetrics() {
  BaseFontMetrics font;
  font.File = QStringLiteral(VARENTIS_TEST_FONT_DIR "/KozMinPr6N-Regular-Test.otf");
  font.UPM = 1000;
  // Each glyph id is listed as its own CID, with the worked example's 1000 by 1000 advance.
  for (qint64 gid = 0; gid < kGlyphs; ++gid) {
    font.CID << gid;
    font.Width << 1000;
    font.Height << 1000;
  }
  font.VORG.insert(kWithVorg, 880);
  return font;
}

QImage Render(const GlyphViewPainter::Scene& scene, int size = 200) {
  // The transparent fill lets a test tell drawn pixels from untouched ones, as
  // NoMetricsDrawsNothing does.
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  GlyphViewPainter::Paint(painter, QSizeF(size, size), scene);
  return image;
}

// Pixels that differ from the background inside a rectangle of the image.
int Marked(const QImage& image, QRect area, QRgb background) {
  int count = 0;
  // QRect's bottom() and right() are inclusive, so the loops cover exactly width by height pixels.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != background) ++count;
    }
  }
  return count;
}

// Both blue and red must exceed green by more than 40, which separates the box outline from the
// grey guides, where red equals green.
bool Purple(QRgb c) { return qBlue(c) > qGreen(c) + 40 && qRed(c) > qGreen(c) + 40; }

class GlyphViewPainterTest : public ::testing::Test {
 protected:
  BaseFontMetrics font_ = StandInMetrics();
  GlyphViewPainter::Scene Scene(qint64 gid, bool dark = false) {
    GlyphViewPainter::Scene s;
    // The scene holds only a pointer to the fixture's metrics.
    s.font = &font_;
    s.gid = gid;
    s.dark = dark;
    return s;
  }
};

TEST_F(GlyphViewPainterTest, NoMetricsDrawsNothing) {
  GlyphViewPainter::Scene scene;
  scene.gid = kWithVorg;
  const QImage image = Render(scene);
  // Without metrics nothing is painted, not even the background or border, so every pixel keeps
  // alpha zero.
  EXPECT_EQ(Marked(image, image.rect(), qRgba(0, 0, 0, 0)), 0);
}

TEST_F(GlyphViewPainterTest, WithoutAGlyphOnlyBackgroundAndBorder) {
  const qint64 outside[] = {-1, kGlyphs, kGlyphs + 5000};
  for (const qint64 gid : outside) {
    const QImage image = Render(Scene(gid));
    const QRgb white = qRgb(255, 255, 255);
    // Columns 0 and 199 are the border, and the interior from 1 to 198 must stay plain white.
    EXPECT_EQ(image.pixel(0, 100), qRgb(0xC0, 0xC0, 0xC0)) << gid;
    EXPECT_EQ(image.pixel(199, 100), qRgb(0xC0, 0xC0, 0xC0)) << gid;
    EXPECT_EQ(Marked(image, QRect(1, 1, 198, 198), white), 0) << gid;
  }
}

TEST_F(GlyphViewPainterTest, LightDrawingHasGuidesBoxGlyphBorderAndLabel) {
  const QImage image = Render(Scene(kWithVorg));
  const QRgb white = qRgb(255, 255, 255);
  EXPECT_EQ(image.pixel(5, 5), white);
  EXPECT_EQ(image.pixel(0, 5), qRgb(0xC0, 0xC0, 0xC0));
  // Baseline at 62.5 points up: image row 137; ascender 150.5: row 49.
  EXPECT_EQ(qRed(image.pixel(5, 137)), qGreen(image.pixel(5, 137)));
  // Guide lines are neutral grey: equal red and green, and darker than the white background.
  EXPECT_LT(qRed(image.pixel(5, 137)), 255);
  EXPECT_LT(qRed(image.pixel(5, 49)), 255);
  EXPECT_EQ(image.pixel(5, 100), white);
  // The box outline's top edge (150.5 up) and left edge (49.5).
  EXPECT_TRUE(Purple(image.pixel(100, 49)));
  EXPECT_TRUE(Purple(image.pixel(49, 100)));
  // The glyph inside the em square, black at 0.8 over white.
  int dark = 0;
  // This 96-pixel square lies inside the em square, which spans 50 to 150, so the box lines at its
  // edges are not counted.
  for (int y = 52; y < 148; ++y) {
    for (int x = 52; x < 148; ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80) ++dark;
    }
  }
  EXPECT_GT(dark, 200);
  // "Not Reflect VORG" in the upper right corner.
  EXPECT_GT(Marked(image, QRect(151, 3, 44, 14), white), 20);
}

TEST_F(GlyphViewPainterTest, LabelOnlyForAGlyphWithItsOwnVerticalOrigin) {
  const QRgb white = qRgb(255, 255, 255);
  // kWithoutVorg has no vertical origin entry, so the label corner stays white.
  EXPECT_EQ(Marked(Render(Scene(kWithoutVorg)), QRect(151, 3, 44, 14), white), 0);
  GlyphViewPainter::Scene hidden = Scene(kWithVorg);
  hidden.hideVorgLabel = true;
  EXPECT_EQ(Marked(Render(hidden), QRect(151, 3, 44, 14), white), 0);
}

TEST_F(GlyphViewPainterTest, DarkDrawingSwitchesBackgroundBorderAndGlyph) {
  const QImage image = Render(Scene(kWithVorg, true));
  EXPECT_EQ(image.pixel(5, 5), qRgb(0x16, 0x16, 0x16));
  EXPECT_EQ(image.pixel(0, 100), qRgb(0x33, 0x33, 0x33));
  int bright = 0;
  for (int y = 52; y < 148; ++y) {
    // In dark mode the glyph is drawn light, so more than 100 bright pixels show that it was
    // painted.
    for (int x = 52; x < 148; ++x) bright += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
  }
  EXPECT_GT(bright, 100);
}

TEST(GlyphViewColourTest, DisplayP3GreysStayGreyAndAlphaIsKept) {
  const QColor grey = GlyphViewPainter::DisplayP3(0xCCCCCC, 0.4);
  EXPECT_EQ(grey.red(), 0xCC);
  EXPECT_EQ(grey.green(), 0xCC);
  EXPECT_EQ(grey.blue(), 0xCC);
  EXPECT_NEAR(grey.alphaF(), 0.4, 0.01);
  // A saturated P3 red lies outside sRGB: it is not the same numbers.
  const QColor red = GlyphViewPainter::DisplayP3(1, 0, 0);
  EXPECT_EQ(red.red(), 255);
  EXPECT_EQ(red.green(), 0);
  const QColor black = GlyphViewPainter::DisplayP3(0, 0, 0, 0.8);
  // The result is a plain Rgb colour rather than one kept in another colour spec, and P3 black
  // maps to sRGB black.
  EXPECT_EQ(black.spec(), QColor::Rgb);
  EXPECT_EQ(black.rgb(), qRgb(0, 0, 0));
}

}  // namespace
