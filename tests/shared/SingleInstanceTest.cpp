#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "platform/SingleInstance.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  QString Folder() const { return dir_.filePath(QStringLiteral("varentis")); }
  QString LockPath() const {
    return QDir(Folder()).filePath(SingleInstance::LockFileName());
  }

  // Runs events until done is set or ten seconds pass.
  static void RunEventsUntil(const std::atomic<bool>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }

  QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, OneHolderPerFolderUntilItEnds) {
  ASSERT_TRUE(dir_.isValid());
  auto first = std::make_unique<SingleInstance>(Folder());
  ASSERT_EQ(first->ClaimFolder(), SingleInstance::Claim::Held);
  EXPECT_TRUE(QFile::exists(LockPath()));

  // The same folder spelt another way is the same folder.
  SingleInstance second(Folder() + QStringLiteral("/../varentis/"));
  EXPECT_EQ(second.ClaimFolder(), SingleInstance::Claim::HeldByAnother);
  EXPECT_EQ(SingleInstance::ServerName(Folder()),
            SingleInstance::ServerName(Folder() + QStringLiteral("/../varentis/")));
  // Another folder is free.
  SingleInstance elsewhere(dir_.filePath(QStringLiteral("other")));
  EXPECT_EQ(elsewhere.ClaimFolder(), SingleInstance::Claim::Held);
  EXPECT_NE(SingleInstance::ServerName(Folder()),
            SingleInstance::ServerName(dir_.filePath(QStringLiteral("other"))));

  first.reset();
  EXPECT_FALSE(QFile::exists(LockPath()));
  SingleInstance next(Folder());
  EXPECT_EQ(next.ClaimFolder(), SingleInstance::Claim::Held);
}

// A process that crashed leaves its lock file behind; the next start takes
// the folder all the same.
TEST_F(SingleInstanceTest, ALockLeftByAnEndedProcessDoesNotCount) {
  ASSERT_TRUE(dir_.isValid());
  QByteArray contents;
  {
    SingleInstance holder(Folder());
    ASSERT_EQ(holder.ClaimFolder(), SingleInstance::Claim::Held);
    QFile lock(LockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    contents = lock.readAll();
  }
  // The same lock, written by a process that has ended since.
  QProcess ended;
  ended.start(QStringLiteral("true"), {});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 pid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  contents = QByteArray::number(pid) + contents.mid(contents.indexOf('\n'));
  QFile stale(LockPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write(contents);
  stale.close();

  SingleInstance next(Folder());
  EXPECT_EQ(next.ClaimFolder(), SingleInstance::Claim::Held);
}

TEST_F(SingleInstanceTest, ALaterStartIsAnsweredOnlyOnceTheHolderListens) {
  ASSERT_TRUE(dir_.isValid());
  SingleInstance holder(Folder());
  ASSERT_EQ(holder.ClaimFolder(), SingleInstance::Claim::Held);
  int requests = 0;
  QObject::connect(&holder, &SingleInstance::anotherStart, [&] { ++requests; });

  // Still starting up: nobody answers.
  SingleInstance later(Folder());
  ASSERT_EQ(later.ClaimFolder(), SingleInstance::Claim::HeldByAnother);
  EXPECT_FALSE(later.HandOver(300));
  EXPECT_EQ(requests, 0);

  // A socket left by an ended holder under the same name is replaced.
  QFile leftOver(QDir(QDir::tempPath()).filePath(SingleInstance::ServerName(Folder())));
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  ASSERT_TRUE(holder.Listen());
  std::atomic<bool> done = false;
  std::atomic<bool> answered = false;
  std::thread start([&] {
    answered = later.HandOver(5000);
    done = true;
  });
  RunEventsUntil(done);
  start.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(requests, 1);
}

}  // namespace
