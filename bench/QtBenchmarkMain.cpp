#include <benchmark/benchmark.h>

#include <QApplication>

// The main of the Google Benchmark executables that show widgets: a
// QApplication (offscreen unless a platform is chosen) around the run.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
