#include "shared/ArrayEx.h"

#include <QChar>
#include <QStringView>
#include <algorithm>

namespace ArrayEx {
namespace {

int Sign(qsizetype value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Walks a text by code points without copying it.
class Cursor {
 public:
  explicit Cursor(QStringView text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  qsizetype Position() const { return pos_; }

  char32_t Peek() const {
    const QChar c = text_.at(pos_);
    if (c.isHighSurrogate() && pos_ + 1 < text_.size() &&
        text_.at(pos_ + 1).isLowSurrogate()) {
      return QChar::surrogateToUcs4(c, text_.at(pos_ + 1));
    }
    return c.unicode();
  }

  void Next() { pos_ += Peek() > 0xFFFF ? 2 : 1; }

  bool AtDigit() const { return !AtEnd() && QChar::isDigit(Peek()); }
  int DigitValue() const { return QChar::digitValue(Peek()); }

  // The number of code points in the digit run from here, the cursor unmoved.
  qsizetype RunLength() const {
    Cursor probe = *this;
    qsizetype length = 0;
    for (; probe.AtDigit(); probe.Next()) ++length;
    return length;
  }

  void SkipLeadingZeros() {
    while (AtDigit() && DigitValue() == 0) Next();
  }

 private:
  QStringView text_;
  qsizetype pos_ = 0;
};

// Compares the digit runs at both cursors by value without converting them to
// a number (a run may be longer than any integer type): leading zeros dropped,
// then the longer run is the larger, then digit by digit. Moves both cursors
// past their runs.
int CompareRuns(Cursor& a, Cursor& b) {
  a.SkipLeadingZeros();
  b.SkipLeadingZeros();
  const qsizetype lengthA = a.RunLength();
  const qsizetype lengthB = b.RunLength();
  int order = Sign(lengthA - lengthB);
  for (; a.AtDigit() && b.AtDigit(); a.Next(), b.Next()) {
    if (order == 0) order = Sign(a.DigitValue() - b.DigitValue());
  }
  while (a.AtDigit()) a.Next();
  while (b.AtDigit()) b.Next();
  return order;
}

// Letters compare by their case-folded form; a digit run stands against any
// other character as the digit zero does.
char32_t SortKey(const Cursor& cursor) {
  if (cursor.AtDigit()) return U'0';
  return QChar::toCaseFolded(cursor.Peek());
}

}  // namespace

int FinderCompare(const QString& a, const QString& b) {
  Cursor left(a);
  Cursor right(b);
  while (!left.AtEnd() && !right.AtEnd()) {
    if (left.AtDigit() && right.AtDigit()) {
      const int order = CompareRuns(left, right);
      if (order != 0) return order;
      continue;
    }
    const char32_t x = SortKey(left);
    const char32_t y = SortKey(right);
    if (x != y) return x < y ? -1 : 1;
    left.Next();
    right.Next();
  }
  if (left.AtEnd() && right.AtEnd()) return 0;
  return left.AtEnd() ? -1 : 1;
}

int AscendingString(const QString& a, const QString& b) { return FinderCompare(a, b); }

void Ascending(QStringList& texts) {
  if (texts.size() < 2) return;
  std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
    return AscendingString(a, b) < 0;
  });
}

}  // namespace ArrayEx
