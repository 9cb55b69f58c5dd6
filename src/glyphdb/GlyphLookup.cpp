#include "glyphdb/GlyphLookup.h"

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/Sqlite.h"

namespace GlyphLookup {
namespace {

constexpr int kCidColumn = 0;
constexpr int kCmapColumn = 4;

Found Wanting(const QList<QString>& keys) {
  Found found;
  found.index.reserve(keys.size());
  for (const QString& key : keys) found.index.insert(key, -1);
  // At most one row per key: growing a list of rows copies every row it holds.
  found.rows.reserve(found.index.size());
  return found;
}

// Takes the statement's row for key when key is wanted and not found yet.
void Take(Found& found, const QString& key, const Sqlite::Statement& row) {
  const auto at = found.index.find(key);
  if (at == found.index.end() || at.value() >= 0) return;
  at.value() = found.rows.size();
  found.rows.append(GlyphRow::FromStatement(row));
}

// Walks every row of AJ1 in table order (the order in which a single lookup
// meets them) and hands it to onRow. A failure is reported and ends with
// nothing found.
template <typename OnRow>
Found EveryRow(Sqlite::Connection& db, Found found, OnRow onRow) {
  if (found.index.isEmpty()) return found;
  Sqlite::Statement rows(
      db,
      QStringLiteral("SELECT %1 FROM AJ1 ORDER BY rowid").arg(GlyphRow::SelectList()));
  for (;;) {
    switch (rows.Step()) {
      case Sqlite::StepResult::Row:
        onRow(found, rows);
        continue;
      case Sqlite::StepResult::Done:
        return found;
      case Sqlite::StepResult::Error:
        DatabaseAlerts::ShowQueryError(rows.Error());
        return {};
    }
  }
}

}  // namespace

Found RowsWithCIDs(Sqlite::Connection& db, const QList<QString>& cids) {
  return EveryRow(db, Wanting(cids), [](Found& found, const Sqlite::Statement& row) {
    Take(found, row.ColumnText(kCidColumn), row);
  });
}

Found RowsWithCodePoints(Sqlite::Connection& db, const QList<QString>& codePoints) {
  return EveryRow(db, Wanting(codePoints),
                  [](Found& found, const Sqlite::Statement& row) {
                    const QString cmap = row.ColumnText(kCmapColumn);
                    if (cmap.isEmpty()) return;
                    for (const QString& element : cmap.split(QStringLiteral(", "))) {
                      Take(found, element.toUpper(), row);
                    }
                  });
}

}  // namespace GlyphLookup
