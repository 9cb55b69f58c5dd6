#include <gtest/gtest.h>

#include <QHash>

#include "mainwindow/CIDSearch.h"
#include "shared/StringEx.h"

namespace {

// A small relation fixture: the cidfind text of each CID; "named by" is worked
// out from it in the order of the rows, as the GSUB table answers it.
struct Relations {
  QList<QPair<QString, QString>> rows;  // cid, cidfind, in table order

  CIDSearch::RelationSources Sources() const {
    return {[this](const QString& cid) {
              for (const auto& r : rows) {
                if (r.first == cid) return r.second;
              }
              return QString();
            },
            [this](const QString& cid) {
              QStringList named;
              const QString needle = QLatin1Char(':') + cid + QLatin1Char(':');
              for (const auto& r : rows) {
                if (r.second.contains(needle)) named << r.first;
              }
              return named;
            }};
  }
};

QStringList Walk(const Relations& rel, const char* cid) {
  return CIDSearch::RelationWalk(QString::fromLatin1(cid), rel.Sources());
}

TEST(CIDSearchTest, NormalisationTable) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1125", "1125"},
      {"  1125 ", "1125"},
      {"\xEF\xBC\x91\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x95", "1125"},  // full-width digits
      {"1 1\t2 5", "1125"},  // inner spaces and a tab
      {"\xE3\x80\x80"
       "1125\xE3\x80\x80",
       "1125"},  // ideographic spaces around
      {"\xEF\xBC\xA3\xEF\xBC\xA9\xEF\xBC\xA4\xEF\xBC\x8B"
       "1",
       "CID+1"},
      {"\xEF\xBD\x81"
       "b",
       "ab"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CIDSearch::NormaliseSearchText(QString::fromUtf8(c.in)),
              QString::fromUtf8(c.out))
        << c.in;
  }
}

TEST(CIDSearchTest, OnlyAsciiDigitRunsAreCIDs) {
  EXPECT_TRUE(StringEx::IsDecimal(QStringLiteral("0")));
  EXPECT_TRUE(StringEx::IsDecimal(QStringLiteral("01125")));
  for (const char* bad : {"", "CID+1125", "12a", "-1", "+1", "1.5", "12\nab", "12\n"}) {
    EXPECT_FALSE(StringEx::IsDecimal(QString::fromLatin1(bad))) << bad;
  }
}

TEST(CIDSearchTest, CidfindPieces) {
  EXPECT_EQ(CIDSearch::CidfindPieces(QStringLiteral(":1:22:333:")),
            QStringList({"1", "22", "333"}));
  EXPECT_EQ(CIDSearch::CidfindPieces(QStringLiteral(":7:")), QStringList({"7"}));
  EXPECT_EQ(CIDSearch::CidfindPieces(QStringLiteral(":1::2:")),
            QStringList({"1", "", "2"}));
  EXPECT_EQ(CIDSearch::CidfindPieces(QString()), QStringList());
}

TEST(CIDSearchTest, CIDWithoutRelationsIsAlone) {
  Relations rel;
  rel.rows = {{"1", ""}, {"2", ":3:"}};
  EXPECT_EQ(Walk(rel, "1"), QStringList({"1"}));
}

TEST(CIDSearchTest, ForwardThenReverseEachTakenOnce) {
  Relations rel;
  rel.rows = {
      {"10", ":10:20:30:"},  // names itself and its forward relations
      {"40", ":10:"},        // first level
      {"20", ":10:"},        // first level, already a forward relation
      {"50", ":40:"},        // second level through 40
      {"60", ":50:"},        // third level: never listed
      {"70", ":10:40:"},     // first level and second level through 40
  };
  EXPECT_EQ(Walk(rel, "10"), QStringList({"10", "20", "30", "40", "50", "70"}));
}

TEST(CIDSearchTest, FirstLevelTakenAtSecondLevelSkipsItsOwnLevel) {
  Relations rel;
  rel.rows = {
      {"2", ":1:"},    // first level A
      {"3", ":1:2:"},  // first level B, also named-by of A: taken at A's level
      {"4", ":3:"},    // names only B: not listed
      {"5", ":2:"},    // names A: listed at A's level
  };
  EXPECT_EQ(Walk(rel, "1"), QStringList({"1", "2", "3", "5"}));
}

TEST(CIDSearchTest, CyclesEndAndReverseOrderIsTableOrder) {
  Relations rel;
  rel.rows = {{"9", ":1:"}, {"1", ":9:"}, {"5", ":1:"}, {"3", ":1:"}};
  EXPECT_EQ(Walk(rel, "1"), QStringList({"1", "9", "5", "3"}));
}

TEST(CIDSearchTest, EmptyPieceIsTakenOnce) {
  Relations rel;
  rel.rows = {{"1", ":2::3:"}};
  EXPECT_EQ(Walk(rel, "1"), QStringList({"1", "2", "", "3"}));
}

}  // namespace
