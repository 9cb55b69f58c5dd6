/*
 * Checks InfoText, which builds the info panel's plain text from a CID, a comma-separated list of
 * Unicode code points and a skip-aalt flag. It asks four lookups for the IVS sequence, the GSUB
 * entries, the Unicode name and the East Asian Width. The text is made of sections, each a
 * heading, a rule and its lines, with an empty line between sections. The IVS section appears only
 * when the IVS lookup answers. GsubLine, CharacterOf and SemanticLabel are also tested directly
 * for their alignment and for rejecting bad input.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "mainwindow/InfoText.h"

namespace {

// A small fixture of lookup answers; anything not listed answers "".
struct FixtureLookups {
  QHash<QString, QString> ivs, gsub, names, eaw;

  // Each lambda captures this, so the returned Lookups work only while the fixture lives. A
  // missing key gives QHash's default, an empty string.
  InfoText::Lookups Get() const {
    return {[this](const QString& k) { return ivs.value(k); },
            [this](const QString& k) { return gsub.value(k); },
            [this](const QString& k) { return names.value(k); },
            [this](const QString& k) { return eaw.value(k); }};
  }
};

// The rule printed under every heading.
const QString kRule = QStringLiteral("-------------------------------");

// Joins with newlines and adds no trailing one, matching texts that end on their last line.
QString Lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

TEST(InfoTextTest, FullTextWithIvsTwoCodePointsAndGsub) {
  FixtureLookups f;
  f.ivs[QStringLiteral("13706")] = QStringLiteral("5F0C+E0101");
  f.names[QStringLiteral("5F0C")] = QStringLiteral("CJK UNIFIED IDEOGRAPH-5F0C");
  f.eaw[QStringLiteral("5F0C")] = QStringLiteral("W");
  f.names[QStringLiteral("2F12")] = QStringLiteral("KANGXI RADICAL POWER");
  // GSUB entries come as comma-separated {source(tag)} pairs, and each becomes a line ending in
  // the CID they lead to.
  f.gsub[QStringLiteral("13706")] = QStringLiteral("{1125(jp90)}, {12345(aalt)}");
  const QString text = InfoText::Compose(QStringLiteral("13706"),
                                         QStringLiteral("5F0C, 2F12"), false, f.Get());
  // The IVS bracket line joins both code points into one string. 2F12 has no EAW answer, so it
  // keeps its padded label with nothing after it.
  EXPECT_EQ(text, Lines({
                      QStringLiteral("Adobe-Japan1 IVD collection"),
                      kRule,
                      QStringLiteral("\u2022 5F0C+E0101"),
                      QStringLiteral("  [\u5F0C\U000E0101]"),
                      QString(),
                      QStringLiteral("CMap: UniJIS2004-H"),
                      kRule,
                      QStringLiteral("\u2022 U+5F0C"),
                      QStringLiteral("  Unicode Name: CJK UNIFIED IDEOGRAPH-5F0C"),
                      QStringLiteral("  EAW:          W"),
                      QStringLiteral("  Character:    [\u5F0C]"),
                      QStringLiteral("\u2022 U+2F12"),
                      QStringLiteral("  Unicode Name: KANGXI RADICAL POWER"),
                      QStringLiteral("  EAW:          "),
                      QStringLiteral("  Character:    [\u2F12]"),
                      QString(),
                      QStringLiteral("GSUB: JIS04"),
                      kRule,
                      QStringLiteral(" 1125 + jp90  \u2192  13706"),
                      QStringLiteral("12345 + aalt  \u2192  13706"),
                  }));
}

TEST(InfoTextTest, NoIvsEmptyCMapNoGsubEndsWithTheRule) {
  FixtureLookups f;
  // With no GSUB answer the skip flag changes nothing: the text ends with the GSUB rule and no
  // skipped line.
  for (const bool skip : {false, true}) {
    EXPECT_EQ(InfoText::Compose(QStringLiteral("1"), QString(), skip, f.Get()),
              Lines({QStringLiteral("CMap: UniJIS2004-H"), kRule, QString(),
                     QStringLiteral("GSUB: JIS04"), kRule}));
  }
}

TEST(InfoTextTest, SkipAaltTable) {
  struct Case {
    const char* gsub;
    QStringList gsubLines;
  };
  // The skipped line appears whenever skipping is on and there are entries, even when none is
  // aalt. Entries tagged aalt are dropped regardless of letter case.
  const Case cases[] = {
      {"{7(vert)}, {65(hwid)}",
       {QStringLiteral("-- skipped aalt --"), QStringLiteral("    7 + vert  \u2192  9"),
        QStringLiteral("   65 + hwid  \u2192  9")}},
      {"{7(aalt)}, {65(AALT)}", {QStringLiteral("-- skipped aalt --")}},
      {"{7(aalt)}, {20000(vert)}",
       {QStringLiteral("-- skipped aalt --"), QStringLiteral("20000 + vert  \u2192  9")}},
  };
  for (const auto& c : cases) {
    FixtureLookups f;
    f.gsub[QStringLiteral("9")] = QString::fromLatin1(c.gsub);
    QStringList expected{QStringLiteral("CMap: UniJIS2004-H"), kRule, QString(),
                         QStringLiteral("GSUB: JIS04"), kRule};
    expected << c.gsubLines;
    EXPECT_EQ(InfoText::Compose(QStringLiteral("9"), QString(), true, f.Get()),
              Lines(expected))
        << c.gsub;
  }
}

TEST(InfoTextTest, GsubLineAlignsSourcesOfOneToFiveCharacters) {
  const struct {
    const char* entry;
    const char* line;
  } cases[] = {
      {"{1(vert)}", "    1 + vert  \u2192  42"},
      {"{12(vert)}", "   12 + vert  \u2192  42"},
      {"{123(vert)}", "  123 + vert  \u2192  42"},
      {"{1234(vert)}", " 1234 + vert  \u2192  42"},
      {"{12345(vert)}", "12345 + vert  \u2192  42"},
      {"{123456(vert)}", "123456 + vert  \u2192  42"},
      // Without "(" the tag is empty rather than a failure.
      {"{123}", "  123 +   \u2192  42"},
      {"", " +   \u2192  42"},
  };
  // Sources are right-aligned to five characters, and longer ones run over without being cut. The
  // tag follows after " + ", then come two spaces, the arrow and the target. Without "(" the whole
  // inner text is the source and the tag is empty. An empty entry gets no padding at all.
  for (const auto& c : cases) {
    EXPECT_EQ(InfoText::GsubLine(QString::fromUtf8(c.entry), QStringLiteral("42")),
              QString::fromUtf8(c.line))
        << c.entry;
  }
}

TEST(InfoTextTest, IvsHalfThatIsNoCodePointGivesNoCharacter) {
  FixtureLookups f;
  f.ivs[QStringLiteral("5")] = QStringLiteral("4E00+ZZ");
  const QString text = InfoText::Compose(QStringLiteral("5"), QString(), false, f.Get());
  EXPECT_TRUE(text.startsWith(
      Lines({QStringLiteral("Adobe-Japan1 IVD collection"), kRule,
             QStringLiteral("\u2022 4E00+ZZ"), QStringLiteral("  [\u4E00]")})));
  // Only the valid half, 4E00, reaches the bracket, and the invalid half never turns into a NUL
  // character.
  EXPECT_FALSE(text.contains(QChar(0)));
  // CharacterOf answers an empty string for empty, zero, non-hex, signed, surrogate, above-10FFFF
  // or seven-digit input.
  for (const char* bad : {"", "0", "G1", "+41", "D800", "110000", "1234567"}) {
    EXPECT_EQ(InfoText::CharacterOf(QString::fromLatin1(bad)), QString()) << bad;
  }
  // A supplementary code point comes back as its surrogate pair.
  EXPECT_EQ(InfoText::CharacterOf(QStringLiteral("20B9F")), QStringLiteral("\U00020B9F"));
}

TEST(InfoTextTest, SemanticLabelAlwaysHasTwoLines) {
  // With a CID the name leads and the CID follows in brackets. Without one, an empty first line
  // keeps the label two lines tall.
  EXPECT_EQ(InfoText::SemanticLabel(QStringLiteral("ka"), QStringLiteral("8270")),
            QStringLiteral("Semantic: ka\n(CID+8270)"));
  EXPECT_EQ(InfoText::SemanticLabel(QStringLiteral("ka"), QString()),
            QStringLiteral("\nSemantic: ka"));
  EXPECT_EQ(InfoText::SemanticLabel(QString(), QString()),
            QStringLiteral("\nSemantic: "));
}

}  // namespace
