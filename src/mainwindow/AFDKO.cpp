#include "mainwindow/AFDKO.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <memory>
#include <vector>

#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Localization.h"

namespace AFDKO {
namespace {

QString gSpotBin;
QString gTxBin;

// A tool that is there but cannot run is reported by its run, which names it.
bool IsTool(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

QString spot_not_found(const QString& lang) {
  return Localization::Lookup("AFDKO.spot_not_found", "spot not found.", lang);
}

QString tx_not_found(const QString& lang) {
  return Localization::Lookup("AFDKO.tx_not_found", "tx not found.", lang);
}

QString Please_download_this_app_again(const QString& lang) {
  return Localization::Lookup("AFDKO.Please_download_this_app_again",
                              "Please download this app again.", lang);
}

QString The_tool_failed_on_the_font(const QString& lang) {
  return Localization::Lookup("AFDKO.The_tool_failed_on_the_font",
                              "%1 failed on the font %2.", lang);
}

QString Its_output_has_an_unexpected_form(const QString& lang) {
  return Localization::Lookup("AFDKO.Its_output_has_an_unexpected_form",
                              "Its output has an unexpected form.", lang);
}

QString spotBin() { return gSpotBin; }
QString txBin() { return gTxBin; }

void Get() {
  const QString spot = AppPaths::Resource(QStringLiteral("spot"));
  if (!IsTool(spot)) {
    General::ShowAlertQuit(spot_not_found(), Please_download_this_app_again());
    return;
  }
  gSpotBin = spot;
  const QString tx = AppPaths::Resource(QStringLiteral("tx"));
  if (!IsTool(tx)) {
    General::ShowAlertQuit(tx_not_found(), Please_download_this_app_again());
    return;
  }
  gTxBin = tx;
}

void ResetForTesting() {
  gSpotBin.clear();
  gTxBin.clear();
}

RunResult Run(const QString& program, const QStringList& arguments) {
  RunResult result;
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setProgram(program);
  process.setArguments(arguments);
  process.start(QIODevice::ReadOnly);
  // The tools run to their end: the application sets no time-out of its own.
  if (!process.waitForStarted(-1) || !process.waitForFinished(-1)) {
    result.errorText = process.errorString();
    return result;
  }
  result.output = process.readAllStandardOutput();
  const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (process.exitStatus() != QProcess::NormalExit) {
    result.errorText = errors.isEmpty() ? process.errorString() : errors;
    return result;
  }
  if (process.exitCode() != 0) {
    result.errorText = errors.isEmpty()
                           ? QStringLiteral("exit status %1").arg(process.exitCode())
                           : errors;
    return result;
  }
  result.ok = true;
  return result;
}

QList<RunResult> RunAll(const QList<Command>& commands) {
  // Each run waits for its process in a thread of its own, so that every
  // process keeps its pipes drained while the others work; the caller still
  // waits for all of them, as for a single run. QThread rather than a bare
  // thread: a QProcess needs a thread that Qt started.
  std::vector<RunResult> results(static_cast<size_t>(commands.size()));
  std::vector<std::unique_ptr<QThread>> threads;
  threads.reserve(results.size());
  for (size_t i = 0; i < results.size(); ++i) {
    const Command& command = commands.at(static_cast<qsizetype>(i));
    RunResult* result = &results[i];
    threads.emplace_back(QThread::create(
        [command, result] { *result = Run(command.program, command.arguments); }));
    threads.back()->start();
  }
  for (const auto& thread : threads) thread->wait();
  return QList<RunResult>(std::make_move_iterator(results.begin()),
                          std::make_move_iterator(results.end()));
}

}  // namespace AFDKO
