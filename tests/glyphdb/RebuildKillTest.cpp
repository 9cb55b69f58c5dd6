#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include "GlyphdbFixtures.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"

namespace {

// A rebuild killed at a random moment, in a child process, leaves a working
// copy that opens and holds either all the old rows or all the new ones.
class RebuildKillTest : public GlyphdbTest {
 protected:
  static constexpr int kOldRows = 3000;
  static constexpr int kNewRows = 4000;

  void SetUp() override {
    GlyphdbTest::SetUp();
    QList<CellRow> rows;
    for (int cid = 0; cid < kOldRows; ++cid) {
      rows.append(
          Fixtures::Glyph(QString::number(cid), QStringLiteral("old-%1").arg(cid)));
    }
    Fixtures::MakeAJ1(ScratchPath("old.sqlite"), rows);
    QByteArray text("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org");
    for (int cid = 0; cid < kNewRows; ++cid) {
      text += QStringLiteral("\n%1\t2\tfull\tfull\t4E00, 4E01\tnew-%1\tglyph-%1\t")
                  .arg(cid)
                  .toUtf8();
    }
    Fixtures::WriteFile(ScratchPath("new.csv"), text);
  }

  void RestoreOldCopy() {
    QFile::remove(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(QFile::copy(ScratchPath("old.sqlite"), SupportPath("AJ1.sqlite")));
  }

  // Forks a child that connects and rebuilds; kills it after delay (or lets it
  // finish when delay is negative) and answers the time it ran.
  qint64 RunChild(qint64 delayMicroseconds) {
    dialogs_.fileAnswers = {ScratchPath("new.csv")};
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
      const bool ok = InfoDB::Connect();
      if (ok) InfoDB::Make();
      _exit(ok && dialogs_.messages.isEmpty() ? 0 : 1);
    }
    if (delayMicroseconds >= 0) {
      usleep(useconds_t(delayMicroseconds));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (delayMicroseconds < 0) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return timer.nsecsElapsed() / 1000;
  }

  // "old", "new", or what is wrong with the working copy.
  QString WorkingCopyState() {
    Sqlite::Connection db;
    if (!db.Open(SupportPath("AJ1.sqlite"), Sqlite::OpenMode::ReadWrite)) {
      return "unopenable: " + db.LastError();
    }
    Sqlite::Statement check(db, "PRAGMA integrity_check");
    if (check.Step() != Sqlite::StepResult::Row || check.ColumnText(0) != "ok") {
      return "damaged";
    }
    Sqlite::Statement summary(
        db, "SELECT count(*), sum(name LIKE 'old-%'), sum(name LIKE 'new-%') FROM AJ1");
    if (summary.Step() != Sqlite::StepResult::Row) return "no table";
    const int count = summary.ColumnText(0).toInt();
    if (count == kOldRows && summary.ColumnText(1).toInt() == kOldRows) return "old";
    if (count == kNewRows && summary.ColumnText(2).toInt() == kNewRows) return "new";
    return QStringLiteral("mixed: %1 rows").arg(count);
  }
};

TEST_F(RebuildKillTest, KilledAtRandomMomentsLeavesOldOrNew) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0", "template")});
  RestoreOldCopy();
  const qint64 full = RunChild(-1);
  ASSERT_EQ(WorkingCopyState(), "new");

  QRandomGenerator random(7);
  int olds = 0;
  int news = 0;
  for (int round = 0; round < 30; ++round) {
    RestoreOldCopy();
    RunChild(random.bounded(full + full / 5));
    const QString state = WorkingCopyState();
    ASSERT_TRUE(state == "old" || state == "new") << state.toStdString();
    (state == "old" ? olds : news)++;
  }
  // The leftovers of a killed rebuild do not disturb the next one.
  RestoreOldCopy();
  RunChild(-1);
  EXPECT_EQ(WorkingCopyState(), "new");
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite.rebuild")));
  EXPECT_GT(olds, 0);
  RecordProperty("killed_with_old_rows", olds);
  RecordProperty("killed_with_new_rows", news);
}

}  // namespace
