#include "common/KillAtRandom.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace KillAtRandom {
namespace {

// Runs the write in a child; kills it after delay microseconds, or lets it
// finish when delay is negative. Answers the microseconds until it ended, or
// -1 when an unkilled child failed.
qint64 RunChild(const Write& write, qint64 delay) {
  QElapsedTimer timer;
  timer.start();
  const pid_t child = fork();
  if (child == 0) {
    // No exit handlers or destructors of the parent's objects in the child.
    _exit(write.write() ? 0 : 1);
  }
  if (child < 0) return -1;
  if (delay >= 0) {
    usleep(useconds_t(delay));
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const qint64 elapsed = timer.nsecsElapsed() / 1000;
  if (delay < 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return -1;
  return elapsed;
}

}  // namespace

Result Run(const Write& write, int rounds, quint32 seed) {
  Result result;
  write.prepare();
  result.fullMicroseconds = RunChild(write, -1);
  result.unkilled =
      result.fullMicroseconds < 0 ? QStringLiteral("the write failed") : write.state();
  if (result.fullMicroseconds < 0) return result;

  QRandomGenerator random(seed);
  const qint64 span = result.fullMicroseconds + result.fullMicroseconds / 5 + 1;
  for (int round = 0; round < rounds; ++round) {
    write.prepare();
    const qint64 delay = random.bounded(span);
    RunChild(write, delay);
    const QString state = write.state();
    if (state == QLatin1String("old")) {
      ++result.olds;
    } else if (state == QLatin1String("new")) {
      ++result.news;
    } else {
      result.faults.append(
          QStringLiteral("killed after %1 us: %2").arg(delay).arg(state));
    }
  }

  write.prepare();
  result.afterKills =
      RunChild(write, -1) < 0 ? QStringLiteral("the write failed") : write.state();
  return result;
}

QString Summary(const Result& result) {
  return QStringLiteral("write %1 us; killed: %2 old, %3 new, %4 neither%5")
      .arg(result.fullMicroseconds)
      .arg(result.olds)
      .arg(result.news)
      .arg(result.faults.size())
      .arg(result.faults.isEmpty()
               ? QString()
               : QStringLiteral(" (") + result.faults.join("; ") + ")");
}

}  // namespace KillAtRandom
