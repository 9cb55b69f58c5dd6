// Appending all 23,060 rows of the template glyph table to a shown glyph list,
// against reading the same rows from SQLite as the baseline of the same run.
// The target: the fill takes at most twice the read.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "glyphdb/GlyphRow.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/GlyphList.h"

namespace {

const QString kTemplate = QStringLiteral(VARENTIS_RESOURCES_DIR "/AJ1.sqlite");

QList<GlyphRow> ReadAllRows() {
  Sqlite::Connection db;
  if (!db.Open(kTemplate, Sqlite::OpenMode::ReadOnly)) return {};
  Sqlite::Statement rows(db, QStringLiteral("SELECT ") + GlyphRow::SelectList() +
                                 QStringLiteral(" FROM AJ1"));
  QList<GlyphRow> result;
  result.reserve(23060);
  while (rows.Step() == Sqlite::StepResult::Row) {
    result.append(GlyphRow::FromStatement(rows));
  }
  return result;
}

void BaselineReadRowsFromSQLite(benchmark::State& state) {
  for (auto _ : state) {
    const QList<GlyphRow> rows = ReadAllRows();
    if (rows.size() != 23060) state.SkipWithError("template not read");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BaselineReadRowsFromSQLite)->Unit(benchmark::kMillisecond);

// A glyph list of the document window's size, on screen.
void ShowList(GlyphList& list) {
  list.resize(682, 348);
  list.show();
  QApplication::processEvents();
}

void AppendRowsInBulkAndShow(benchmark::State& state) {
  const QList<GlyphRow> rows = ReadAllRows();
  GlyphList list;
  ShowList(list);
  for (auto _ : state) {
    list.RemoveAllRows();
    list.AddRowsWithDatabaseRows(rows);
    QApplication::processEvents();
  }
}
BENCHMARK(AppendRowsInBulkAndShow)->Unit(benchmark::kMillisecond);

// The same, one row per call as a search that appends row by row does.
void AppendRowsOneByOneAndShow(benchmark::State& state) {
  const QList<GlyphRow> rows = ReadAllRows();
  GlyphList list;
  ShowList(list);
  for (auto _ : state) {
    list.RemoveAllRows();
    for (const GlyphRow& row : rows) list.AddRowWithDatabaseRow(row);
    QApplication::processEvents();
  }
}
BENCHMARK(AppendRowsOneByOneAndShow)->Unit(benchmark::kMillisecond);

}  // namespace
