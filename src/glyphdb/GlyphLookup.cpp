#include "glyphdb/GlyphLookup.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/Sqlite.h"

namespace GlyphLookup {
namespace {

constexpr int kCidColumn = 0;
constexpr int kCmapColumn = 4;

// Keys are hexadecimal digits, so only ASCII letters need folding: no other
// character folds to one of them.
bool HasLowerCase(QByteArrayView text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c >= 'a' && c <= 'z'; });
}

// The answer under construction: one slot per key, filled in while the table
// is read. Equal keys are chained so that a row read once fills them all.
class Slots {
 public:
  explicit Slots(const QList<QString>& keys)
      : rows_(keys.size()), filled_(keys.size(), false), next_(keys.size(), -1) {
    first_.reserve(keys.size());
    std::vector<qsizetype> tail(keys.size(), -1);
    for (qsizetype i = 0; i < keys.size(); ++i) {
      const QByteArray key = keys[i].toUtf8();
      const auto at = first_.constFind(key);
      if (at == first_.cend()) {
        first_.insert(key, i);
        tail[i] = i;
        continue;
      }
      next_[tail[at.value()]] = i;
      tail[at.value()] = i;
    }
  }

  bool IsEmpty() const { return first_.isEmpty(); }

  // Takes the statement's row for key (UTF-8) when key is asked for and
  // unanswered.
  void Take(QByteArrayView key, const Sqlite::Statement& row) {
    // Looked up in place: the column's bytes are not copied.
    const auto at = first_.constFind(QByteArray::fromRawData(key.data(), key.size()));
    if (at == first_.cend() || filled_[at.value()]) return;
    rows_[at.value()] = GlyphRow::FromStatement(row);
    filled_[at.value()] = true;
  }

  // The filled slots in key order.
  QList<GlyphRow> Answer() && {
    for (qsizetype i = 0; i < rows_.size(); ++i) {
      if (!filled_[i]) continue;
      for (qsizetype same = next_[i]; same >= 0 && !filled_[same]; same = next_[same]) {
        rows_[same] = rows_[i];
        filled_[same] = true;
      }
    }
    qsizetype kept = 0;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
      if (!filled_[i]) continue;
      if (kept != i) rows_[kept] = std::move(rows_[i]);
      ++kept;
    }
    rows_.resize(kept);
    return std::move(rows_);
  }

 private:
  QList<GlyphRow> rows_;
  std::vector<bool> filled_;
  std::vector<qsizetype> next_;         // the next slot of the same key, or -1
  QHash<QByteArray, qsizetype> first_;  // each key's first slot, keys in UTF-8
};

// Walks every row of AJ1 in table order (the order in which a single lookup
// meets them) and hands it to onRow. A failure is reported and answers
// nothing.
template <typename OnRow>
QList<GlyphRow> EveryRow(Sqlite::Connection& db, Slots answer, OnRow onRow) {
  if (answer.IsEmpty()) return {};
  Sqlite::Statement rows(
      db,
      QStringLiteral("SELECT %1 FROM AJ1 ORDER BY rowid").arg(GlyphRow::SelectList()));
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Row:
        onRow(answer, rows);
        continue;
      case Sqlite::StepResult::Done:
        return std::move(answer).Answer();
      case Sqlite::StepResult::Error:
        DatabaseAlerts::ShowQueryError(rows.Error());
        return {};
    }
  }
}

}  // namespace

QList<GlyphRow> RowsWithCIDs(Sqlite::Connection& db, const QList<QString>& cids) {
  return EveryRow(db, Slots(cids), [](Slots& answer, const Sqlite::Statement& row) {
    answer.Take(row.ColumnUtf8(kCidColumn), row);
  });
}

QList<GlyphRow> RowsWithCodePoints(Sqlite::Connection& db,
                                   const QList<QString>& codePoints) {
  return EveryRow(db, Slots(codePoints), [](Slots& answer, const Sqlite::Statement& row) {
    // The elements as the table writes them, separated by ", "; letter case
    // is ignored, so an element with lower-case letters is looked up in upper
    // case.
    const QByteArrayView cmap = row.ColumnUtf8(kCmapColumn);
    qsizetype start = 0;
    while (start < cmap.size()) {
      qsizetype end = cmap.indexOf(QByteArrayView(", "), start);
      if (end < 0) end = cmap.size();
      const QByteArrayView element = cmap.sliced(start, end - start);
      if (HasLowerCase(element)) {
        answer.Take(element.toByteArray().toUpper(), row);
      } else {
        answer.Take(element, row);
      }
      start = end + 2;
    }
  });
}

}  // namespace GlyphLookup
