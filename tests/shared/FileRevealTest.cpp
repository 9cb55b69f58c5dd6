/*
 * Checks that revealing a file asks a file manager over D-Bus to show it and, when none answers,
 * opens the file's folder instead. PrivateBus runs a dbus-daemon for as long as the fixture lives.
 * FileManagerThread serves FakeFileManager on that bus from its own thread and event loop, while
 * the test thread calls FileReveal::RevealOver over a second connection named app. The fake
 * records each call under its mutex, and the test reads that record only after the thread has
 * stopped.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "common/FakeOpener.h"
#include "platform/FileReveal.h"

namespace {

// A private message bus for one test, ended with it.
class PrivateBus {
 public:
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // With no dbus-daemon on the PATH the address stays empty, and SetUp skips the test.
    if (daemon.isEmpty()) return;
    process_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    if (!process_.waitForStarted(5000)) return;
    // The daemon prints its address as one line. Each wait lasts up to five seconds, and the loop
    // ends once a whole line can be read.
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    // trimmed drops the line's newline, so the address can be passed to connectToBus as it stands.
    address_ = QString::fromUtf8(process_.readLine()).trimmed();
  }
  // Killing the daemon and waiting for it means no bus outlives the fixture.
  ~PrivateBus() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  const QString& Address() const { return address_; }

 private:
  QProcess process_;
  QString address_;
};

// Answers ShowItems like a file manager and records the call.
class FakeFileManager final : public QDBusVirtualObject {
 public:
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    {
      QMutexLocker lock(&mutex);
      // A ShowItems call with a URI list and a startup id is recorded as
      // "org.freedesktop.FileManager1.ShowItems ass".
      calls << message.interface() + QLatin1Char('.') + message.member() +
                   QLatin1Char(' ') + message.signature();
      if (!message.arguments().isEmpty())
        uris = message.arguments().first().toStringList();
    }
    // Replying means the caller gets an answer rather than a timeout.
    bus.send(message.createReply());
    return true;
  }
  QString introspect(const QString&) const override { return {}; }

  QMutex mutex;
  QStringList calls;
  QStringList uris;
};

// Serves the fake file manager on its own thread, as another process would.
class FileManagerThread final : public QThread {
 public:
  FileManagerThread(QString address, FakeFileManager* manager)
      : address_(std::move(address)), manager_(manager) {}
  QSemaphore ready;

 protected:
  void run() override {
    {
      // The connection lives in this block so that it is gone before disconnectFromBus. The name
      // fm keeps it apart from the test's app connection in the same process.
      QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("fm"));
      bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
      bus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                manager_);
      // Released only after the service name and object are registered, so the test never calls
      // before anything is there to answer.
      ready.release();
      // Runs this thread's event loop, which dispatches the calls, until the test calls quit.
      exec();
      bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fm"));
  }

 private:
  QString address_;
  FakeFileManager* manager_;
};

class FileRevealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (bus_.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    // An empty file is enough, since only its path is revealed.
    QFile file(dir_.filePath(QStringLiteral("AJ1.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    path_ = file.fileName();
  }
  // AppBus opens the app connection afresh for each call, and this closes it between tests.
  void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("app")); }
  QDBusConnection AppBus() {
    return QDBusConnection::connectToBus(bus_.Address(), QStringLiteral("app"));
  }

  PrivateBus bus_;
  QTemporaryDir dir_;
  QString path_;
};

TEST_F(FileRevealTest, AsksTheFileManagerToShowTheFileSelected) {
  FakeFileManager manager;
  FileManagerThread thread(bus_.Address(), &manager);
  manager.moveToThread(&thread);  // it must answer while this thread waits
  thread.start();
  ASSERT_TRUE(thread.ready.tryAcquire(1, 10000));
  FakeOpener desktop(0);
  bool failed = false;
  // No file manager is on this bus, so the reveal must fall back.
  FileReveal::RevealOver(AppBus(), path_, [&](const QString&) { failed = true; });
  thread.quit();
  thread.wait();
  QMutexLocker lock(&manager.mutex);
  EXPECT_EQ(manager.calls, QStringList{"org.freedesktop.FileManager1.ShowItems ass"});
  EXPECT_EQ(manager.uris, QStringList{QUrl::fromLocalFile(path_).toString()});
  // Delivers any queued failure callback before failed is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(failed);
  EXPECT_TRUE(desktop.Opened().isEmpty());
}

TEST_F(FileRevealTest, OpensTheFolderWhenNoFileManagerAnswers) {
  QStringList failures;
  const auto fail = [&](const QString& tried) { failures << tried; };
  {
    FakeOpener desktop(0);
    FileReveal::RevealOver(AppBus(), path_, fail);
    ASSERT_TRUE(WaitUntil([&] { return !desktop.Opened().isEmpty(); }));
    EXPECT_EQ(desktop.Opened(), QStringList{dir_.path()});
  }
  // Neither a file manager nor an application for folders: xdg-open fails,
  // and the failure names the folder it was asked to open.
  FakeOpener nothing(3);
  FileReveal::RevealOver(AppBus(), path_, fail);
  EXPECT_TRUE(WaitUntil([&] { return !failures.isEmpty(); }));
  // Lets any second failure arrive, so the check below sees that there is exactly one.
  QCoreApplication::processEvents();
  EXPECT_EQ(failures, QStringList{dir_.path()});
}

}  // namespace
