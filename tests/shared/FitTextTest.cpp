/*
 * Checks how FitText enlarges a widget's frame to fit its text. Grown keeps the frame's left and
 * top edges and takes, separately, the larger width and the larger height of the frame and the
 * needed size. Place applies this to a check box or label, and a wrapping label keeps its width
 * and takes the height its lines need. Grow::HeightOnly keeps the width, and PlaceLines reserves
 * room for a given number of lines that Fit does not take away again.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "shared/FitText.h"

namespace {

TEST(FitTextTest, GrowsWidthAndHeightApartAndKeepsLeftAndTop) {
  const QRect design(18, 1, 122, 20);
  // The frame 122 by 20 already holds 100 by 16, so it comes back unchanged.
  EXPECT_EQ(FitText::Grown(design, {100, 16}), design);
  EXPECT_EQ(FitText::Grown(design, {150, 16}), QRect(18, 1, 150, 20));
  // Only the height grows, from 20 to 24, and the width stays at 122.
  EXPECT_EQ(FitText::Grown(design, {100, 24}), QRect(18, 1, 122, 24));
  EXPECT_EQ(FitText::Grown(design, {150, 24}), QRect(18, 1, 150, 24));
}

TEST(FitTextTest, ACheckBoxGrowsToItsWholeCaptionAndNeverShrinks) {
  QWidget window;
  QFont font = window.font();
  font.setPixelSize(11);
  auto* box =
      new QCheckBox(QString::fromUtf8("すべての VORG を反映させる長い説明"), &window);
  box->setFont(font);
  // A 60-pixel frame is narrower than this caption at 11 pixels, so the width grows to at least
  // the size hint.
  FitText::Place(box, {18, 1, 60, 20});
  EXPECT_EQ(box->pos(), QPoint(18, 1));
  EXPECT_GE(box->width(), box->sizeHint().width());
  EXPECT_GT(box->width(), 60);

  auto* small = new QCheckBox(QStringLiteral("A"), &window);
  small->setFont(font);
  // A frame larger than the caption needs is kept as given.
  FitText::Place(small, {10, 30, 300, 40});
  EXPECT_EQ(small->geometry(), QRect(10, 30, 300, 40));
}

TEST(FitTextTest, AWrappingLabelKeepsItsWidthAndTakesTheHeightOfItsLines) {
  QWidget window;
  QFont font = window.font();
  font.setPixelSize(18);
  auto* label = new QLabel(&window);
  label->setFont(font);
  label->setWordWrap(true);
  label->setText(
      QStringLiteral("a semantic name long enough to need more than two "
                     "lines in a label this narrow, with descenders: gjpqy"));
  // With word wrap on, the height comes from heightForWidth at the frame's width of 200, which is
  // more than 50 for this text.
  FitText::Place(label, {232, 171, 200, 50});
  EXPECT_EQ(label->geometry().topLeft(), QPoint(232, 171));
  EXPECT_EQ(label->width(), 200);
  EXPECT_GE(label->height(), label->heightForWidth(200));
  EXPECT_GT(label->height(), 50);
}

TEST(FitTextTest, PopupsAndFieldsGrowOnlyInHeightAndTwoLineLabelsHoldTwoLines) {
  QWidget window;
  QFont large = window.font();
  large.setPixelSize(18);
  auto* box =
      new QCheckBox(QStringLiteral("a caption much wider than its frame"), &window);
  box->setFont(large);
  // The caption does not fit in 40 pixels, yet only the height grows.
  FitText::Place(box, {232, 20, 40, 10}, FitText::Grow::HeightOnly);
  EXPECT_EQ(box->geometry().topLeft(), QPoint(232, 20));
  EXPECT_EQ(box->width(), 40);
  EXPECT_GE(box->height(), box->sizeHint().height());

  auto* label = new QLabel(QStringLiteral("one line"), &window);
  label->setFont(large);
  label->setGeometry(232, 171, 384, 30);
  // Reserves two line spacings even though the text has one line.
  FitText::PlaceLines(label, label->geometry(), 2);
  EXPECT_EQ(label->width(), 384);
  EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing());
  FitText::Fit(label);  // fits its one line already: stays
  EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing());
}

}  // namespace
