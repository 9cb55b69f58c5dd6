/*
 * Drives the application through the commands that write the glyph table (column imports, a full
 * import, a reset to the template database, a name saved in the edit sheet, and Glyphs names
 * imported and removed) and checks what the windows show afterwards. The fixture opens two windows
 * on the shipped data. It selects CID+843 in window_ and CID+1125 in other_, and binds the
 * information panel to window_. Commands that ask for a file or folder take their answer from
 * dialogs_, so each test writes that file under the support path before it runs the command. After
 * each write, ExpectOnlyTheTableReread checks that the selection, the labels and the panel text
 * still match.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "app/AppTestEnvironment.h"
#include "glyphdb/Sqlite.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphView.h"
#include "mainwindow/InfoText.h"
#include "panels/InfoPanel.h"
#include "shared/TextArea.h"

namespace {

// Two windows on the shipped data, each with a glyph selected, and the
// information panel fed by the first. Whatever writes the glyph table, the
// selected glyph's view, labels and information text follow at once.
class GlyphTableChangeTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ProvideResources(AllDatabases() + QStringList{"tx", "spot"});
    StartOnShippedData();
    // Starting on shipped data can fail with a fatal assertion; the steps below all need a running
    // app_, so SetUp stops here in that case.
    if (HasFatalFailure()) return;
    app_->windowMenuDefaultUbound = 9;
    // other_ is opened first and window_ last, and the panel is then shown for window_, fed by it
    // and filled from it. PanelText therefore starts out equal to ComposedFor(window_).
    other_ = app_->createNewWindow();
    other_->PressedSearchFieldCID(QStringLiteral("1125"));
    window_ = app_->createNewWindow();
    window_->PressedSearchFieldCID(QStringLiteral("843"));
    app_->ShowInfoPanel(window_);
    app_->InfoP->SetFeed(window_);
    window_->SetInfoToPanel();
  }

  void TearDown() override {
    // Every window and the panel are closed, and deferred deletes are flushed, so the closed
    // widgets are deleted before AppTest::TearDown runs.
    for (DocumentWindow* w : app_->GetAllWindow1()) w->close();
    if (!app_->InfoP.isNull()) app_->InfoP->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppTest::TearDown();
  }

  // Reads the row at the list's current selection, so after a table write it shows what the list
  // holds now rather than what was selected at SetUp.
  const GlyphRow& Selected(DocumentWindow* w) const {
    return w->glyphList()->RowAt(w->glyphList()->SelectedRowIndex());
  }
  QString SelectedCell(DocumentWindow* w, int column) const {
    return w->glyphList()->CellTextAt(w->glyphList()->SelectedRowIndex(), column);
  }
  QString PanelText() const { return app_->InfoP->Text(); }
  // Builds the expected panel text on its own from the selected row's cid and cmap, the panel's
  // AALT setting and fresh database lookups. Equality with PanelText shows that the panel was
  // refreshed from the rewritten table.
  QString ComposedFor(DocumentWindow* w) const {
    return InfoText::Compose(Selected(w).cid, Selected(w).cmap, app_->InfoP->IsSkipAALT(),
                             InfoText::DatabaseLookups());
  }

  // A failed open is only recorded with EXPECT, and the path is still returned, so the command
  // then runs on whatever file is there.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(SupportPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  static void Run(const MenuHandlers& handlers, const char* command) {
    // The command is invoked with -1, and an empty result means no handler took the name.
    // ASSERT_TRUE inside this helper ends only Run, so the calling test goes on after a failed
    // command.
    ASSERT_TRUE(handlers.Invoke(QString::fromLatin1(command), -1).has_value()) << command;
  }

  // The first window shows CID+843 as selected; the second window, and the
  // panel fed by the first, are as they were.
  void ExpectOnlyTheTableReread() {
    EXPECT_EQ(Selected(window_).cid, "843");
    EXPECT_EQ(window_->cidLabel()->text(), "CID+843");
    EXPECT_EQ(PanelText(), ComposedFor(window_));
    EXPECT_EQ(Selected(other_).cid, "1125");
    EXPECT_EQ(other_->cidLabel()->text(), "CID+1125");
  }

  DocumentWindow* window_ = nullptr;
  DocumentWindow* other_ = nullptr;
};

TEST_F(GlyphTableChangeTest, ColumnImportsShowAtOnceInTheSelectedGlyph) {
  struct Case {
    const char* command;
    QByteArray file;
    std::function<void()> expect;
  };
  // Each case writes a one-row tab-separated file for CID+843, runs the import that reads it,
  // checks the column that import changes, and then runs the shared check for both windows and the
  // panel.
  const Case cases[] = {
      {"DevelopImportW", "843\tprop",
       [this] {
         // The advance box hangs from the glyph's own vertical origin now,
         // in the window and in a PNG exported from i
         EXPECT_TRUE(window_->glyphView()->IsProportional());
         EXPECT_TRUE(window_->glyphView()->CurrentScene().proportional);
         EXPECT_EQ(SelectedCell(window_, GlyphList::VWidth), "prop");
       }},
      {"DevelopImportH", "843\t1/2",
       [this] {
         EXPECT_EQ(SelectedCell(window_, GlyphList::HWidth), "1/2");
         // The width cell carries a tag besides its text, and that tag is checked on its own.
         EXPECT_EQ(window_->glyphList()->CellTagAt(
                       window_->glyphList()->SelectedRowIndex(), GlyphList::HWidth),
                   QVariant(2));
       }},
      {"SemanticNameImport", "843\tKana.imported",
       [this] {
         EXPECT_TRUE(window_->nameLabel()->text().contains("Semantic: Kana.imported"));
         EXPECT_EQ(SelectedCell(window_, GlyphList::SemanticName), "Kana.imported");
       }},
      {"DevelopImportVrt2org", "843\t12870",
       [this] { EXPECT_TRUE(window_->nameLabel()->text().endsWith("(CID+12870)")); }},
      {"DevelopImportCMap", "843\t3041",
       [this] {
         // The panel text is printed on failure, and the value imported for CID+843 must replace
         // the old one rather than sit beside it.
         EXPECT_TRUE(PanelText().contains("U+3041")) << PanelText().toStdString();
         EXPECT_FALSE(PanelText().contains("U+3042"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each case overwrites column.csv, and that file is the only answer the import's file dialog
    // gets.
    dialogs_.fileAnswers = {WriteFile("column.csv", c.file)};
    Run(app_->Handlers(), c.command);
    c.expect();
    ExpectOnlyTheTableReread();
  }
}

TEST_F(GlyphTableChangeTest, RebuildShowsTheNewTableAndKeepsRowsItLacks) {
  // A header row and one data row for CID+843. CID+1125 is absent, so the full import has no row
  // for other_'s selection.
  dialogs_.fileAnswers = {WriteFile("Devalop-All.csv",
                                    "cid\tsup\tw\th\tcmap\tname\tglyphs\tvrt2org\n843\t0"
                                    "\tfull\tprop\t3042\tKana.rebuilt\t\t")};
  Run(app_->Handlers(), "DevelopImportAll");
  EXPECT_TRUE(window_->glyphView()->IsProportional());
  EXPECT_TRUE(window_->nameLabel()->text().contains("Semantic: Kana.rebuilt"));
  // CID+1125 is no longer in the table: its window keeps what it showed.
  EXPECT_EQ(Selected(other_).name, "Kanji.r30.c21");
  ExpectOnlyTheTableReread();
  // Exactly one alert is expected during the full import; on failure all alert lines are printed.
  EXPECT_EQ(dialogs_.alerts.size(), 1) << dialogs_.AlertLines().join('\n').toStdString();
}

TEST_F(GlyphTableChangeTest, ResetShowsTheTemplatesValues) {
  {
    // The statement is scoped to its block, so it is destroyed before the window searches again.
    Sqlite::Statement prop(InfoDB::DB(), "UPDATE AJ1 SET h = 'prop' WHERE cid = '843'");
    ASSERT_TRUE(prop.Run());
  }
  // Searching again makes window_ read the changed row, so the view is proportional before the
  // reset is asked for.
  window_->PressedSearchFieldCID(QStringLiteral("843"));
  ASSERT_TRUE(window_->glyphView()->IsProportional());
  {
    QFile copy(SupportPath("AJ1.sqlite"));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // The support copy's modification time is moved one day ahead of now before the reset runs.
    ASSERT_TRUE(copy.setFileTime(QDateTime::currentDateTime().addDays(1),
                                 QFileDevice::FileModificationTime));
  }
  // The reset must report success and bring back the template's value for CID+843, so the
  // proportional state set above is gone.
  ASSERT_TRUE(app_->FileResetDatabaseFiletoOriginalAction());
  EXPECT_FALSE(window_->glyphView()->IsProportional());
  EXPECT_EQ(SelectedCell(window_, GlyphList::VWidth), "full");
  ExpectOnlyTheTableReread();
}

TEST_F(GlyphTableChangeTest,
       NameSavedInTheSheetAndGlyphsNamesImportedAndRemovedShowAtOnce) {
  // The edit sheet is opened through the window's own menu handler table, not through the app's
  // handlers.
  Run(window_->MenuHandlerTable(), "SemanticNameEdit");
  QDialog* sheet = window_->EditWin();
  ASSERT_NE(sheet, nullptr);
  // The new name is typed into the sheet's text area, and the sheet's first button is pressed to
  // save it.
  sheet->findChild<TextArea*>("TextArea1")->setPlainText("Kana.saved");
  sheet->findChild<QPushButton*>("PushButton1")->click();
  EXPECT_TRUE(window_->nameLabel()->text().contains("Semantic: Kana.saved"));
  ExpectOnlyTheTableReread();

  // A Glyphs application whose map names CID+843 only.
  const QString bundle = SupportPath("Glyphs 3.app");
  // Builds a Glyphs application bundle under the support path with a one-line map for CID+843; the
  // folder dialog answers with the bundle.
  const QString resources =
      bundle + "/Contents/PlugIns/OTF.glyphsFileFormat/Contents/Resources";
  ASSERT_TRUE(QDir().mkpath(resources));
  QFile map(resources + "/MapFileAdobeJapan1.txt");
  ASSERT_TRUE(map.open(QIODevice::WriteOnly));
  map.write("843\ta-hira\n");
  map.close();
  dialogs_.folderAnswers = {bundle};
  Run(app_->Handlers(), "FileImportGlyphs");
  EXPECT_EQ(SelectedCell(window_, GlyphList::GlyphsName), "a-hira");
  // Removing the Glyphs names clears both the list cell and the row's glyphs field.
  Run(app_->Handlers(), "FileRemoveGlyphsName");
  EXPECT_EQ(SelectedCell(window_, GlyphList::GlyphsName), "");
  EXPECT_EQ(Selected(window_).glyphs, "");
}

}  // namespace
