#include "glyphdb/GlyphLookup.h"

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/Sqlite.h"

GlyphLookup::GlyphLookup(Sqlite::Connection& db) : db_(db) {}

GlyphLookup::~GlyphLookup() = default;

void GlyphLookup::Report(const Sqlite::Statement& statement) {
  if (reported_) return;
  reported_ = true;
  DatabaseAlerts::ShowQueryError(statement.Error());
}

std::optional<GlyphRow> GlyphLookup::FirstRow(Sqlite::Statement& statement) {
  std::optional<GlyphRow> found;
  switch (statement.Step()) {
    case Sqlite::StepResult::Row:
      found = GlyphRow::FromStatement(statement);
      break;
    case Sqlite::StepResult::Done:
      break;
    case Sqlite::StepResult::Error:
      Report(statement);
      break;
  }
  statement.Reset();  // holds no read lock between lines
  return found;
}

std::optional<GlyphRow> GlyphLookup::ByCID(const QString& cid) {
  if (!byCid_) {
    byCid_ = std::make_unique<Sqlite::Statement>(
        db_,
        QStringLiteral("SELECT %1 FROM AJ1 WHERE cid = ?1").arg(GlyphRow::SelectList()));
  }
  byCid_->BindText(1, cid);
  return FirstRow(*byCid_);
}

void GlyphLookup::IndexCodePoints() {
  Sqlite::Statement all(db_,
                        QStringLiteral("SELECT rowid, cmap FROM AJ1 ORDER BY rowid"));
  QHash<QString, qint64> rows;
  for (;;) {
    switch (all.Step()) {
      case Sqlite::StepResult::Row: {
        const qint64 rowId = all.ColumnText(0).toLongLong();
        const QString cmap = all.ColumnText(1);
        if (cmap.isEmpty()) continue;
        for (const QString& element : cmap.split(QStringLiteral(", "))) {
          const QString key = element.toUpper();
          if (!rows.contains(key)) rows.insert(key, rowId);
        }
        continue;
      }
      case Sqlite::StepResult::Done:
        codePointRows_ = std::move(rows);
        return;
      case Sqlite::StepResult::Error:
        Report(all);
        codePointRows_.emplace();  // finds nothing from now on
        return;
    }
  }
}

std::optional<GlyphRow> GlyphLookup::ByCodePoint(const QString& codePoint) {
  if (!codePointRows_) IndexCodePoints();
  const auto found = codePointRows_->constFind(codePoint.toUpper());
  if (found == codePointRows_->cend()) return std::nullopt;
  if (!byRowId_) {
    byRowId_ = std::make_unique<Sqlite::Statement>(
        db_, QStringLiteral("SELECT %1 FROM AJ1 WHERE rowid = ?1")
                 .arg(GlyphRow::SelectList()));
  }
  byRowId_->BindInt(1, found.value());
  return FirstRow(*byRowId_);
}
