#include <gtest/gtest.h>

#include <QLocale>
#include <QTextDocument>

#include "platform/SystemVersion.h"
#include "shared/ArrayEx.h"
#include "shared/CodePoint.h"
#include "shared/General.h"
#include "shared/StringEx.h"

namespace {

TEST(CodePointTest, EncordeWritesTheFirstCharactersCodePoint) {
  const struct {
    QString text;
    const char* expected;
  } cases[] = {
      {"A", "0041"},
      {"ABC", "0041"},  // only the first character counts
      {QString::fromUtf8("一"), "4E00"},
      {QString::fromUtf8("𠮟x"), "20B9F"},
      {QString::fromUcs4(U"\U000FFFFD"), "FFFFD"},
      {QString::fromUcs4(U"\U0010FFFD"), "10FFFD"},  // all digits, not "FFFD"
      {QString(QChar(0)), "0000"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoint::Encode(c.text), QLatin1String(c.expected)) << c.expected;
  }
}

TEST(CodePointTest, DecodeAnswersOnlyUnicodeScalarValues) {
  const struct {
    const char* text;
    QString expected;
  } cases[] = {
      {"4E00", QString::fromUtf8("一")},
      {"0041", "A"},
      {"41", "A"},
      {"4e00", QString::fromUtf8("一")},
      {"20B9F", QString::fromUtf8("𠮟")},
      {"10FFFD", QString::fromUcs4(U"\U0010FFFD")},
      {"0000", QString(QChar(0))},
      {"FEFF", QString(QChar(0xFEFF))},  // a character, not a byte-order mark
      {"", ""},                          // empty: no character, not U+0000
      {"XYZ", ""},                       // not hexadecimal
      {"4E0G", ""},
      {"+41", ""},
      {" 41", ""},
      {"0x41", ""},
      {"D800", ""},  // surrogate
      {"DFFF", ""},
      {"110000", ""},    // above the last code point
      {"0010FFFD", ""},  // more digits than any code point needs
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoint::Decode(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
}

TEST(CodePointTest, DecodeReversesEncodeForEveryScalarValue) {
  int failures = 0;
  for (char32_t u = 0; u <= 0x10FFFF; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    const QChar units[] = {QChar(QChar::highSurrogate(u)), QChar(QChar::lowSurrogate(u))};
    const QString character =
        QChar::requiresSurrogates(u) ? QString(units, 2) : QString(QChar(char16_t(u)));
    const QString code = CodePoint::Encode(character);
    if (CodePoint::Decode(code) != character && ++failures <= 5)
      ADD_FAILURE() << code.toStdString();
  }
  EXPECT_EQ(failures, 0);
}

TEST(StringExTest, ToHanFoldsExactlyTheSixtyThreeForms) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"ＣＩＤ＋１２３", "CID+123"},
      {"漢字ａ１", "漢字a1"},
      {"０１２３４５６７８９", "0123456789"},
      {"ａｂｃｘｙｚＡＢＣＸＹＺ", "abcxyzABCXYZ"},
      {"Ａ　Ｂ", "A　B"},                    // ideographic space stays
      {"－，．！＠ｶﾀｶﾅ", "－，．！＠ｶﾀｶﾅ"},  // punctuation, half-width kana stay
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringEx::ToHan(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
        << c.text;
  }
  int folded = 0;
  for (char16_t u = 0xFF00; u <= 0xFFEF; ++u) {
    if (StringEx::ToHan(QString(QChar(u))) != QString(QChar(u))) ++folded;
  }
  EXPECT_EQ(folded, 63);
}

// Menu entries made from the user's text keep its start and its end; a cut
// never splits a character from its variation selector or a surrogate pair.
TEST(StringExTest, ElideMiddleKeepsBothEndsAndWholeCharacters) {
  const QString digits300 = QString::fromLatin1("1234567890").repeated(30);
  const QString ivs = QString::fromUtf8("\U00020B9F\U000E0100");  // 𠮟 + VS17
  const struct {
    QString text;
    int max;
    QString expected;
  } cases[] = {
      {"", 60, ""},
      {"Unsearched 2", 60, "Unsearched 2"},
      {digits300.left(60), 60, digits300.left(60)},
      {digits300.left(61), 60,
       digits300.left(30) + QChar(0x2026) + digits300.mid(32, 29)},
      {digits300, 60, digits300.left(30) + QChar(0x2026) + digits300.right(29)},
      {"abcdefg", 4, QString("ab") + QChar(0x2026) + "g"},
      {ivs.repeated(70), 60, ivs.repeated(30) + QChar(0x2026) + ivs.repeated(29)},
      {ivs.repeated(60), 60, ivs.repeated(60)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringEx::ElideMiddle(c.text, c.max), c.expected) << c.text.toStdString();
  }
}

// The text a tooltip shows: Qt draws one that looks like HTML as rich text.
QString ShownToolTip(const QString& tip) {
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

TEST(StringExTest, PlainToolTipsShowTheTextAsTyped) {
  for (const QString& text :
       {QString("<b>bold</b>"), QString("<p>x</p> & <br>"), QString("a < b & c > d"),
        QString("&amp; stays &amp;"), QString("<i>two\nlines</i>"),
        QString::fromLatin1("1234567890").repeated(30), QString()}) {
    EXPECT_EQ(ShownToolTip(StringEx::PlainToolTip(text)), text) << text.toStdString();
  }
  // Text without markup stays a plain tooltip, unchanged.
  EXPECT_EQ(StringEx::PlainToolTip("R&D 12 < 13"), "R&D 12 < 13");
}

TEST(StringExTest, IsDecimalTakesOnlyAsciiDigits) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"0", true},  {"23059", true}, {"", false},     {"12a", false},
      {"_", false}, {"%", false},    {"１２", false}, {" 12", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringEx::IsDecimal(QString::fromUtf8(c.text)), c.expected) << c.text;
  }
}

TEST(ArrayExTest, FinderCompareTable) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"9", "10", -1},
      {"CID2", "CID10", -1},
      {"CID10", "CID2", 1},
      {"abc", "ABC", 0},  // case does not count
      {"Apple", "banana", -1},
      {"a", "ab", -1},
      {"", "a", -1},
      {"", "", 0},
      {"007", "7", 0},     // leading zeros do not count
      {"x2y", "x2z", -1},  // after equal runs the rest decides
      {"123456789012345678901234567890", "123456789012345678901234567891", -1},
      {"99999999999999999999999999999", "100000000000000000000000000000", -1},
      {"a1", "ab", -1},   // digits before letters
      {"１０", "９", 1},  // full-width digits count by value too
      {"漢字2", "漢字10", -1},
  };
  for (const auto& c : cases) {
    const QString a = QString::fromUtf8(c.a);
    const QString b = QString::fromUtf8(c.b);
    EXPECT_EQ(ArrayEx::FinderCompare(a, b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(ArrayEx::FinderCompare(b, a), -c.expected) << c.b << " vs " << c.a;
    EXPECT_EQ(ArrayEx::AscendingString(a, b), c.expected);
  }
}

TEST(ArrayExTest, AscendingSortsInPlaceTheSameInEveryLocale) {
  const QLocale previous;
  for (const char* locale : {"C", "tr_TR", "ja_JP", "sv_SE"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    QStringList texts{"10", "9", "1", "CID10", "cid2", "Item", "item", "İ", "i"};
    ArrayEx::Ascending(texts);
    EXPECT_EQ(texts,
              QStringList({"1", "9", "10", "cid2", "CID10", "i", "Item", "item", "İ"}))
        << locale;
  }
  QLocale::setDefault(previous);
  QStringList one{"x"};
  ArrayEx::Ascending(one);
  EXPECT_EQ(one, QStringList{"x"});
  QStringList none;
  ArrayEx::Ascending(none);
  EXPECT_TRUE(none.isEmpty());
}

TEST(SystemVersionTest, VersionTextBecomesTwoDigitsPerPart) {
  const struct {
    const char* text;
    qint64 expected;
  } cases[] = {
      {"10.15.7", 101507},
      {"10.9.5", 100905},
      {"11.2", 110200},
      {"14", 140000},
      {"13.6.1.1", 130601},             // a fourth part is dropped
      {"14.1\n", 140100},               // line end after the version
      {"  12.4 (bookworm) x", 120400},  // only the first word counts
      {"12", 120000},
      {"3.100.2", 310002},  // 100 or more keeps all its digits
      {"7beta.1", 70100},   // a part counts by its leading digits
      {"unknown", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemVersion::FromText(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
  EXPECT_EQ(General::GetSystemVersionInt(), SystemVersion::Current());
}

}  // namespace
