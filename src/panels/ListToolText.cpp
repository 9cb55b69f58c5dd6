/*
 * Holds the List Tool's text work, with no window involved. ForEachLine is the one line splitter;
 * the generators, the sorts, duplicate removal and the search keys all read lines through it. The
 * generators split a text into items, turn each item into a Piece (kept as it is, or a number
 * range cut at a limit), then expand all pieces in one pass once their line count is within
 * kMaxGeneratedLines. The sorts and duplicate removal work on trimmed, non-blank lines and join
 * them with line feeds. LookupKey and SearchKeys give the search its keys, and ToolsMenu and
 * ToolsMenuCorner give the panel its menu and where that menu opens.
 */
#include "panels/ListToolText.h"

#include <QSet>
#include <QStringView>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "shared/ArrayEx.h"
#include "shared/CodePoint.h"
#include "shared/Localization.h"
#include "shared/Localized.h"
#include "shared/Regex.h"

namespace ListToolText {
namespace {

// LeadingNumber returns this when a number overflows; every range then cuts it at kLastCid or
// kLastCodePoint.
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max();

// Calls onLine with every line of text; CR LF, CR and LF each end a line.
template <typename OnLine>
void ForEachLine(QStringView text, OnLine onLine) {
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\n' && c != u'\r') continue;
    onLine(text.sliced(start, i - start));
    // A CR directly followed by LF ends a single line, so "a\r\nb" gives "a" and "b" rather than
    // an empty line between them.
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // The text after the last line end is always passed, so "a\n" gives "a" and then an empty line,
  // and an empty text gives one empty line.
  onLine(text.sliced(start));
}

QString ReplaceLineEnds(const QString& text, QChar with) {
  QString result;
  result.reserve(text.size());
  bool first = true;
  // Lines are joined back with the given character, so "1\r\n2\r3" with ',' becomes "1,2,3".
  ForEachLine(text, [&](QStringView line) {
    if (!first) result += with;
    first = false;
    result += line;
  });
  return result;
}

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// The number written at the start of part in base 10 or 16; 0 when the part
// does not start with a digit. A number too large for 64 bits reads as the
// largest value, which every range cuts at its limit anyway.
qint64 LeadingNumber(QStringView part, int base) {
  qint64 value = 0;
  for (const QChar c : part) {
    const int digit = DigitValue(c);
    if (digit < 0 || digit >= base) break;
    // Checked before multiplying, so value * base + digit never overflows; in base 16 any digit
    // beyond the sixteenth saturates.
    if (value > (kSaturated - digit) / base) return kSaturated;
    value = value * base + digit;
  }
  return value;
}

// Digits are collected lowest first and then written in reverse; 24 places hold the 19 decimal
// digits of the largest qint64. For example, 0x41 in base 16 with minDigits 4 gives "0041", and
// 0x10FFFF gives "10FFFF".
void AppendNumber(QString& out, qint64 value, int base, int minDigits) {
  char16_t digits[24];
  int count = 0;
  do {
    const int digit = static_cast<int>(value % base);
    digits[count++] = static_cast<char16_t>(digit < 10 ? '0' + digit : 'A' + digit - 10);
    value /= base;
  } while (value > 0);
  while (count < minDigits) digits[count++] = u'0';
  while (count > 0) out += QChar(digits[--count]);
}

// One output piece of a generator: an item passed on as it is, or a range.
struct Piece {
  QString item;
  qint64 first = 0;
  // With last below first a default Piece is an empty range, but LineCount only reads them when
  // isRange is set.
  qint64 last = -1;
  bool isRange = false;
  qint64 LineCount() const { return isRange ? last - first + 1 : 1; }
};

// A range of parts read in base and cut at limit; nothing when it is empty.
std::optional<Piece> Range(QStringView from, QStringView to, int base, qint64 limit) {
  Piece piece;
  piece.isRange = true;
  piece.first = LeadingNumber(from, base);
  // Only the end is cut at limit. For example, "5-70000" in base 10 gives 5 to 65535, while "10-5"
  // gives nothing.
  piece.last = std::min(LeadingNumber(to, base), limit);
  if (piece.last < piece.first) return std::nullopt;
  return piece;
}

Result Generate(const QList<Piece>& pieces, int base, int minDigits) {
  qint64 lines = 0;
  // Lines are counted before any text is built, so a refused text costs no memory. Each range adds
  // at most 0x110000 lines, so the running sum cannot overflow before the check stops it.
  for (const Piece& piece : pieces) {
    lines += piece.LineCount();
    if (lines > kMaxGeneratedLines) return {QString(), kToo_many_lines()};
  }
  QString out;
  out.reserve(lines * 6);
  bool first = true;
  for (const Piece& piece : pieces) {
    if (!piece.isRange) {
      if (!first) out += u'\n';
      first = false;
      out += piece.item;
      continue;
    }
    // The loop stops at last, which is at most the limit, so value never passes the largest
    // qint64.
    for (qint64 value = piece.first; value <= piece.last; ++value) {
      if (!first) out += u'\n';
      first = false;
      AppendNumber(out, value, base, minDigits);
    }
  }
  return {out, QString()};
}

QString JoinLines(const QStringList& lines) { return lines.join(u'\n'); }

}  // namespace

QString kToo_many_lines(const QString& lang) {
  return Localization::Lookup(
      "ListToolText.kToo_many_lines",
      "The ranges would give more than 1,000,000 lines. Use smaller ranges.", lang);
}

QStringList GeneratorItems(const QString& text) {
  // The order matters. Line ends become commas first, then dashes take in the blanks around them,
  // and only then do the remaining blanks become commas. That keeps "1 – 3" as the single item
  // "1-3"; for example, "1 – 3、7\n9" gives "1-3", "7" and "9".
  QString prepared = ReplaceLineEnds(text.trimmed(), u',');
  prepared =
      Regex::ReplaceAll(prepared, QStringLiteral(" *[–—〜～] *"), QStringLiteral("-"));
  prepared.replace(u' ', u',');
  prepared.replace(u'、', u',');
  prepared = Regex::ReplaceAll(prepared, QStringLiteral(",+"), QStringLiteral(","));
  return prepared.split(u',');
}

Result GenerateSerialNumberCID(const QString& text) {
  QList<Piece> pieces;
  for (const QString& item : GeneratorItems(text)) {
    if (!item.contains(u'-')) {
      pieces.append({item});
      continue;
    }
    // The first and the last part make the range; parts between are ignored.
    const QStringView view(item);
    // A side without leading digits reads as 0, so "-5" gives 0 to 5 and "1-5-9" gives 1 to 9.
    const auto range = Range(view.left(item.indexOf(u'-')),
                             view.sliced(item.lastIndexOf(u'-') + 1), 10, kLastCid);
    if (range) pieces.append(*range);
  }
  return Generate(pieces, 10, 1);
}

Result GenerateSerialNumberCodePoint(const QString& text) {
  QList<Piece> pieces;
  for (const QString& item : GeneratorItems(text)) {
    const qsizetype hyphen = item.indexOf(u'-');
    if (hyphen < 0) {
      pieces.append({item});
      continue;
    }
    // "1-2-3" is dropped altogether rather than cut down to its outer parts as in the CID
    // generator.
    if (item.indexOf(u'-', hyphen + 1) >= 0) continue;  // more than two parts
    const QStringView view(item);
    const auto range =
        Range(view.left(hyphen), view.sliced(hyphen + 1), 16, kLastCodePoint);
    if (range) pieces.append(*range);
  }
  return Generate(pieces, 16, 4);
}

QString FormatCodePoint(qint64 value) {
  QString out;
  AppendNumber(out, value, 16, 4);
  return out;
}

QStringList CleanLines(const QString& text, bool removeUPlus) {
  QStringList lines;
  ForEachLine(text.trimmed(), [&](QStringView line) {
    // "U+" is removed before trimming, so " U+ 3042" ends as "3042".
    QString cleaned =
        removeUPlus ? line.toString().remove(QStringLiteral("U+"), Qt::CaseInsensitive)
                    : line.toString();
    cleaned = std::move(cleaned).trimmed();
    if (!cleaned.isEmpty()) lines.append(std::move(cleaned));
  });
  return lines;
}

QString SortCID(const QString& text) {
  QStringList lines = CleanLines(text);
  ArrayEx::Ascending(lines);
  return JoinLines(lines);
}

QString SortCodePoint(const QString& text) {
  const QStringList lines = CleanLines(text, true);
  std::vector<std::pair<qint64, qsizetype>> keys;
  keys.reserve(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Each key is paired with its line's index, and only the key is compared. For example, "4E01",
    // "3042" and "zz" sort as "zz" (key 0), "3042", "4E01".
    keys.emplace_back(LeadingNumber(lines[i], 16), i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const auto& key : keys) sorted.append(lines[key.second]);
  return JoinLines(sorted);
}

QString RemoveDuplicate(const QString& text) {
  // One pass with a set of the lines seen so far keeps the first of equal
  // lines in place, as removing every later repeat does.
  const QString trimmed = text.trimmed();
  QSet<QString> seen;
  QString out;
  out.reserve(trimmed.size());
  ForEachLine(trimmed, [&](QStringView line) {
    line = line.trimmed();
    if (line.isEmpty()) return;
    const qsizetype before = seen.size();
    // The set grows only for a case-folded spelling it has not seen, so "abc" and then "ABC" keep
    // "abc" alone.
    seen.insert(line.toString().toCaseFolded());
    if (seen.size() == before) return;
    // Every kept line is non-empty, so the output being empty means no line has been written yet.
    if (!out.isEmpty()) out += u'\n';
    out += line;
  });
  return out;
}

QString FileText(const QStringList& lines) { return JoinLines(lines).trimmed(); }

namespace {

bool IsAsciiDigits(QStringView text, qsizetype min, qsizetype max) {
  if (text.size() < min || text.size() > max) return false;
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsUpperHexDigits(QStringView text, qsizetype min, qsizetype max) {
  if (text.size() < min || text.size() > max) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
  });
}

}  // namespace

std::optional<QString> LookupKey(QStringView line, int kind) {
  // An empty line yields nothing for every kind, character included.
  if (line.isEmpty()) return std::nullopt;
  switch (kind) {
    case kKindCid: {
      const QStringView cid = line.trimmed();
      // Digits are kept as written, so "00042" is a key, while "123456" is not.
      if (!IsAsciiDigits(cid, 1, 5)) return std::nullopt;
      return cid.toString();
    }
    case kKindCodePoint: {
      QString codePoint = line.trimmed().toString().toUpper();
      const qsizetype prefix = codePoint.indexOf(QStringLiteral("U+"));
      // Only the first "U+" is removed, wherever it stands; "u+3042" gives "3042". Then 4 or 5 hex
      // digits are needed, so "41" and "10FFFF" give nothing.
      if (prefix >= 0) codePoint.remove(prefix, 2);
      if (!IsUpperHexDigits(codePoint, 4, 5)) return std::nullopt;
      return codePoint;
    }
    case kKindCharacter:
      // The first character, which may take two code units.
      return CodePoint::Encode(line.left(2).toString());
    default:
      return std::nullopt;
  }
}

QStringList SearchKeys(const QString& text, int kind) {
  QStringList keys;
  // Only the whole text is trimmed here; each kind trims a single line itself.
  ForEachLine(QStringView(text).trimmed(), [&](QStringView line) {
    if (auto key = LookupKey(line, kind)) keys.append(std::move(*key));
  });
  return keys;
}

QList<MenuItem> ToolsMenu(int kind, bool hasText) {
  const bool listKind = kind == kKindCid || kind == kKindCodePoint;
  const QString ending = kind == kKindCid         ? QStringLiteral(" - CID")
                         : kind == kKindCodePoint ? QStringLiteral(" - Code point")
                                                  : QString();
  // The separator carries kTagSeparator and is never enabled, while Read File is enabled for any
  // kind and text.
  return {
      {Localized::Generate_Sequential_Number() + ending, kTagGenerate,
       hasText && listKind},
      {Localized::Ascending_Sort() + ending, kTagSort, hasText && listKind},
      {Localized::Remove_Duplicates(), kTagRemoveDuplicates, hasText},
      {QStringLiteral("-"), kTagSeparator, false},
      {Localized::Read_File(), kTagReadFile, true},
  };
}

QPoint ToolsMenuCorner(const QPoint& contentOrigin, const QRect& button) {
  // For example, an origin of (100, 200) and a button at (255, 10, 20, 20) give (354, 229).
  return {contentOrigin.x() + button.left() - 1,
          contentOrigin.y() + button.top() + button.height() - 1};
}

}  // namespace ListToolText
