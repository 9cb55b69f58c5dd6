/*
 * Composes a glyph's information text from three blocks, all filled through the Lookups functions,
 * so any set of lookups can stand in for the databases. The IVS block appears only when the CID
 * has a sequence. The CMap block lists each code point of the cell with its name, width class and
 * character. The GSUB block lists each substitution into the CID. The IVS and CMap blocks end with
 * an empty line that separates them from the next block; the GSUB block does not, so no line feed
 * follows the text.
 */
#include "mainwindow/InfoText.h"

#include <QStringList>

#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/UnicodeName.h"
#include "shared/CodePoint.h"

namespace InfoText {

namespace {

const QString kRule = QStringLiteral("-------------------------------");
const QString kBullet = QStringLiteral("\u2022 ");

QStringList IvsBlock(const QString& sequence) {
  if (sequence.isEmpty()) return {};
  // value() answers an empty text for a missing field instead of failing, so a sequence without
  // "+" still yields both parts.
  const QStringList fields = sequence.split(QLatin1Char('+'));
  const QString base = CharacterOf(fields.value(0));
  const QString selector = CharacterOf(fields.value(1));
  return {QStringLiteral("Adobe-Japan1 IVD collection"), kRule, kBullet + sequence,
          QStringLiteral("  [") + base + selector + QLatin1Char(']'), QString()};
}

QStringList CMapBlock(const QString& cmapCell, const Lookups& lookups) {
  QStringList lines{QStringLiteral("CMap: UniJIS2004-H"), kRule};
  // An empty cell leaves only the heading, the rule and the blank separator.
  if (!cmapCell.isEmpty()) {
    for (const QString& p : cmapCell.split(QStringLiteral(", "))) {
      // The labels are 16 characters wide so that the values line up in the
      // panel's fixed-pitch font.
      lines << kBullet + QStringLiteral("U+") + p
            << QStringLiteral("  Unicode Name: ") + lookups.unicodeName(p)
            << QStringLiteral("  EAW:          ") + lookups.eastAsianWidth(p)
            << QStringLiteral("  Character:    [") + CharacterOf(p) + QLatin1Char(']');
    }
  }
  lines << QString();
  return lines;
}

QStringList GsubBlock(const QString& cid, const QString& gsubText, bool skipAalt) {
  QStringList lines{QStringLiteral("GSUB: JIS04"), kRule};
  // Without substitutions, the block is just its heading and rule, with no skipped-aalt note.
  if (gsubText.isEmpty()) return lines;
  // The note is written whenever skipping is on, even when no entry turns out to be aalt.
  if (skipAalt) lines << QStringLiteral("-- skipped aalt --");
  for (const QString& entry : gsubText.split(QStringLiteral(", "))) {
    if (skipAalt &&
        GsubFeatureTag(entry).compare(QLatin1String("aalt"), Qt::CaseInsensitive) == 0) {
      continue;
    }
    lines << GsubLine(entry, cid);
  }
  return lines;
}

// Only the first occurrence is removed.
QString RemoveFirst(QString text, QChar c) {
  const qsizetype at = text.indexOf(c);
  if (at >= 0) text.remove(at, 1);
  return text;
}

// The entry without its braces and closing parenthesis, split at "(".
QStringList EntryParts(const QString& entry) {
  // For example, "{1234(vert)}" becomes "1234(vert" and splits into "1234" and "vert".
  QString bare = RemoveFirst(entry, QLatin1Char('{'));
  bare = RemoveFirst(bare, QLatin1Char('}'));
  bare = RemoveFirst(bare, QLatin1Char(')'));
  return bare.split(QLatin1Char('('));
}

}  // namespace

// An entry without "(" gives a one-element list, so value(1) answers the empty tag.
QString GsubFeatureTag(const QString& entry) { return EntryParts(entry).value(1); }

QString GsubLine(const QString& entry, const QString& cid) {
  const QStringList parts = EntryParts(entry);
  QString source = parts.value(0);
  // A source of one to four characters is padded on the left to five, so "123" becomes "  123". An
  // empty source or a longer one is left as it is.
  if (source.size() >= 1 && source.size() <= 4) source = source.rightJustified(5);
  return source + QStringLiteral(" + ") + parts.value(1) + QStringLiteral("  \u2192  ") +
         cid;
}

QString CharacterOf(const QString& codePoint) {
  const QString character = CodePoint::Decode(codePoint);
  if (character == QString(QChar(0))) return {};  // never show a NUL
  return character;
}

Lookups DatabaseLookups() {
  // The plain functions are wrapped into the std::function members in the order ivsSequence, gsub,
  // unicodeName, eastAsianWidth.
  return {&IVS::Find, &GSUB::FindGUBWithCID, &UnicodeName::Find, &EAW::Find};
}

QString Compose(const QString& cid, const QString& cmapCell, bool skipAalt,
                const Lookups& lookups) {
  QStringList lines = IvsBlock(lookups.ivsSequence(cid));
  lines << CMapBlock(cmapCell, lookups);
  lines << GsubBlock(cid, lookups.gsub(cid), skipAalt);
  return lines.join(QLatin1Char('\n'));
}

QString SemanticLabel(const QString& semanticName, const QString& vrt2Cid) {
  const QString semantic = QStringLiteral("Semantic: ") + semanticName;
  // Without a vrt2 reference, the leading line feed still makes the label two lines, with the name
  // on the lower one.
  if (vrt2Cid.isEmpty()) return QLatin1Char('\n') + semantic;
  return semantic + QStringLiteral("\n(CID+") + vrt2Cid + QLatin1Char(')');
}

}  // namespace InfoText
