#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Proof that a write survives being killed: the write runs in a forked child
// that is killed with SIGKILL at random moments, and what it leaves behind is
// inspected after each kill. The state must always be the whole old one or
// the whole new one.
namespace KillAtRandom {

struct Write {
  // Puts the old state in place; runs in the test process before each run.
  std::function<void()> prepare;
  // The write; runs in the child, which exits 0 when it answers true.
  std::function<bool()> write;
  // "old", "new", or a description of what is wrong with the state.
  std::function<QString()> state;
};

struct Result {
  int olds = 0;                 // kills that left the old state
  int news = 0;                 // kills that left the new state
  QStringList faults;           // states of kills that left neither, with the delay
  qint64 fullMicroseconds = 0;  // one run without a kill, fork included
  QString unkilled;             // the state an unkilled run left ("new" when right)
  QString afterKills;           // the state of an unkilled run after all the kills
};

// One run without a kill to learn how long the write takes, then `rounds`
// runs each killed after a random delay within 1.2 times that, then another
// unkilled run (the leftovers of the killed ones must not disturb it). The
// seed makes the delays the same from one test run to the next.
Result Run(const Write& write, int rounds = 30, quint32 seed = 7);

// The result in one line, for the test's recorded properties and failures.
QString Summary(const Result& result);

}  // namespace KillAtRandom
