/*
 * Each test here builds an old state (a 23060-row working copy, an earlier export file or a
 * preferences file) and hands KillAtRandom::Run three callbacks. The first restores that state
 * before every round. The second runs in the forked child: it connects, performs one user-facing
 * write, and reports success through its return value. The third classifies what is left as "old",
 * "new" or a description of the damage. Expect then demands "new" from both unkilled runs and
 * nothing but "old" or "new" from the killed ones.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/DevelopExchange.h"
#include "common/KillAtRandom.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "glyphdb/GlyphsApp.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/SemanticNames.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/GlyphListExport.h"
#include "platform/KeyboardState.h"
#include "platform/ScreenArea.h"
#include "shared/Preferences.h"

namespace {

// Every write that changes the user's files, killed at random moments: the
// working copy opens, passes the integrity check and holds all the old values
// or all the new ones; the preferences file parses and holds the old or the
// new settings; an exported file is the earlier one or the whole new one.
class WriteKillTest : public FreshSupportFolder {
 protected:
  // CopyState and the NameSave check compare their counts against this, so a lost or added row
  // shows up as "<n> rows" rather than passing.
  static constexpr int kRows = 23060;  // CIDs 0 to 23059

  void SetUp() override {
    FreshSupportFolder::SetUp();
    // Without a valid scratch folder, Scratch() would build paths on an empty folder path, so the
    // test stops here before writing anything.
    ASSERT_TRUE(scratch_.isValid());
  }
  void TearDown() override {
    // The shared connection and the preference, keyboard and screen overrides are static, so each
    // is reset here or the next test would inherit it.
    InfoDB::DB().Close();
    Preferences::ResetForTesting();
    KeyboardState::SetForTesting(std::nullopt);
    ScreenArea::SetMainAvailableForTesting(std::nullopt);
  }

  QString Scratch(const QString& name) const {
    return QDir(scratch_.path()).filePath(name);
  }
  QString WorkingCopy() const { return Scratch("AJ1.sqlite"); }

  // The old working copy: every row's name "old-<cid>" and Glyphs name
  // "g-<cid>".
  void MakeOldCopy() {
    // Built once per test in old.sqlite; every round copies it afresh through RestoreOldCopy
    // instead of inserting the rows again.
    Sqlite::Connection db;
    ASSERT_TRUE(db.Open(Scratch("old.sqlite"), Sqlite::OpenMode::Create));
    ASSERT_TRUE(db.Exec(WholeTable::CreateTableStatement()));
    // All 23060 inserts share one transaction, so the table is written in a single commit.
    Sqlite::Transaction transaction(db);
    Sqlite::Statement insert(
        db, "INSERT INTO AJ1 (cid, name, glyphs) VALUES (?1, 'old-' || ?1, 'g-' || ?1)");
    for (int cid = 0; cid < kRows; ++cid) {
      // One prepared statement serves every row; Reset clears the previous step before the next
      // bind.
      insert.Reset();
      insert.BindText(1, QString::number(cid));
      ASSERT_TRUE(insert.Run());
    }
    ASSERT_TRUE(transaction.Commit());
  }

  void RestoreOldCopy() {
    // The parent's shared connection is closed first so that no open handle still refers to the
    // file about to be replaced.
    InfoDB::DB().Close();
    // A journal left by a killed round would otherwise be rolled back into the fresh copy the next
    // time it is opened. QFile::copy also refuses to overwrite, so the old copy must go too.
    for (const char* leftover : {"AJ1.sqlite", "AJ1.sqlite-journal"})
      QFile::remove(Scratch(leftover));
    ASSERT_TRUE(QFile::copy(Scratch("old.sqlite"), WorkingCopy()));
  }

  // The child's side: the shared connection on the working copy.
  bool ConnectInChild() {
    // Runs after the fork, so the child opens its own handle on the working copy rather than using
    // one inherited from the parent.
    return InfoDB::DB().Open(WorkingCopy(), Sqlite::OpenMode::ReadWrite);
  }

  // "old" when every row's column matches oldPattern, "new" when it matches
  // newPattern (SQL LIKE patterns), else what is wrong. Opening read-write
  // lets SQLite roll back what a killed write left in its journal.
  QString CopyState(const QString& column, const QString& oldPattern,
                    const QString& newPattern) {
    Sqlite::Connection db;
    if (!db.Open(WorkingCopy(), Sqlite::OpenMode::ReadWrite))
      return "unopenable: " + db.LastError();
    // The integrity check comes first, so a structurally broken file is reported as "damaged"
    // before any of its values are read.
    Sqlite::Statement check(db, "PRAGMA integrity_check");
    if (check.Step() != Sqlite::StepResult::Row || check.ColumnText(0) != "ok")
      return "damaged";
    // A column name cannot be bound, so it is spliced in with arg; the patterns are bound. Each
    // LIKE yields 0 or 1, so each sum counts the matching rows.
    Sqlite::Statement summary(db, QStringLiteral("SELECT count(*), sum(%1 LIKE ?1), "
                                                 "sum(%1 LIKE ?2) FROM AJ1")
                                      .arg(column));
    summary.BindText(1, oldPattern);
    summary.BindText(2, newPattern);
    if (summary.Step() != Sqlite::StepResult::Row) return "no table";
    const int count = summary.ColumnText(0).toInt();
    // The row count is checked first; a lost row would otherwise still let every remaining row
    // match one pattern.
    if (count != kRows) return QStringLiteral("%1 rows").arg(count);
    // "old" is tested before "new", so when both patterns match every row the copy counts as old.
    // After DevelopImport, for example, the sums are 0 and 23060 and the answer is "new".
    if (summary.ColumnText(1).toInt() == kRows) return "old";
    if (summary.ColumnText(2).toInt() == kRows) return "new";
    return QStringLiteral("mixed: %1 old, %2 new")
        .arg(summary.ColumnText(1), summary.ColumnText(2));
  }

  void Expect(const KillAtRandom::Result& result) {
    // RecordProperty stores the summary in the test's report even when every expectation passes.
    const std::string summary = KillAtRandom::Summary(result).toStdString();
    EXPECT_EQ(result.unkilled, "new") << summary;
    EXPECT_TRUE(result.faults.isEmpty()) << summary;
    EXPECT_EQ(result.afterKills, "new") << summary;
    RecordProperty("kills", summary);
  }

  QTemporaryDir scratch_;
  // After the fork the child works on its own copy of these scripted answers and records. What it
  // records is checked inside the write callback and reaches the parent only through the exit
  // code.
  ScriptedDialogs dialogs_;
};

TEST_F(WriteKillTest, DevelopImport) {
  MakeOldCopy();
  QByteArray file;
  for (int cid = 0; cid < kRows; ++cid) {
    // Lines are joined by newlines with none after the last, giving "0\tnew-0\n1\tnew-1…".
    if (cid) file += '\n';
    file += QStringLiteral("%1\tnew-%1").arg(cid).toUtf8();
  }
  QFile out(Scratch("names.csv"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(file);
  out.close();

  Expect(KillAtRandom::Run({
      [this] { RestoreOldCopy(); },
      [this] {
        dialogs_.fileAnswers = {Scratch("names.csv")};
        if (!ConnectInChild()) return false;
        DevelopExchange::DevelopImportWithKind("SemanticName");
        // The write counts as successful only when no message and exactly one alert were shown.
        return dialogs_.messages.isEmpty() && dialogs_.alerts.size() == 1;
      },
      [this] { return CopyState("name", "old-%", "new-%"); },
  }));
}

TEST_F(WriteKillTest, RemoveAllGlyphsNames) {
  MakeOldCopy();
  Expect(KillAtRandom::Run({
      [this] { RestoreOldCopy(); },
      [this] {
        if (!ConnectInChild()) return false;
        DevelopExchange::RemoveAllGlyphsName();
        return dialogs_.messages.isEmpty() && dialogs_.alerts.size() == 1;
      },
      [this] { return CopyState("glyphs", "g-%", ""); },
  }));
}

TEST_F(WriteKillTest, GlyphsImport) {
  MakeOldCopy();
  // A map of every CID but the last two, which the import then empties.
  QByteArray map;
  // Maps CIDs 0 to 23057 to "n-<cid>"; the last two CIDs are absent from the map.
  for (int cid = 0; cid < kRows - 2; ++cid)
    map += QStringLiteral("%1\tn-%1\n").arg(cid).toUtf8();
  const QString bundle = Scratch("Glyphs 3.app");
  const QString mapFile =
      bundle +
      "/Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources/MapFileAdobe-Japan1.txt";
  // The map file is placed at that path inside the bundle folder that is given to the folder
  // dialog.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(mapFile).path()));
  QFile out(mapFile);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(map);
  out.close();

  Expect(KillAtRandom::Run({
      [this] { RestoreOldCopy(); },
      [this, bundle] {
        dialogs_.folderAnswers = {bundle};
        if (!ConnectInChild()) return false;
        GlyphsApp::Get();
        return dialogs_.messages.isEmpty() && dialogs_.alerts.size() == 1;
      },
      [this] {
        // The last two CIDs hold "" after the import.
        const QString state = CopyState("glyphs", "g-%", "n-%");
        // A finished import leaves 23058 rows matching "n-%" and two empty ones, so CopyState
        // reports exactly this mix. A killed round that left everything untouched returns "old"
        // here unchanged.
        if (state != "mixed: 0 old, 23058 new") return state;
        Sqlite::Connection db;
        // A read-only open is enough because CopyState has already opened the file read-write,
        // which rolls back any leftover journal.
        db.Open(WorkingCopy(), Sqlite::OpenMode::ReadOnly);
        Sqlite::Statement last(db,
                               "SELECT count(*) FROM AJ1 WHERE glyphs = '' AND "
                               "cid IN ('23058', '23059')");
        return last.Step() == Sqlite::StepResult::Row && last.ColumnText(0) == "2"
                   ? QString("new")
                   : QString("last two not emptied");
      },
  }));
}

TEST_F(WriteKillTest, NameSave) {
  MakeOldCopy();
  Expect(KillAtRandom::Run({
      [this] { RestoreOldCopy(); },
      [this] {
        if (!ConnectInChild()) return false;
        return SemanticNames::Save(InfoDB::DB(), "12345", "Renamed.glyph").outcome ==
               SemanticNames::SaveResult::Outcome::Saved;
      },
      [this]() -> QString {
        // The check and the row count; every other row keeps its name.
        const QString whole = CopyState("name", "old-%", "%");
        if (whole != "old" && whole != "new") return whole;
        Sqlite::Connection db;
        db.Open(WorkingCopy(), Sqlite::OpenMode::ReadOnly);
        Sqlite::Statement others(
            db, "SELECT count(*) FROM AJ1 WHERE cid <> '12345' AND name = 'old-' || cid");
        if (others.Step() != Sqlite::StepResult::Row ||
            others.ColumnText(0).toInt() != kRows - 1)
          return "other rows changed";
        Sqlite::Statement row(db, "SELECT name FROM AJ1 WHERE cid = '12345'");
        if (row.Step() != Sqlite::StepResult::Row) return "row lost";
        if (row.ColumnText(0) == "old-12345") return "old";
        if (row.ColumnText(0) == "Renamed.glyph") return "new";
        return "name " + row.ColumnText(0);
      },
  }));
}

// The state of an export's file: the old bytes, the whole new ones, or what
// is wrong. A killed export also leaves the temporary file it was writing
// beside the target; those are counted.
QString ExportState(const QString& path, const QByteArray& oldBytes,
                    const QByteArray& newBytes) {
  QFile file(path);
  // A missing file means the old target was removed without the new one taking its place.
  if (!file.open(QIODevice::ReadOnly)) return "missing";
  const QByteArray bytes = file.readAll();
  if (bytes == oldBytes) return "old";
  if (bytes == newBytes) return "new";
  return QStringLiteral("half written: %1 of %2 bytes")
      .arg(bytes.size())
      .arg(newBytes.size());
}

int Leftovers(const QString& folder, const QString& target) {
  const QStringList names = QDir(folder).entryList(QDir::Files);
  // Counts files whose name starts with the target's name but is not the target itself, such as
  // "All.csv" followed by any suffix.
  return std::count_if(names.begin(), names.end(), [&](const QString& name) {
    return name != target && name.startsWith(target);
  });
}

TEST_F(WriteKillTest, DevelopExport) {
  MakeOldCopy();
  QByteArray expected;
  // The export is expected to write "cid\told-name" lines joined by newlines, with no newline
  // after the last.
  for (int cid = 0; cid < kRows; ++cid) {
    if (cid) expected += '\n';
    expected += QStringLiteral("%1\told-%1").arg(cid).toUtf8();
  }
  const QString target = Scratch("Develop-SemanticName.csv");
  const auto result = KillAtRandom::Run({
      [&] {
        // Each round restores both the working copy and the earlier export that the write must
        // replace as a whole.
        RestoreOldCopy();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("earlier export");
      },
      [&] {
        dialogs_.fileAnswers = {target};
        if (!ConnectInChild()) return false;
        DevelopExchange::DevelopExportWithKind("SemanticName");
        return dialogs_.messages.isEmpty();
      },
      [&] { return ExportState(target, "earlier export", expected); },
  });
  Expect(result);
  // Leftover temporary files are only recorded here; PngExport alone asserts that there are none.
  RecordProperty("leftover_temporary_files",
                 Leftovers(scratch_.path(), "Develop-SemanticName.csv"));
}

TEST_F(WriteKillTest, WholeTableExport) {
  MakeOldCopy();
  QByteArray expected("cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org");
  for (int cid = 0; cid < kRows; ++cid)
    expected += QStringLiteral("\n%1\t\t\t\t\told-%1\tg-%1\t").arg(cid).toUtf8();
  const QString target = Scratch("All.csv");
  const auto result = KillAtRandom::Run({
      [&] {
        RestoreOldCopy();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("earlier export");
      },
      [&] {
        dialogs_.fileAnswers = {target};
        if (!ConnectInChild()) return false;
        InfoDB::ExportAll();
        return dialogs_.messages.isEmpty();
      },
      [&] { return ExportState(target, "earlier export", expected); },
  });
  Expect(result);
  RecordProperty("leftover_temporary_files", Leftovers(scratch_.path(), "All.csv"));
}

TEST_F(WriteKillTest, GlyphListExport) {
  QList<GlyphRow> rows;
  for (int cid = 0; cid < kRows; ++cid) {
    GlyphRow row;
    row.cid = QString::number(cid);
    row.name = "name-" + row.cid;
    rows.append(row);
  }
  const GlyphListExport::RowRefs refs = GlyphListExport::Refs(rows);
  // The expected bytes come from the same function the export uses, so this test checks only that
  // the file is replaced whole, not its content. No database is involved.
  const QByteArray expected = GlyphListExport::AllColumns(refs);
  const QString target = Scratch(ExportCommands::kAllColumnsName);
  const auto result = KillAtRandom::Run({
      [&] {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("earlier export");
      },
      [&] {
        dialogs_.fileAnswers = {target};
        return ExportCommands::ExportGlyphList(ExportCommands::ListForm::AllColumns,
                                               refs) &&
               dialogs_.alerts.isEmpty();
      },
      [&] { return ExportState(target, "earlier export", expected); },
  });
  Expect(result);
  RecordProperty("leftover_temporary_files",
                 Leftovers(scratch_.path(), ExportCommands::kAllColumnsName));
}

TEST_F(WriteKillTest, PngExport) {
  // A picture of twice the pixels per point, so that the encoding takes a
  // while; the whole new file is what an unkilled export writes.
  QWidget window;
  const QString target = Scratch("CID+1234.png");
  dialogs_.fileAnswers = {Scratch("reference.png")};
  // An unkilled export in the parent produces the reference bytes; the size check keeps an almost
  // empty reference from making the comparison meaningless.
  ASSERT_TRUE(ExportCommands::ExportPng("CID+1234", {}, 2.0, window));
  QFile reference(Scratch("reference.png"));
  ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
  const QByteArray expected = reference.readAll();
  ASSERT_GT(expected.size(), 1000);

  const auto result = KillAtRandom::Run({
      [&] {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("earlier export");
      },
      [&] {
        dialogs_.fileAnswers = {target};
        return ExportCommands::ExportPng("CID+1234", {}, 2.0, window) &&
               dialogs_.alerts.isEmpty();
      },
      [&] { return ExportState(target, "earlier export", expected); },
  });
  Expect(result);
  const int leftovers = Leftovers(scratch_.path(), "CID+1234.png");
  // Unlike the other exports, the PNG export must leave no file beside its target.
  EXPECT_EQ(leftovers, 0);
  RecordProperty("leftover_temporary_files", leftovers);
}

TEST_F(WriteKillTest, PreferencesSave) {
  KeyboardState::SetForTesting(Qt::NoModifier);
  // Both overrides are cleared again in TearDown.
  ScreenArea::SetMainAvailableForTesting(QRect(0, 25, 1440, 875));
  // A large member the application does not know makes the file long enough
  // for kills to land while it is written.
  nlohmann::ordered_json old = {{"ListSize", 11}, {"BaseWinWidth", 680}};
  // 200000 sevens under a key the preferences do not use; the state check below also requires Save
  // to carry this member through.
  old["Later"] = std::vector<int>(200000, 7);
  const std::string oldText = old.dump(2);
  // SupportPath points into the fresh support folder set up by FreshSupportFolder.
  const QString prefs = SupportPath("varentis.pref");

  Expect(KillAtRandom::Run({
      [&] {
        QFile file(prefs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(oldText.data(), qint64(oldText.size()));
        file.close();
        Preferences::ResetForTesting();
        // Reading the file back makes the in-memory preferences start from the old values in every
        // round.
        Preferences::Read({});
      },
      [] {
        Preferences::pListSize = 14;
        Preferences::pBaseWinWidth = 900;
        Preferences::Save();
        return true;
      },
      [&]() -> QString {
        QFile file(prefs);
        if (!file.open(QIODevice::ReadOnly)) return "missing";
        const auto json =
            nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) return "does not parse";
        // A missing member yields null, whose size is 0, so it is reported as lost.
        if (json.value("Later", nlohmann::json()).size() != 200000) return "member lost";
        const auto size = json.value("ListSize", 0);
        const auto width = json.value("BaseWinWidth", 0);
        if (size == 11 && width == 680) return "old";
        if (size == 14 && width == 900) return "new";
        return QStringLiteral("ListSize %1, BaseWinWidth %2").arg(size).arg(width);
      },
  }));
}

}  // namespace
