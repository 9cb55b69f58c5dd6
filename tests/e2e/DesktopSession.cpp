/*
 * Runs a private X server and a window manager as child processes, and drives programs on that
 * display through separate xdotool runs. Each run uses Environment(), so it targets display_.
 * Start checks the tools, picks an unused display number, waits until xdotool can read the
 * display's geometry, and then starts the window manager. The input helpers pause after xdotool
 * returns so the application can react before the next step. The destructor stops the window
 * manager before the server.
 */
#include "DesktopSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

// The server counts as up only when xdotool ends normally with exit code 0 within 3 s.
bool ServerAnswers(const QString& display) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
  return probe.waitForFinished(3000) && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

// Kills the process if it has not ended 3 s after terminate. The reset leaves the pointer null, so
// a second Stop does nothing.
void Stop(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(3000)) {
    process->kill();
    process->waitForFinished(3000);
  }
  process.reset();
}

}  // namespace

DesktopSession::~DesktopSession() {
  Stop(windowManager_);
  Stop(server_);
}

bool DesktopSession::Start() {
  // Every tool is checked before anything starts, so a missing one is reported by name rather than
  // as a failed start.
  for (const char* tool : {"Xvfb", "xdotool", "openbox"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
      why_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
      return false;
    }
  }
  // A display number that no other server uses.
  for (int number = 140 + int(QCoreApplication::applicationPid() % 200); number < 1000;
       ++number) {
    // The search starts at 140 plus the pid modulo 200, so pid 12345 starts at 285. A number that
    // already has a socket or a lock file is skipped, and the first free one is used.
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
        QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
      continue;
    }
    display_ = QStringLiteral(":%1").arg(number);
    break;
  }
  server_ = std::make_unique<QProcess>();
  server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_->start(QStringLiteral("Xvfb"),
                 {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
  QElapsedTimer clock;
  clock.start();
  // Polls every 100 ms, and gives up once the server process has ended or 10 s have passed.
  while (!ServerAnswers(display_)) {
    if (server_->state() == QProcess::NotRunning || clock.elapsed() > 10000) {
      why_ = QStringLiteral("Xvfb did not start on %1").arg(display_);
      return false;
    }
    QThread::msleep(100);
  }
  windowManager_ = std::make_unique<QProcess>();
  windowManager_->setProcessEnvironment(Environment());
  windowManager_->start(QStringLiteral("openbox"), {});
  // A fixed half-second pause gives the window manager time to start. Its state is not checked,
  // and Start returns true.
  QThread::msleep(500);
  return true;
}

QProcessEnvironment DesktopSession::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  // Removing the Wayland variable and forcing xcb makes Qt programs open on this X server rather
  // than on a Wayland session.
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return env;
}

QString DesktopSession::Xdo(const QStringList& args, int timeoutMs) const {
  QProcess xdo;
  xdo.setProcessEnvironment(Environment());
  xdo.start(QStringLiteral("xdotool"), args);
  // Output is read whatever the wait returned, so a timeout gives whatever xdotool printed so far,
  // often nothing.
  xdo.waitForFinished(timeoutMs);
  return QString::fromUtf8(xdo.readAllStandardOutput()).trimmed();
}

QString DesktopSession::WaitForWindow(const QString& titlePattern, int timeoutMs) const {
  QElapsedTimer clock;
  clock.start();
  // The do-while always searches at least once, even when timeoutMs is 0.
  do {
    const QString ids = Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), titlePattern});
    // xdotool prints one window id per line, and only the first is returned.
    if (!ids.isEmpty()) return ids.split(QLatin1Char('\n')).first();
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return {};
}

bool DesktopSession::WaitForNoWindow(const QString& titlePattern, int timeoutMs) const {
  QElapsedTimer clock;
  clock.start();
  do {
    if (Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), titlePattern})
            .isEmpty()) {
      return true;
    }
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return false;
}

QString DesktopSession::WindowTitle(const QString& window) const {
  return Xdo({QStringLiteral("getwindowname"), window});
}

void DesktopSession::Activate(const QString& window) const {
  // --sync makes xdotool wait until the window is active, and the extra 200 ms gives the
  // application time to handle the focus change.
  Xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
  QThread::msleep(200);
}

void DesktopSession::Click(const QString& window, int x, int y, int button) const {
  // With --window, the coordinates are relative to the window. The click is chained into the same
  // xdotool run, right after the move.
  Xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
       QString::number(x), QString::number(y), QStringLiteral("click"),
       QString::number(button)});
  QThread::msleep(200);
}

void DesktopSession::Type(const QString& text) const {
  // Characters are sent 20 ms apart, and there is no pause after typing, unlike Key.
  Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void DesktopSession::Key(const QString& keys) const {
  Xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), keys});
  QThread::msleep(200);
}
