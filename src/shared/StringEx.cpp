#include "shared/StringEx.h"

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

}  // namespace StringEx
