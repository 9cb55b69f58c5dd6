// Sorting a full glyph list (23,060 CIDs as text, shuffled) in Finder order,
// against a plain code-unit sort of the same texts as the baseline.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "shared/ArrayEx.h"

namespace {

QStringList ShuffledCIDs() {
  QStringList cids;
  for (int cid = 0; cid < 23060; ++cid) cids << QString::number(cid);
  std::mt19937 random(42);
  std::shuffle(cids.begin(), cids.end(), random);
  return cids;
}

void BaselineCodeUnitSort(benchmark::State& state) {
  const QStringList input = ShuffledCIDs();
  for (auto _ : state) {
    QStringList texts = input;
    std::stable_sort(texts.begin(), texts.end());
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BaselineCodeUnitSort)->Unit(benchmark::kMillisecond);

void FinderOrderSort(benchmark::State& state) {
  const QStringList input = ShuffledCIDs();
  for (auto _ : state) {
    QStringList texts = input;
    ArrayEx::Ascending(texts);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(FinderOrderSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
