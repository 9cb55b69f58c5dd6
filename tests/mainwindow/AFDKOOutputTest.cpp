#include <gtest/gtest.h>

#include <QFile>

#include "mainwindow/AFDKOOutput.h"

using AFDKOOutput::Direction;

namespace {

// Real output of tx and spot on a 16-glyph CID-keyed font (glyphs 0-12 hold
// CIDs 0-12, glyphs 13-15 CIDs 1000-1002), whose VORG table lists three
// glyphs, one of them with a negative origin.
QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(VARENTIS_TEST_DATA_DIR "/afdko/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

}  // namespace

TEST(AFDKOOutputTest, ReadsRealToolOutput) {
  EXPECT_EQ(AFDKOOutput::ParseCIDList(Fixture("tx-4.txt")),
            (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000, 1001, 1002}));
  // 14 long metrics, then two side bearings that take the last long advance.
  EXPECT_EQ(AFDKOOutput::ParseAdvances(Fixture("spot-hmtx.txt"), Direction::Horizontal),
            (QList<qint64>{1000, 256, 308, 376, 574, 550, 923, 779, 196, 364, 364, 478,
                           580, 1000, 1000, 1000}));
  // One long metric and fifteen side bearings.
  EXPECT_EQ(AFDKOOutput::ParseAdvances(Fixture("spot-vmtx.txt"), Direction::Vertical),
            QList<qint64>(16, 1000));
  EXPECT_EQ(AFDKOOutput::ParseUnitsPerEm(Fixture("spot-head.txt")), 1000);
  const QHash<qint64, qint64> origins{{1, 900}, {3, -50}, {1000, 1000}};
  EXPECT_EQ(AFDKOOutput::ParseVerticalOrigins(Fixture("spot-VORG.txt")), origins);
}

TEST(AFDKOOutputTest, MetricsWithoutSideBearingListHaveNoTail) {
  // A font with a long metric for every glyph: spot prints no side-bearing list.
  EXPECT_EQ(AFDKOOutput::ParseAdvances(Fixture("spot-hmtx-all-long.txt"),
                                       Direction::Horizontal),
            (QList<qint64>{1000, 256, 308, 376, 574, 550, 923, 779}));
}

TEST(AFDKOOutputTest, CIDListLines) {
  const struct {
    const char* output;
    QList<qint64> cids;
  } cases[] = {
      // The heading never gives an element, even with digits after "{".
      {"glyph[0] {7,0,1}\nglyph[0] {0,0,1}\nglyph[1] {12,0,1}", {0, 12}},
      // A line without digits after "{" still takes its glyph index.
      {"head\n{a}\nx {5}\n\n{9", {0, 5, 0, 9}},
      {"  \n## only a heading\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AFDKOOutput::ParseCIDList(c.output), c.cids) << c.output;
  }
}

TEST(AFDKOOutputTest, AdvanceLists) {
  const struct {
    const char* output;
    Direction direction;
    QList<qint64> advances;
  } cases[] = {
      // N long metrics and M side bearings give N + M, the last M equal to
      // element N - 1.
      {"### [hmtx]\n--- hMetrics[index]={advanceWidth,lsb}\n[0]={10,1} [1]={20,2} "
       "[2]={30,3}\n"
       "--- leftSideBearing[index]=value\n[0]=5 [1]=6",
       Direction::Horizontal,
       {10, 20, 30, 30, 30}},
      // An entry without digits after "{" keeps its place and reads 0.
      {"### [hmtx]\n--- hMetrics[index]={advanceWidth,lsb}\n[0]={10,1} [1]={x} "
       "[2]={30,3}",
       Direction::Horizontal,
       {10, 0, 30}},
      // A side-bearing header with nothing after it adds nothing.
      {"### [vmtx]\n--- vMetrics[index]={advanceHeight,tsb}\n[0]={1000,0}\n"
       "--- topSideBearing[index]=value\n",
       Direction::Vertical,
       {1000}},
      // The other direction's headers are not the separators.
      {"### [vmtx]\n--- vMetrics[index]={advanceHeight,tsb}\n[0]={900,0} [1]={800,0}\n"
       "--- topSideBearing[index]=value\n[0]=1",
       Direction::Vertical,
       {900, 800, 800}},
      // No long metric: nothing to repeat.
      {"### [hmtx]\n--- hMetrics[index]={advanceWidth,lsb}\n"
       "--- leftSideBearing[index]=value\n[0]=5",
       Direction::Horizontal,
       {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AFDKOOutput::ParseAdvances(c.output, c.direction), c.advances) << c.output;
  }
}

TEST(AFDKOOutputTest, UnitsPerEm) {
  EXPECT_EQ(AFDKOOutput::ParseUnitsPerEm("flags =0003\nunitsPerEm   =   1000\nx=5"),
            1000);
  EXPECT_EQ(AFDKOOutput::ParseUnitsPerEm("unitsPerEm\t=2048"), 0);  // a tab stays
  EXPECT_EQ(AFDKOOutput::ParseUnitsPerEm("no such line"), 0);
}

TEST(AFDKOOutputTest, VerticalOrigins) {
  const QByteArray output =
      "\\5 @5 = 880 \n"   // the first line may begin with the backslash too
      "  \\6 @6 = 700\n"  // blanks before the backslash: not an entry
      "\\7 @7 = 100\n"
      "\\7 @7 = 120\n"  // the later line for the same glyph wins
      "\\8 @8 = -50\n"  // below the baseline
      "x \\9 @9 = 10\n";
  const QHash<qint64, qint64> origins{{5, 880}, {7, 120}, {8, -50}};
  EXPECT_EQ(AFDKOOutput::ParseVerticalOrigins(output), origins);
}
