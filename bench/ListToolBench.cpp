// Speed of the List Tool, each against a baseline measured in the same run:
//   RemoveDuplicate   200,000 lines / a hash set of the same case-folded lines
//   GenerateCID       "0-65535" / the same numbers written into a list of texts
//   ListSearchCID     every CID of the shipped glyph table, one line each /
//                     reading the same rows in one statement
//   ListSearchCodePoint  the first code point of every mapped glyph / that same
//                     one-statement read
// The ratios (of the medians, with repetitions) are printed after the table.
// Usage: bench_list_tool [--benchmark_repetitions=N] [resources folder]

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <random>

#include "RatioReporter.h"
#include "glyphdb/GlyphRow.h"
#include "glyphdb/Sqlite.h"
#include "panels/ListSearch.h"
#include "panels/ListToolText.h"

namespace {

QString gResources = QStringLiteral(VARENTIS_RESOURCES_DIR);

// 200,000 code points of either letter case drawn from 50,000 values, so
// that most lines repeat an earlier one.
QStringList DuplicateLines() {
  std::mt19937 random(13);
  QStringList lines;
  lines.reserve(200000);
  for (int i = 0; i < 200000; ++i) {
    const QString hex = QString::number(0x4E00 + random() % 50000, 16);
    lines << (random() % 2 ? hex.toUpper() : hex);
  }
  return lines;
}

void BaselineCaseFoldedSet(benchmark::State& state) {
  const QStringList lines = DuplicateLines();
  for (auto _ : state) {
    QSet<QString> seen;
    for (const QString& line : lines) seen.insert(line.toCaseFolded());
    benchmark::DoNotOptimize(seen);
  }
}

void RemoveDuplicate(benchmark::State& state) {
  const QString text = DuplicateLines().join(u'\n');
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListToolText::RemoveDuplicate(text));
  }
}

void BaselineNumberList(benchmark::State& state) {
  for (auto _ : state) {
    QStringList numbers;
    for (int cid = 0; cid <= 65535; ++cid) numbers << QString::number(cid);
    benchmark::DoNotOptimize(numbers);
  }
}

void GenerateCID(benchmark::State& state) {
  const QString range = QStringLiteral("0-65535");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListToolText::GenerateSerialNumberCID(range));
  }
}

Sqlite::Connection& GlyphTable() {
  static Sqlite::Connection db;
  if (!db.IsOpen() && !db.Open(QDir(gResources).filePath(QStringLiteral("AJ1.sqlite")),
                               Sqlite::OpenMode::ReadOnly)) {
    std::fprintf(stderr, "bench_list_tool: %s\n", qPrintable(db.LastError()));
    std::exit(1);
  }
  return db;
}

QList<GlyphRow> AllRows() {
  Sqlite::Statement all(GlyphTable(),
                        QStringLiteral("SELECT %1 FROM AJ1").arg(GlyphRow::SelectList()));
  QList<GlyphRow> rows;
  while (all.Step() == Sqlite::StepResult::Row) rows << GlyphRow::FromStatement(all);
  return rows;
}

void BaselineOneStatement(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllRows());
}

void SearchList(benchmark::State& state, int kind) {
  QStringList lines;
  for (const GlyphRow& row : AllRows()) {
    if (kind == ListToolText::kKindCid) {
      lines << row.cid;
    } else if (!row.cmap.isEmpty()) {
      lines << row.cmap.section(QStringLiteral(", "), 0, 0);
    }
  }
  const QString text = lines.join(u'\n');
  qsizetype found = 0;
  for (auto _ : state) {
    const QList<GlyphRow> rows = ListSearch::Find(text, kind, GlyphTable());
    found = rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["lines"] = double(lines.size());
  state.counters["rows"] = double(found);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc > 1) gResources = QString::fromLocal8Bit(argv[1]);
  benchmark::RegisterBenchmark("BaselineCaseFoldedSet", BaselineCaseFoldedSet)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RemoveDuplicate", RemoveDuplicate)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BaselineNumberList", BaselineNumberList)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("GenerateCID", GenerateCID)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BaselineOneStatement", BaselineOneStatement)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ListSearchCID", SearchList, ListToolText::kKindCid)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ListSearchCodePoint", SearchList,
                               ListToolText::kKindCodePoint)
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter({{"RemoveDuplicate", "BaselineCaseFoldedSet"},
                          {"GenerateCID", "BaselineNumberList"},
                          {"ListSearchCID", "BaselineOneStatement"},
                          {"ListSearchCodePoint", "BaselineOneStatement"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
