// Filling a glyph list with all 23,060 rows of seven cells and sorting it by
// CID in Finder order, in a list box that is shown. Baselines of the same
// run: building the rows themselves, and sorting the CID texts alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <random>

#include "shared/ArrayEx.h"
#include "shared/ListBox.h"

namespace {

QList<QStringList> GlyphRows() {
  QList<QStringList> rows;
  rows.reserve(23060);
  for (int cid = 0; cid < 23060; ++cid)
    rows << QStringList{QString::number(cid),
                        QStringLiteral("0"),
                        QStringLiteral("full"),
                        QStringLiteral("full"),
                        QString::number(0x4E00 + cid, 16).toUpper(),
                        QStringLiteral("Kanji.r%1").arg(cid),
                        QString()};
  std::mt19937 random(7);
  std::shuffle(rows.begin(), rows.end(), random);
  return rows;
}

// A list box of the document window's size and columns, on screen.
void ShowGlyphList(ListBox& list) {
  list.SetColumnCount(7);
  list.resize(682, 348);
  list.show();
}

void BaselineBuildRows(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GlyphRows());
}
BENCHMARK(BaselineBuildRows)->Unit(benchmark::kMillisecond);

void FillShownList(benchmark::State& state) {
  ListBox list;
  ShowGlyphList(list);
  for (auto _ : state) {
    const QList<QStringList> rows = GlyphRows();
    list.RemoveAllRows();
    list.AddRows(rows);
    QApplication::processEvents();
  }
}
BENCHMARK(FillShownList)->Unit(benchmark::kMillisecond);

void BaselineSortTexts(benchmark::State& state) {
  QStringList cids;
  for (const QStringList& row : GlyphRows()) cids << row.first();
  for (auto _ : state) {
    QStringList texts = cids;
    ArrayEx::Ascending(texts);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BaselineSortTexts)->Unit(benchmark::kMillisecond);

void SortShownListByCID(benchmark::State& state) {
  ListBox list;
  ShowGlyphList(list);
  list.SetRowComparison([&list](int a, int b, int column) {
    return ListBox::FinderCompare(list.CellTextAt(a, column), list.CellTextAt(b, column));
  });
  const QList<QStringList> rows = GlyphRows();
  for (auto _ : state) {
    state.PauseTiming();
    list.RemoveAllRows();
    list.AddRows(rows);
    list.SetSelectedRowIndex(100);
    state.ResumeTiming();
    list.SortBy(0, Qt::AscendingOrder);
    QApplication::processEvents();
  }
}
BENCHMARK(SortShownListByCID)->Unit(benchmark::kMillisecond);

}  // namespace
