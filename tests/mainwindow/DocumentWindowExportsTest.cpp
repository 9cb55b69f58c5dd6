/*
 * Checks the document window's export menu items end to end: when they are enabled, what the glyph
 * list exports write and in which order, how a cancel or a failed write leaves an existing file
 * alone, the PNG picture of the selected glyph, which folder the next save dialog opens in, and
 * the one-page test sheet. Each test shows rows through Show, then runs a menu item through
 * Invoke, whose scripted dialog gives one file answer. SetUp points the desktop folder at a
 * temporary folder and records opened paths instead of opening them; TearDown undoes both and
 * resets the preferences again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/FakeDocumentHost.h"
#include "common/FileSizeLimit.h"
#include "common/PngReadBack.h"
#include "common/ScriptedDialogs.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphView.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Preferences.h"

// Reaches the window's private test sheet.
struct DocumentWindowTestAccess {
  static void MakePDF(DocumentWindow& window) { window.MakePDF(); }
};

namespace {

// The alert lines of failed writes of these files, joined by line breaks.
std::string WriteFailures(const QStringList& paths) {
  // One alert line per path, in the order given, so a path hit twice is expected twice; the result
  // is a std::string so a mismatch prints as readable text.
  QStringList lines;
  for (const QString& path : paths)
    lines << ScriptedDialogs::WriteFailureLine(path, "File too large");
  return lines.join("\n").toStdString();
}

// Every row gets sup 0, w full, h prop and glyphs "g" plus the CID, so the all-columns line of CID
// 843 named b with no cmap reads 843, 0, full, prop, an empty cell, b, g843, joined by tabs.
GlyphRow Row(const QString& cid, const QString& name, const QString& cmap = {}) {
  GlyphRow row;
  row.cid = cid;
  row.sup = QStringLiteral("0");
  row.w = QStringLiteral("full");
  row.h = QStringLiteral("prop");
  row.cmap = cmap;
  row.name = name;
  row.glyphs = QStringLiteral("g") + cid;
  return row;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as "<missing>", so it never matches an expected empty file
  // by accident.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class DocumentWindowExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before the window is made, so it starts from default preferences whatever an earlier
    // test stored.
    Preferences::ResetForTesting();
    window_ = host_.CreateNewWindow();
    // The test sheet is written to the desktop folder, which now is the temporary folder that Path
    // names files in.
    AppPaths::SetDesktopFolderForTesting(folder_.path());
    // Opened paths are recorded, not opened, so the test sheet test can check that exactly its PDF
    // was opened.
    ExportCommands::SetOpenerForTesting([this](const QString& path) { opened_ << path; });
  }
  void TearDown() override {
    // Cleared here because the opener's lambda captures this fixture, which is destroyed after the
    // test.
    ExportCommands::SetOpenerForTesting(nullptr);
    AppPaths::SetDesktopFolderForTesting({});
    Preferences::ResetForTesting();
  }

  void Show(const QList<GlyphRow>& rows, bool sort = false) {
    // Resetting first lets one test call Show several times, as the enabling cases do, each time
    // from a fresh window state.
    window_->Initialize(DocumentWindow::Keep::Nothing);
    ResultView view;
    view.sort = sort;
    window_->ShowResult(rows, view);
  }
  // An empty answer acts as a cancelled dialog. The tests expect false when the command stops
  // without acting (cancel, or no selection) and true once it has acted, even if its write then
  // fails.
  std::optional<bool> Invoke(const char* item, const QString& answer = {}) {
    dialogs_.fileAnswers = {answer};
    return window_->MenuHandlerTable().Invoke(QString::fromLatin1(item), 0);
  }
  bool Enabled(const char* item) {
    // Menu state is refreshed from the current rows and selection before it is read.
    window_->EnableMenuItems();
    return host_.MenuItem(QString::fromLatin1(item))->isEnabled();
  }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  // The alerts of the exports; selecting a row without a glyph database
  // raises database alerts of its own.
  QStringList FileAlerts() const {
    // Keeps only alerts starting with the OK button and the file-access message.
    return dialogs_.AlertLines().filter(QRegularExpression("^OK\\|Error accessing file"));
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  FakeDocumentHost host_;
  DocumentWindow* window_ = nullptr;
  QStringList opened_;
};

TEST_F(DocumentWindowExportsTest, ListExportsNeedRowsAndThePictureASelection) {
  const struct {
    int rows;
    int selected;
    bool list;
    bool picture;
  } cases[] = {{0, -1, false, false}, {2, -1, true, false}, {2, 1, true, true}};
  for (const auto& c : cases) {
    QList<GlyphRow> rows;
    for (int i = 0; i < c.rows; ++i) rows << Row(QString::number(10 + i), "n");
    Show(rows);
    window_->glyphList()->SetSelectedRowIndex(c.selected);
    EXPECT_EQ(Enabled("GlyphListExportAllColumns"), c.list) << c.rows;
    EXPECT_EQ(Enabled("GlyphListExportCIDOnly"), c.list) << c.rows;
    EXPECT_EQ(Enabled("FileExportPNG"), c.picture) << c.selected;
  }
  // Without a selection the picture export stops before its dialog.
  window_->glyphList()->SetSelectedRowIndex(-1);
  // The empty fileRequests check below shows that no dialog was opened.
  EXPECT_EQ(Invoke("FileExportPNG", Path("x.png")), std::optional(false));
  EXPECT_TRUE(dialogs_.fileRequests.isEmpty());
}

TEST_F(DocumentWindowExportsTest, ListIsWrittenInItsCurrentOrder) {
  Show({Row("843", "b", "U+4E00,U+4E01"), Row("7", "", "U+0041"), Row("20", "a")});
  // Descending by name orders b, a, then the empty name, so the files must list 843, 20, 7:
  // neither the shown order nor CID order, only the list's current order.
  window_->glyphList()->SortBy(GlyphList::SemanticName, Qt::DescendingOrder);
  EXPECT_EQ(Invoke("GlyphListExportAllColumns", Path("all.txt")), std::optional(true));
  // Seven tab-separated columns per row, empty cells kept as adjacent tabs, rows joined by line
  // feeds with none after the last.
  EXPECT_EQ(Contents(Path("all.txt")),
            "843\t0\tfull\tprop\tU+4E00,U+4E01\tb\tg843\n"
            "20\t0\tfull\tprop\t\ta\tg20\n"
            "7\t0\tfull\tprop\tU+0041\t\tg7");
  EXPECT_EQ(Invoke("GlyphListExportCIDOnly", Path("cid.txt")), std::optional(true));
  EXPECT_EQ(Contents(Path("cid.txt")), "843\n20\n7");

  // A single row gives a file with no line feed at all.
  Show({Row("1125", "one")});
  EXPECT_EQ(Invoke("GlyphListExportCIDOnly", Path("cid.txt")), std::optional(true));
  EXPECT_EQ(Contents(Path("cid.txt")), "1125");
  EXPECT_EQ(Invoke("GlyphListExportAllColumns", Path("all.txt")), std::optional(true));
  EXPECT_EQ(Contents(Path("all.txt")), "1125\t0\tfull\tprop\t\tone\tg1125");

  // The suggested name depends only on the list form, not on the name answered last time.
  const QStringList suggested = {"GlyphList-All.txt", "GlyphList-CID.txt",
                                 "GlyphList-CID.txt", "GlyphList-All.txt"};
  ASSERT_EQ(dialogs_.fileRequests.size(), suggested.size());
  for (int i = 0; i < suggested.size(); ++i) {
    EXPECT_EQ(dialogs_.fileRequests[i].suggestedName, suggested[i]);
  }
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(DocumentWindowExportsTest, CancelOrFailureKeepsTheOldFile) {
  Show({Row("1125", "one"), Row("7", "seven")});
  window_->glyphList()->SetSelectedRowIndex(0);
  const char* items[] = {"GlyphListExportAllColumns", "GlyphListExportCIDOnly",
                         "FileExportPNG"};
  for (const char* item : items) {
    QFile old(Path("old"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // An empty answer cancels: the command returns false and the file keeps "old".
    EXPECT_EQ(Invoke(item, QString()), std::optional(false)) << item;
    std::optional<bool> acted;
    {
      const FileSizeLimit full(2);
      // The write inside this scope is expected to fail, as the alerts checked below show; the
      // limit ends before Contents reads the file back.
      acted = Invoke(item, Path("old"));
    }
    // A failed write still counts as acted: the dialog was answered and the error was reported.
    EXPECT_EQ(acted, std::optional(true)) << item;
    EXPECT_EQ(Contents(Path("old")), "old") << item;
  }
  // The picture export answered "old" reports old.png: the extension is added before writing.
  EXPECT_EQ(FileAlerts().join("\n").toStdString(),
            WriteFailures({Path("old"), Path("old"), Path("old.png")}));
  // Each item made two requests (cancel, then the failing write), so request 4 is the first
  // picture dialog, named after the selected row's CID.
  EXPECT_EQ(dialogs_.fileRequests[4].suggestedName, "CID+1125.png");
}

TEST_F(DocumentWindowExportsTest, PictureLeavesTheLiveViewAlone) {
  Show({Row("1125", "one")});
  window_->glyphList()->SetSelectedRowIndex(0);
  GlyphView* view = window_->glyphView();
  // Kept to show that rendering the 800-pixel picture does not resize the live view.
  const QSize size = view->size();
  EXPECT_EQ(Invoke("FileExportPNG", Path("CID+1125.png")), std::optional(true));
  EXPECT_EQ(view->size(), size);
  EXPECT_FALSE(view->HideInfoVOR);
  const PngReadBack png = PngReadBack::FromFile(Path("CID+1125.png"));
  ASSERT_TRUE(png.ok);
  // 800 device-independent pixels times the window's ratio, rounded: a ratio of 1.5 gives 1200
  // pixels per side.
  const int side = qRound(800 * window_->devicePixelRatioF());
  EXPECT_EQ(png.width, side);
  EXPECT_EQ(png.height, side);
}

TEST_F(DocumentWindowExportsTest, PictureNamedWithoutExtensionIsWrittenAsPng) {
  Show({Row("1125", "one")});
  window_->glyphList()->SetSelectedRowIndex(0);
  EXPECT_EQ(Invoke("FileExportPNG", Path("glyph")), std::optional(true));
  EXPECT_TRUE(PngReadBack::FromFile(Path("glyph.png")).ok);
  // The answered name without extension is never written; only glyph.png is.
  EXPECT_FALSE(QFile::exists(Path("glyph")));
  EXPECT_TRUE(FileAlerts().isEmpty());
}

// A failed export must not send the next dialog into the folder it aimed at:
// the Qt dialog lists /proc on the main thread and hangs on /proc/kmsg.
TEST_F(DocumentWindowExportsTest, NextDialogStartsWhereAnExportReallyWrote) {
  // Reset so the first dialog opens in the home folder whatever earlier tests used.
  General::ResetLastDialogFolderForTesting();
  Show({Row("1125", "one")});
  window_->glyphList()->SetSelectedRowIndex(0);
  const struct {
    const char* item;
    QString answer;
  } steps[] = {
      {"GlyphListExportCIDOnly", QStringLiteral("/proc/x.txt")},  // fails
      {"FileExportPNG", QString()},
      {"GlyphListExportCIDOnly", Path("cid.txt")},
      {"GlyphListExportAllColumns", Path("missing/all.txt")},  // fails
      {"FileExportPNG", QString()},
  };
  // Results are ignored; only the folder each dialog opened in is checked.
  for (const auto& step : steps) Invoke(step.item, step.answer);
  QStringList folders;
  for (const auto& request : dialogs_.fileRequests) folders << request.folder;
  const QStringList expected = {QDir::homePath(), QDir::homePath(), QDir::homePath(),
                                folder_.path(), folder_.path()};
  EXPECT_EQ(folders.join("\n").toStdString(), expected.join("\n").toStdString());
  // The two failing writes, one alert each.
  EXPECT_EQ(FileAlerts().size(), 2);
  General::ResetLastDialogFolderForTesting();
}

TEST_F(DocumentWindowExportsTest, TestSheetOnTheDesktopHasACellPerRowUpToTwenty) {
  for (const int count : {0, 3, 20, 23}) {
    QFile::remove(Path("AJ1-Test.PDF"));
    opened_.clear();
    QList<GlyphRow> rows;
    for (int i = 0; i < count; ++i) {
      rows << Row(QString::number(100 + i), "n",
                  QStringLiteral("U+%1").arg(0x4E00 + i, 0, 16));
    }
    Show(rows);
    DocumentWindowTestAccess::MakePDF(*window_);
    // With no rows nothing is written and nothing opened.
    if (count == 0) {
      EXPECT_FALSE(QFile::exists(Path("AJ1-Test.PDF")));
      EXPECT_TRUE(opened_.isEmpty());
      continue;
    }
    EXPECT_EQ(opened_, QStringList{Path("AJ1-Test.PDF")});
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(Path("AJ1-Test.PDF")), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    // A4 in points, 595 by 842.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595, 0.5);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 842, 0.5);
    // Whitespace is removed so each CID+ label is counted however the extracted text breaks its
    // lines.
    const QString text = pdf.getAllText(0).text().remove(QRegularExpression("\\s"));
    // 23 rows still give 20 cells.
    EXPECT_EQ(text.count("CID+"), std::min(count, 20)) << count;
    EXPECT_TRUE(text.contains("U+4e00"));
  }
  EXPECT_TRUE(FileAlerts().isEmpty());
}

}  // namespace
