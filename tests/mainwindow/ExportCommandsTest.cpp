/*
 * Checks the three export commands on their own, without a window: the all-columns and CID-only
 * glyph list files and the PNG picture. Run scripts the save dialog's one answer and runs command
 * 0, 1 or 2 on the same two rows, and the tests then read back the file, the recorded dialog
 * requests and the alerts. The fixture's constructor resets the remembered dialog folder, so the
 * first dialog of each test opens in the home folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "common/FileSizeLimit.h"
#include "common/PngReadBack.h"
#include "common/ScriptedDialogs.h"
#include "glyphdb/GlyphRow.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/GlyphListExport.h"
#include "shared/General.h"

namespace {

// The alert lines of failed writes of these files, joined by line breaks.
std::string WriteFailures(const QStringList& paths) {
  QStringList lines;
  for (const QString& path : paths)
    lines << ScriptedDialogs::WriteFailureLine(path, "File too large");
  return lines.join("\n").toStdString();
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed open ends only this helper; the calling test then goes on with the file unwritten.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The rows differ only in CID; glyphs stays empty, so each all-columns line ends with a tab.
QList<GlyphRow> Rows() {
  GlyphRow a;
  a.cid = "1125";
  a.sup = "0";
  a.w = "full";
  a.h = "prop";
  a.cmap = "U+4E00";
  a.name = "one";
  GlyphRow b = a;
  b.cid = "7";
  return {a, b};
}

class ExportCommandsTest : public ::testing::Test {
 protected:
  // Each test starts where a first run would, whatever an earlier test wrote.
  ExportCommandsTest() { General::ResetLastDialogFolderForTesting(); }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  // Runs one of the three commands with the dialog scripted to answer path.
  bool Run(int command, const QString& answer) {
    dialogs_.fileAnswers = {answer};
    const QList<GlyphRow> rows = Rows();
    // The refs point into rows, which lives until Run returns, after the command has used them.
    const GlyphListExport::RowRefs refs = GlyphListExport::Refs(rows);
    switch (command) {
      case 0:
        return ExportCommands::ExportGlyphList(ExportCommands::ListForm::AllColumns,
                                               refs);
      case 1:
        return ExportCommands::ExportGlyphList(ExportCommands::ListForm::CIDOnly, refs);
      default:
        // The picture command is given the name CID+1234 and ratio 1.0; the dialog below suggests
        // that name with .png.
        return ExportCommands::ExportPng("CID+1234", {}, 1.0, window_);
    }
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  QWidget window_;
};

TEST_F(ExportCommandsTest, WritesTheChosenFile) {
  EXPECT_TRUE(Run(0, Path("all.txt")));
  EXPECT_EQ(Contents(Path("all.txt")),
            "1125\t0\tfull\tprop\tU+4E00\tone\t\n7\t0\tfull\tprop\tU+4E00\tone\t");
  EXPECT_TRUE(Run(1, Path("cid.txt")));
  EXPECT_EQ(Contents(Path("cid.txt")), "1125\n7");
  EXPECT_TRUE(Run(2, Path("CID+1234.png")));
  EXPECT_TRUE(PngReadBack::FromFile(Path("CID+1234.png")).ok);

  ASSERT_EQ(dialogs_.fileRequests.size(), 3);
  const QStringList suggested = {"GlyphList-All.txt", "GlyphList-CID.txt",
                                 "CID+1234.png"};
  // Only the picture dialog names an extension.
  const QStringList extension = {"", "", "png"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs_.fileRequests[i].kind, "save");
    EXPECT_EQ(dialogs_.fileRequests[i].suggestedName, suggested[i]);
    EXPECT_EQ(dialogs_.fileRequests[i].extension, extension[i]);
    // The home folder the first time, then the folder last used.
    EXPECT_EQ(dialogs_.fileRequests[i].folder,
              i == 0 ? QDir::homePath() : folder_.path());
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(ExportCommandsTest, CancelledDialogWritesNothing) {
  for (int command = 0; command < 3; ++command) {
    Put(Path("old"), "old");
    // An empty answer cancels: false is returned and the old file is untouched.
    EXPECT_FALSE(Run(command, "")) << command;
    EXPECT_EQ(Contents(Path("old")), "old");
  }
  // No command created a file of its own.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"old"});
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(ExportCommandsTest, FailedWriteIsReportedAndLeavesTheOldFile) {
  for (int command = 0; command < 3; ++command) {
    Put(Path("old"), "old");
    bool acted = false;
    {
      const FileSizeLimit full(4);
      // The limit is active only inside this block, so Put and Contents after it work normally.
      acted = Run(command, Path("old"));
    }
    // Each command reports acting, though its write failed.
    EXPECT_TRUE(acted) << command;
    EXPECT_EQ(Contents(Path("old")), "old") << command;
  }
  EXPECT_EQ(dialogs_.AlertLines().join("\n").toStdString(),
            WriteFailures({Path("old"), Path("old"), Path("old.png")}));

  // A folder that does not exist fails at once.
  dialogs_.alerts.clear();
  EXPECT_TRUE(Run(1, Path("missing/cid.txt")));
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message, "Error accessing file.");
  // The alert carries an explanation beside its fixed message.
  EXPECT_FALSE(dialogs_.alerts[0].explanation.isEmpty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"old"});
}

}  // namespace
