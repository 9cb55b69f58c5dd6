#include "shared/StringEx.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace StringEx {
namespace {

// Each full-width form lies this far above its ASCII partner.
constexpr char16_t kFullWidthOffset = 0xFEE0;

struct FoldRange {
  char16_t first;
  char16_t last;
};

// The fold table: ０-９, Ａ-Ｚ, ａ-ｚ and ＋.
constexpr FoldRange kFoldTable[] = {
    {u'\uFF10', u'\uFF19'},
    {u'\uFF21', u'\uFF3A'},
    {u'\uFF41', u'\uFF5A'},
    {u'\uFF0B', u'\uFF0B'},
};

bool Folds(char16_t c) {
  for (const FoldRange& range : kFoldTable) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

}  // namespace

QString ToHan(const QString& text) {
  QString folded = text;
  for (QChar& c : folded) {
    if (Folds(c.unicode()))
      c = QChar(static_cast<char16_t>(c.unicode() - kFullWidthOffset));
  }
  return folded;
}

bool IsDecimal(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

QString ElideMiddle(const QString& text, int maxCharacters) {
  // Cut only between graphemes: never inside a surrogate pair or between a
  // kanji and its variation selector.
  QList<qsizetype> bounds;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = graphemes.toNextBoundary(); at > 0;
       at = graphemes.toNextBoundary()) {
    bounds.append(at);
  }
  const qsizetype count = bounds.size();
  if (count <= maxCharacters || maxCharacters < 1) return text;
  const int kept = maxCharacters - 1;  // the ellipsis is one of them
  const int head = (kept + 1) / 2;
  const int tail = kept - head;
  const qsizetype headEnd = head > 0 ? bounds[head - 1] : 0;
  const qsizetype tailStart = bounds[count - tail - 1];
  return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace StringEx
