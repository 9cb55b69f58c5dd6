#include "mainwindow/AFDKOOutput.h"

#include <QByteArrayView>
#include <limits>

namespace AFDKOOutput {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits starting at pos, as a value that stops growing at the largest
// integer instead of wrapping.
qint64 DigitsAt(QByteArrayView text, qsizetype pos) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    const int digit = text[pos] - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

// The first number that directly follows marker, or 0. With allowSign, a
// minus sign between the marker and the digits makes the number negative.
qint64 FirstNumberAfter(QByteArrayView text, QByteArrayView marker,
                        bool allowSign = false) {
  for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
    const qsizetype pos = at + marker.size();
    if (pos < text.size() && IsDigit(text[pos])) return DigitsAt(text, pos);
    if (allowSign && pos + 1 < text.size() && text[pos] == '-' &&
        IsDigit(text[pos + 1])) {
      return -DigitsAt(text, pos + 1);
    }
  }
  return 0;
}

// Where the first line that starts with prefix and holds at least one more
// character begins, or -1. With needsLineEnd, the line must be followed by a
// line feed (a last line without one does not count).
qsizetype FindLine(const QByteArray& text, QByteArrayView prefix, bool needsLineEnd,
                   qsizetype* lineEnd) {
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    const bool hasLineEnd = end >= 0;
    if (!hasLineEnd) end = text.size();
    const QByteArrayView line(text.constData() + start, end - start);
    if (line.size() > prefix.size() && line.startsWith(prefix) &&
        (hasLineEnd || !needsLineEnd)) {
      *lineEnd = end;
      return start;
    }
    if (!hasLineEnd) break;
    start = end + 1;
  }
  return -1;
}

// Removes the first such line together with its line feed.
void RemoveFirstLine(QByteArray& text, QByteArrayView prefix) {
  qsizetype end = 0;
  const qsizetype start = FindLine(text, prefix, true, &end);
  if (start >= 0) text.remove(start, end + 1 - start);
}

// Replaces the first such line (not its line feed) by replacement.
void ReplaceFirstLine(QByteArray& text, QByteArrayView prefix,
                      QByteArrayView replacement) {
  qsizetype end = 0;
  const qsizetype start = FindLine(text, prefix, false, &end);
  if (start >= 0) text.replace(start, end - start, replacement.toByteArray());
}

// The entries of a blank-separated list; an empty list has none.
QList<QByteArrayView> Entries(QByteArrayView list) {
  QList<QByteArrayView> entries;
  if (list.isEmpty()) return entries;
  qsizetype start = 0;
  for (qsizetype blank = list.indexOf(' '); blank >= 0;
       blank = list.indexOf(' ', start)) {
    entries.append(list.sliced(start, blank - start));
    start = blank + 1;
  }
  entries.append(list.sliced(start));
  return entries;
}

// The lists between the separators "---".
QList<QByteArrayView> Pieces(QByteArrayView text) {
  QList<QByteArrayView> pieces;
  qsizetype start = 0;
  for (qsizetype at = text.indexOf("---"); at >= 0; at = text.indexOf("---", start)) {
    pieces.append(text.sliced(start, at - start));
    start = at + 3;
  }
  pieces.append(text.sliced(start));
  return pieces;
}

}  // namespace

QList<qint64> ParseCIDList(const QByteArray& output) {
  const QByteArray text = output.trimmed();
  QList<qint64> cids;
  const qsizetype firstLineEnd = text.indexOf('\n');
  if (firstLineEnd < 0) return cids;  // only the heading
  for (qsizetype start = firstLineEnd + 1; start <= text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArrayView line(text.constData() + start, end - start);
    cids.append(FirstNumberAfter(line, "{"));
    start = end + 1;
  }
  return cids;
}

QList<qint64> ParseAdvances(const QByteArray& output, Direction direction) {
  const bool horizontal = direction == Direction::Horizontal;
  QByteArray text = output.trimmed();
  RemoveFirstLine(text, "#");
  RemoveFirstLine(text, horizontal ? "--- hMetrics" : "--- vMetrics");
  ReplaceFirstLine(text, horizontal ? "--- leftSideBearing" : "--- topSideBearing",
                   "---");

  const QList<QByteArrayView> pieces = Pieces(text);
  const QByteArrayView metrics = pieces.value(0).trimmed();
  const QByteArrayView tail = pieces.size() > 1 ? pieces[1].trimmed() : QByteArrayView();

  QList<qint64> advances;
  for (const QByteArrayView entry : Entries(metrics)) {
    advances.append(FirstNumberAfter(entry, "{"));
  }
  // Glyphs past the long metrics share the last long advance.
  if (advances.isEmpty()) return advances;
  const qint64 last = advances.last();
  const qsizetype tailCount = Entries(tail).size();
  advances.reserve(advances.size() + tailCount);
  for (qsizetype i = 0; i < tailCount; ++i) advances.append(last);
  return advances;
}

qint64 ParseUnitsPerEm(const QByteArray& output) {
  QByteArray text = output.trimmed();
  text.replace(' ', QByteArrayView());
  return FirstNumberAfter(text, "unitsPerEm=");
}

QHash<qint64, qint64> ParseVerticalOrigins(const QByteArray& output) {
  const QByteArray text = output.trimmed();
  QHash<qint64, qint64> origins;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArrayView line(text.constData() + start, end - start);
    if (line.startsWith('\\')) {
      // An origin below the baseline is printed with its sign ("= -50").
      origins.insert(FirstNumberAfter(line, "\\"), FirstNumberAfter(line, "= ", true));
    }
    start = end + 1;
  }
  return origins;
}

}  // namespace AFDKOOutput
