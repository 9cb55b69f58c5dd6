// Speed of the text tools on long lists, each against a baseline measured in
// the same run:
//   TextAreaWriteBack  1,000,000 short lines written over a short text through
//                      the text area's undoable setter, on screen /
//                      QPlainTextEdit::setPlainText of the same text
//   RegexReplaceAll    the List Tool's dash rewriting (" *[–—〜～] *" by "-")
//                      over 200,000 range lines / QRegularExpression doing the
//                      same replacement
// The ratios (of the medians, with repetitions) are printed after the table.
// Usage: bench_text_tools [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "RatioReporter.h"
#include "shared/Regex.h"
#include "shared/TextArea.h"

namespace {

// What the code-point generator makes of "0-F423F": one line per value.
QString MillionLines() {
  QStringList lines;
  lines.reserve(1000000);
  for (int i = 0; i < 1000000; ++i) lines << QString::number(i, 16).toUpper();
  return lines.join(u'\n');
}

constexpr QSize kAreaSize(282, 350);
const QString kShortText = QStringLiteral("0-F423F");

void BaselinePlainTextEdit(benchmark::State& state) {
  const QString text = MillionLines();
  QPlainTextEdit edit;
  edit.resize(kAreaSize);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.show();
  for (auto _ : state) {
    state.PauseTiming();
    edit.setPlainText(kShortText);
    QApplication::processEvents();
    state.ResumeTiming();
    edit.setPlainText(text);
    QApplication::processEvents();
  }
}

void TextAreaWriteBack(benchmark::State& state) {
  const QString text = MillionLines();
  TextArea area;
  area.resize(kAreaSize);
  area.SetFixedPitchFont(11);
  area.SetLineWrap(false);
  area.show();
  for (auto _ : state) {
    state.PauseTiming();
    // A plain assignment empties the undo history of the previous round.
    area.setPlainText(kShortText);
    QApplication::processEvents();
    state.ResumeTiming();
    area.SetSolvedText(text);
    QApplication::processEvents();
  }
}

// 200,000 lines of ranges written with the dashes that the List Tool reads
// as hyphens, some with blanks around them.
QString RangeLines() {
  const QString dashes = QStringLiteral("–—〜～");
  QStringList lines;
  lines.reserve(200000);
  for (int i = 0; i < 200000; ++i) {
    const QString dash = dashes.at(i % dashes.size());
    const QString blank = i % 3 == 0 ? QStringLiteral(" ") : QString();
    lines << QString::number(i) + blank + dash + blank + QString::number(i + 5);
  }
  return lines.join(u'\n');
}

const QString kDashPattern = QStringLiteral(" *[–—〜～] *");

void BaselineQRegularExpression(benchmark::State& state) {
  const QString text = RangeLines();
  const QRegularExpression dash(kDashPattern);
  for (auto _ : state) {
    QString copy = text;
    benchmark::DoNotOptimize(copy.replace(dash, QStringLiteral("-")));
  }
}

void RegexReplaceAll(benchmark::State& state) {
  const QString text = RangeLines();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Regex::ReplaceAll(text, kDashPattern, QStringLiteral("-")));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BaselinePlainTextEdit", BaselinePlainTextEdit)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TextAreaWriteBack", TextAreaWriteBack)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BaselineQRegularExpression", BaselineQRegularExpression)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RegexReplaceAll", RegexReplaceAll)
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter({{"TextAreaWriteBack", "BaselinePlainTextEdit"},
                          {"RegexReplaceAll", "BaselineQRegularExpression"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
