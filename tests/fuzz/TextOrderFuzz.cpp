// Code points, the full-width folding and the Finder order, checked as
// properties. The input is read as UTF-16 and cut at U+001E into texts.
#include <QMap>
#include <algorithm>

#include "FuzzSupport.h"
#include "shared/ArrayEx.h"
#include "shared/CodePoint.h"
#include "shared/StringEx.h"

namespace {

// Maps any int to -1, 0 or 1, so antisymmetry can be checked even if a comparison returned a value
// of any size.
int Sign(int value) { return (value > 0) - (value < 0); }

// True for the code units that ToHan must fold away: the full-width digits, upper- and lower-case
// Latin letters and the plus sign. No folded output may contain one.
bool IsFolded(char16_t u) {
  return (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) ||
         (u >= 0xFF41 && u <= 0xFF5A) || u == 0xFF0B;
}

void CheckCodePoint(const QString& text) {
  const QString code = CodePoint::Encode(text);
  if (text.isEmpty()) {
    FUZZ_CHECK(code.isEmpty());
    return;
  }
  // A high surrogate followed by a low one is one character, so the first character then spans two
  // code units.
  const bool pair =
      text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
  const QString first = text.left(pair ? 2 : 1);
  // The encoding of the first character is four to six hex digits, whatever the text holds.
  FUZZ_CHECK(code.size() >= 4 && code.size() <= 6);
  const QString decoded = CodePoint::Decode(code);
  if (first.size() == 1 && first[0].isSurrogate()) {
    FUZZ_CHECK(decoded.isEmpty());  // a lone surrogate is no scalar value
  } else {
    FUZZ_CHECK(decoded == first);
  }
  // Any text that decodes names the one character that encodes back to it.
  const QString character = CodePoint::Decode(text);
  if (!character.isEmpty()) {
    FUZZ_CHECK(CodePoint::Encode(character).toUInt(nullptr, 16) ==
               text.toUInt(nullptr, 16));
  }
}

void CheckToHan(const QString& text) {
  const QString folded = StringEx::ToHan(text);
  // Folding replaces unit by unit, so the length stays the same and index i names the same
  // position in both texts in the loop below.
  FUZZ_CHECK(folded.size() == text.size());
  FUZZ_CHECK(StringEx::ToHan(folded) == folded);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    FUZZ_CHECK(!IsFolded(folded[i].unicode()));
    if (!IsFolded(u)) FUZZ_CHECK(folded[i] == text[i]);
  }
}

void CheckOrder(const QStringList& texts) {
  for (const QString& a : texts) {
    FUZZ_CHECK(ArrayEx::FinderCompare(a, a) == 0);
    for (const QString& b : texts) {
      const int ab = ArrayEx::FinderCompare(a, b);
      FUZZ_CHECK(ab >= -1 && ab <= 1);
      FUZZ_CHECK(Sign(ab) == -Sign(ArrayEx::FinderCompare(b, a)));
      FUZZ_CHECK(ab == ArrayEx::AscendingString(a, b));
      for (const QString& c : texts) {
        const int bc = ArrayEx::FinderCompare(b, c);
        const int ac = ArrayEx::FinderCompare(a, c);
        // Transitivity over every triple: of <=, of equality, and of < combined with <=.
        if (ab <= 0 && bc <= 0) FUZZ_CHECK(ac <= 0);
        if (ab == 0 && bc == 0) FUZZ_CHECK(ac == 0);
        if (ab < 0 && bc <= 0) FUZZ_CHECK(ac < 0);
      }
    }
  }
  // Sorting may only reorder: the size is kept, neighbours are in Finder order, and both lists
  // hold the same texts, checked by sorting copies with std::sort.
  QStringList sorted = texts;
  ArrayEx::Ascending(sorted);
  FUZZ_CHECK(sorted.size() == texts.size());
  for (qsizetype i = 1; i < sorted.size(); ++i) {
    FUZZ_CHECK(ArrayEx::FinderCompare(sorted[i - 1], sorted[i]) <= 0);
  }
  QStringList a = texts, b = sorted;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  FUZZ_CHECK(a == b);  // the same texts, only reordered
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input =
      Fuzz::Utf16(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  // U+001E separates texts; split keeps empty pieces, so an empty input still gives one empty
  // text.
  QStringList texts = input.split(QChar(0x1E));
  // Twelve texts mean 12 × 12 × 12 = 1728 passes of the innermost loop per input.
  if (texts.size() > 12) texts.resize(12);  // the order check is cubic
  for (const QString& text : texts) {
    CheckCodePoint(text);
    CheckToHan(text);
  }
  CheckOrder(texts);
  return 0;
}
