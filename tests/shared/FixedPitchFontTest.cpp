#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/FontLookup.h"
#include "shared/TextArea.h"

namespace {

// The information text and the List Tool's list set kanji and kana in columns
// with Latin text: in the fixed-pitch font a full-width character is exactly
// two half-width ones wide, whatever the user's language.
TEST(FixedPitchFontTest, JapaneseAndLatinLineUpInColumns) {
  if (FontLookup::JapaneseMonospaceFamily().isEmpty()) {
    GTEST_SKIP() << "no monospace font covering Japanese is installed (fonts-noto-cjk)";
  }
  TextArea area;
  area.SetFixedPitchFont(13);
  const QFontMetricsF metrics(area.font());
  const struct {
    const char* japanese;
    const char* latin;
  } cases[] = {
      {"字", "Mi"},
      {"あ漢ア", "W.il:x"},
      {"\u3000々", "0 1g"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(metrics.horizontalAdvance(QString::fromUtf8(c.japanese)),
                metrics.horizontalAdvance(QString::fromLatin1(c.latin)), 0.01)
        << c.japanese;
  }
}

}  // namespace
