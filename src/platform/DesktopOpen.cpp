#include "platform/DesktopOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace DesktopOpen {
namespace {

QString gProgramForTesting;

QString Program() {
  if (!gProgramForTesting.isEmpty()) return gProgramForTesting;
  return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

// Runs from the event loop rather than inside the process's signal, since the
// failure is usually shown in a modal alert.
void Report(const std::function<void()>& onFailure) {
  if (!onFailure) return;
  QTimer::singleShot(0, QCoreApplication::instance(), onFailure);
}

QString Argument(const QUrl& url) {
  return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

}  // namespace

void Open(const QUrl& url, std::function<void()> onFailure) {
  const QString program = Program();
  if (program.isEmpty() || QCoreApplication::instance() == nullptr) {
    if (!QDesktopServices::openUrl(url)) Report(onFailure);
    return;
  }
  // Owned by the application until it ends. Ending it kills xdg-open alone:
  // the application it started lives on, and holds no pipe of ours that
  // could break under it.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  QObject::connect(process, &QProcess::finished, process,
                   [process, clock, onFailure](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     const bool failed = status != QProcess::NormalExit || code != 0;
                     if (failed && !clock.hasExpired(kVerdictMs)) Report(onFailure);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, onFailure](QProcess::ProcessError error) {
                     // Every other error ends in finished().
                     if (error != QProcess::FailedToStart) return;
                     process->deleteLater();
                     Report(onFailure);
                   });
  process->start(program, {Argument(url)});
}

void SetProgramForTesting(const QString& program) { gProgramForTesting = program; }

}  // namespace DesktopOpen
