/*
 * Checks that a glyph database rebuild, killed at random moments, leaves the working copy either
 * wholly old or wholly new. SetUp writes a 3000-row old table and a 4000-row tab-separated source.
 * Each KillAtRandom round restores the old copy, runs Connect and Make against the source, and
 * classifies the copy with WorkingCopyState. An unkilled run and the run after the kills must both
 * end "new", with no faults and no rebuild leftover.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "GlyphdbFixtures.h"
#include "common/KillAtRandom.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"

namespace {

// A rebuild killed at a random moment leaves a working copy that opens and
// holds either all the old rows or all the new ones.
class RebuildKillTest : public GlyphdbTest {
 protected:
  // The two counts differ, so the total alone already separates old from new before the name
  // prefixes are checked.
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
      // The source rows give each CID the name new-<cid>, two code points and an empty last
      // column, so a finished rebuild shows 4000 names starting with "new-".
      text += QStringLiteral("\n%1\t2\tfull\tfull\t4E00, 4E01\tnew-%1\tglyph-%1\t")
                  .arg(cid)
                  .toUtf8();
    }
    Fixtures::WriteFile(ScratchPath("new.csv"), text);
  }

  void RestoreOldCopy() {
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(QFile::copy(ScratchPath("old.sqlite"), SupportPath("AJ1.sqlite")));
  }

  // "old", "new", or what is wrong with the working copy.
  QString WorkingCopyState() {
    Sqlite::Connection db;
    if (!db.Open(SupportPath("AJ1.sqlite"), Sqlite::OpenMode::ReadWrite)) {
      return "unopenable: " + db.LastError();
    }
    // The integrity check runs before the count, so a torn file is reported as damaged rather than
    // as mixed.
    Sqlite::Statement check(db, "PRAGMA integrity_check");
    if (check.Step() != Sqlite::StepResult::Row || check.ColumnText(0) != "ok") {
      return "damaged";
    }
    Sqlite::Statement summary(
        db, "SELECT count(*), sum(name LIKE 'old-%'), sum(name LIKE 'new-%') FROM AJ1");
    if (summary.Step() != Sqlite::StepResult::Row) return "no table";
    const int count = summary.ColumnText(0).toInt();
    // Both the total and the prefix count must agree. For example, 3000 rows with any new- name
    // among them fall through to mixed.
    if (count == kOldRows && summary.ColumnText(1).toInt() == kOldRows) return "old";
    if (count == kNewRows && summary.ColumnText(2).toInt() == kNewRows) return "new";
    return QStringLiteral("mixed: %1 rows").arg(count);
  }
};

TEST_F(RebuildKillTest, KilledAtRandomMomentsLeavesOldOrNew) {
  Fixtures::MakeAJ1(ResourcePath("AJ1.sqlite"), {Fixtures::Glyph("0", "template")});
  const auto result = KillAtRandom::Run({
      [this] { RestoreOldCopy(); },
      [this] {
        dialogs_.fileAnswers = {ScratchPath("new.csv")};
        const bool ok = InfoDB::Connect();
        if (ok) InfoDB::Make();
        // A round succeeds only if Connect succeeds, Make runs and no message dialog was raised.
        return ok && dialogs_.messages.isEmpty();
      },
      [this] { return WorkingCopyState(); },
  });
  ASSERT_EQ(result.unkilled, "new");
  EXPECT_TRUE(result.faults.isEmpty()) << KillAtRandom::Summary(result).toStdString();
  // The leftovers of a killed rebuild do not disturb the next one.
  EXPECT_EQ(result.afterKills, "new");
  EXPECT_FALSE(QFile::exists(SupportPath("AJ1.sqlite.rebuild")));
  EXPECT_GT(result.olds, 0);
  RecordProperty("kills", KillAtRandom::Summary(result).toStdString());
}

}  // namespace
