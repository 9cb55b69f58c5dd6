#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "platform/SingleInstance.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  // A runtime folder of this test's own, as a desktop session gives one.
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    ASSERT_TRUE(QFile::setPermissions(
        runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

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
  QTemporaryDir runtime_;
  QByteArray previousRuntime_;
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

  // Still starting up: nobody answers.
  SingleInstance later(Folder());
  ASSERT_EQ(later.ClaimFolder(), SingleInstance::Claim::HeldByAnother);
  EXPECT_EQ(later.ClaimOrHandOver(300), SingleInstance::Start::NoAnswer);
  EXPECT_EQ(requests, 0);

  // A socket left by an ended holder under the same name is replaced.
  QFile leftOver(SingleInstance::ServerName(Folder()));
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  ASSERT_EQ(holder.Listen([&] {
    ++requests;
    return true;
  }),
            QString());
  std::atomic<bool> done = false;
  std::atomic<SingleInstance::Start> start = SingleInstance::Start::Held;
  std::thread thread([&] {
    start = later.ClaimOrHandOver(5000);
    done = true;
  });
  RunEventsUntil(done);
  thread.join();
  EXPECT_EQ(start, SingleInstance::Start::HandedOver);
  EXPECT_EQ(requests, 1);
}

// The socket lies in the user's runtime folder, never in a folder that
// another account can enter: there nobody else can listen first under the
// name a later start talks to. A runtime folder that is not private is
// made private or not used at all.
TEST_F(SingleInstanceTest, TheSocketLiesInAFolderOnlyTheUserCanEnter) {
  ASSERT_TRUE(dir_.isValid());
  const QString name = SingleInstance::ServerName(Folder());
  EXPECT_EQ(QFileInfo(name).absolutePath(), runtime_.path());

  const QString shared = dir_.filePath(QStringLiteral("shared"));
  const QString file = dir_.filePath(QStringLiteral("file"));
  const QString link = dir_.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(runtime_.path(), link));
  const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                 QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  for (const QString& runtime : {runtime_.path(), shared, file, link}) {
    SCOPED_TRACE(runtime.toStdString());
    if (runtime == shared) ASSERT_TRUE(QFile::setPermissions(shared, all));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QString why;
    const QString folder = SingleInstance::SocketFolder(&why);
    if (folder.isEmpty()) {
      EXPECT_FALSE(why.isEmpty());
      EXPECT_EQ(SingleInstance::ServerName(Folder()), QString());
      continue;
    }
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(info.ownerId(), ::geteuid());
    EXPECT_EQ(info.permissions() & all,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QFileInfo(SingleInstance::ServerName(Folder())).absolutePath(), folder);
  }
}

// A holder that cannot listen says why, and a later start does not take
// anyone else's answer for the holder's: it reports that nobody answered.
TEST_F(SingleInstanceTest, AFailedListenSaysWhy) {
  ASSERT_TRUE(dir_.isValid());
  SingleInstance holder(Folder());
  ASSERT_EQ(holder.ClaimFolder(), SingleInstance::Claim::Held);
  // Something under the socket's name that is no socket of an ended holder.
  const QString name = SingleInstance::ServerName(Folder());
  ASSERT_TRUE(QDir().mkpath(name + QStringLiteral("/inside")));
  const QString why = holder.Listen([] { return true; });
  EXPECT_TRUE(why.contains(name)) << why.toStdString();

  SingleInstance later(Folder());
  EXPECT_EQ(later.ClaimOrHandOver(300), SingleInstance::Start::NoAnswer);
}

// A later start that arrives while the holder is quitting gets no window
// from it; it waits for the holder to let the folder go and starts itself.
TEST_F(SingleInstanceTest, ALaterStartDuringAQuitStartsOnceTheHolderHasEnded) {
  ASSERT_TRUE(dir_.isValid());
  auto holder = std::make_unique<SingleInstance>(Folder());
  ASSERT_EQ(holder->ClaimFolder(), SingleInstance::Claim::Held);
  int refused = 0;
  ASSERT_EQ(holder->Listen([&] {
    ++refused;
    return false;  // quitting: no window opens
  }),
            QString());

  SingleInstance later(Folder());
  std::atomic<bool> done = false;
  std::atomic<SingleInstance::Start> start = SingleInstance::Start::HandedOver;
  std::thread thread([&] {
    start = later.ClaimOrHandOver(10000);
    done = true;
  });
  QElapsedTimer clock;
  clock.start();
  while (refused == 0 && clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_GT(refused, 0);
  EXPECT_FALSE(done);
  holder.reset();  // the quit is over
  RunEventsUntil(done);
  thread.join();
  EXPECT_EQ(start, SingleInstance::Start::Held);
}

}  // namespace
