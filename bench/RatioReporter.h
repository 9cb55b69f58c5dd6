#pragma once

#include <benchmark/benchmark.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <cstdio>
#include <utility>
#include <vector>

// Prints, after the table, each measured case's time as a ratio to its
// baseline's, both measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Each pair is a case's name and its baseline's name.
  explicit RatioReporter(std::vector<std::pair<const char*, const char*>> pairs)
      : pairs_(std::move(pairs)) {}

  // Keeps each case's median over the repetitions (run with
  // --benchmark_repetitions=N on a busy machine), or its one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median =
          run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && run.run_type != Run::RT_Iteration) continue;
      const QString name = QString::fromStdString(run.run_name.function_name);
      if (median || !medians_.contains(name)) times_[name] = run.GetAdjustedRealTime();
      if (median) medians_.insert(name);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, baseline] : pairs_) {
      const double time = times_.value(name, -1);
      const double base = times_.value(baseline, -1);
      if (time < 0 || base <= 0) continue;
      std::printf("%-20s / %-26s = %.2f\n", name, baseline, time / base);
    }
  }

 private:
  std::vector<std::pair<const char*, const char*>> pairs_;
  QMap<QString, double> times_;
  QSet<QString> medians_;
};
