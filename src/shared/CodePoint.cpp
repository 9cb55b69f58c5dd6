#include "shared/CodePoint.h"

namespace CodePoint {
namespace {

constexpr char32_t kLastScalar = 0x10FFFF;
constexpr int kMaxDigits = 6;

bool IsSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDFFF; }

bool IsHexDigit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

bool AllHexDigits(const QString& text) {
  for (const QChar c : text) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace

QString Encode(const QString& text) {
  if (text.isEmpty()) return QString();
  char32_t first = text.at(0).unicode();
  if (text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) {
    first = QChar::surrogateToUcs4(text.at(0), text.at(1));
  }
  return QString::number(static_cast<uint>(first), 16)
      .toUpper()
      .rightJustified(4, QLatin1Char('0'));
}

QString Decode(const QString& codePointText) {
  if (codePointText.isEmpty() || codePointText.size() > kMaxDigits) return QString();
  // Only digits: toUInt alone would also take a sign, blanks or "0x".
  if (!AllHexDigits(codePointText)) return QString();
  const uint value = codePointText.toUInt(nullptr, 16);
  if (value > kLastScalar || IsSurrogate(value)) return QString();
  // Built from its code units: QString::fromUcs4 would take U+FEFF for a
  // byte-order mark and drop it.
  if (!QChar::requiresSurrogates(value)) return QString(QChar(char16_t(value)));
  const QChar units[] = {QChar(QChar::highSurrogate(value)),
                         QChar(QChar::lowSurrogate(value))};
  return QString(units, 2);
}

}  // namespace CodePoint
