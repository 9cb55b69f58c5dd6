/*
 * The constructor writes an xdg-open shell script into a temporary folder and makes DesktopOpen
 * use it. The script appends each argument, ended by a NUL, to a log and then exits with the given
 * code. The destructor hands DesktopOpen back its default. Opened splits the log back into
 * arguments, and WaitUntil spins the event loop until a condition holds.
 */
#include "common/FakeOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "platform/DesktopOpen.h"

FakeOpener::FakeOpener(int exitCode) {
  QFile script(dir_.filePath(QStringLiteral("xdg-open")));
  if (!script.open(QIODevice::WriteOnly)) return;
  // One argument per record, ended by a NUL, so that any text survives.
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" >> '%1'\nexit %2\n")
                   .arg(dir_.filePath(QStringLiteral("log")))
                   .arg(exitCode)
                   .toUtf8());
  script.close();
  // The script must be executable by its owner, or starting it would fail.
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  DesktopOpen::SetProgramForTesting(script.fileName());
}

FakeOpener::~FakeOpener() { DesktopOpen::SetProgramForTesting({}); }

QStringList FakeOpener::Opened() const {
  QFile log(dir_.filePath(QStringLiteral("log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList arguments = QString::fromUtf8(log.readAll()).split(QChar(0));
  // Splitting "a\0b\0" gives "a", "b" and a trailing empty entry, which is removed here. An empty
  // log gives one empty entry and so an empty list.
  arguments.removeLast();  // after the last NUL
  return arguments;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  // done() is asked once more so that the answer reflects the state at the deadline.
  return done();
}
