/*
 * Drives a ListToolPanel on a FakeDocumentHost, with a 30-row glyph table opened as InfoDB's
 * database and dialogs answered by ScriptedDialogs. Tests set the kind and the text, then press
 * Search, open the gear menu or call RunTool directly. They check what lands in the text area, in
 * newly opened document windows, in the alerts and in the preferences. SetUp fills the table
 * through its own connection, which closes before InfoDB opens the same file. TearDown deletes the
 * panel first, then resets InfoDB, the preferences and the language.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/FakeDocumentHost.h"
#include "common/ScriptedDialogs.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/Sqlite.h"
#include "glyphdb/WholeTable.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "panels/ListToolPanel.h"
#include "panels/ListToolText.h"
#include "shared/Localization.h"
#include "shared/Preferences.h"
#include "shared/SettingButton.h"
#include "shared/TextArea.h"

namespace {

using namespace ListToolText;

// A panel on a fake host, with a small glyph table connected as the glyph
// database and dialogs scripted.
class ListToolPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::SetUserLanguageForTesting(QStringLiteral("en"));
    Preferences::ResetForTesting();
    const QString path = folder_.filePath("AJ1.sqlite");
    {
      // Scoped so this connection is closed once the rows are written, before InfoDB opens the
      // file read-write.
      Sqlite::Connection db;
      ASSERT_TRUE(db.Open(path, Sqlite::OpenMode::Create));
      ASSERT_TRUE(db.Exec(WholeTable::CreateTableStatement()));
      Sqlite::Statement insert(db,
                               QStringLiteral("INSERT INTO AJ1 (cid, sup, w, h, cmap) "
                                              "VALUES (?1, '0', 'full', 'full', ?2)"));
      for (int cid = 1; cid <= 30; ++cid) {
        insert.Reset();
        insert.BindText(1, QString::number(cid));
        // Only CID 12 has a cmap, so a code-point search for 4E00 can match just that row.
        insert.BindText(2, cid == 12 ? QStringLiteral("4E00") : QString());
        ASSERT_TRUE(insert.Run());
      }
    }
    ASSERT_TRUE(InfoDB::DB().Open(path, Sqlite::OpenMode::ReadWrite));
    // The panel is built only after the database is open and the preferences are reset.
    panel_ = new ListToolPanel(host_);
  }
  void TearDown() override {
    // panel_ is already null when a test closed the panel and flushed deferred deletes; deleting a
    // null pointer does nothing.
    delete panel_.data();
    InfoDB::ResetForTesting();
    Preferences::ResetForTesting();
    Localization::SetUserLanguageForTesting(QString());
  }

  TextArea* Text() const { return panel_->listText(); }
  // Looked up by object name, so renaming the button in the panel breaks every test that uses it.
  QPushButton* SearchButton() const {
    return panel_->findChild<QPushButton*>(QStringLiteral("PushButton1"));
  }
  static QStringList Cids(const DocumentWindow* window) {
    QStringList cids;
    for (const GlyphRow& row : window->glyphList()->RowsInOrder()) cids << row.cid;
    return cids;
  }
  // Only a press is sent; in the gear test the menu it opens stays modal inside sendEvent until
  // the zero-delay timer chooses an item, so the captions are filled by the time Press returns.
  static void Press(QWidget* button, Qt::KeyboardModifiers modifiers) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(button, &press);
  }
  QString WriteFile(const QByteArray& bytes) {
    // Each call writes a new numbered file (list1.txt, list2.txt and so on), so no case reads an
    // earlier case's bytes.
    const QString path = folder_.filePath(QStringLiteral("list%1.txt").arg(++files_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile closes when it goes out of scope, which flushes the bytes before the panel reads
    // the path.
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder_;
  FakeDocumentHost host_;
  ScriptedDialogs dialogs_;
  QPointer<ListToolPanel> panel_;
  int files_ = 0;
};

TEST_F(ListToolPanelTest, DesignOfANewPanel) {
  EXPECT_EQ(panel_->windowTitle(), "List Tool");
  const Qt::WindowFlags flags = panel_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Tool));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(panel_->size(), QSize(280, 400));
  EXPECT_EQ(panel_->minimumSize(), QSize(280, 150));
  EXPECT_EQ(panel_->findChild<TextArea*>("TextArea1"), Text());
  EXPECT_EQ(panel_->findChild<QComboBox*>("PopupMenuKind"), panel_->kindPopup());
  ASSERT_NE(panel_->findChild<SettingButton*>("SettingButton1"), nullptr);
  EXPECT_EQ(Text()->font().pixelSize(), 11);
  // Fixed pitch, measured: fontconfig does not flag a monospace face with
  // full-width kanji as fixed pitch.
  const QFontMetricsF metrics(Text()->font());
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
            metrics.horizontalAdvance(QLatin1Char('M')));
  EXPECT_FALSE(Text()->LineWraps());
  EXPECT_TRUE(Text()->tabChangesFocus());
  EXPECT_EQ(SearchButton()->text(), "Search");
  EXPECT_FALSE(SearchButton()->isEnabled());
  EXPECT_EQ(panel_->Kind(), kKindCid);

  // The text area follows every edge, the gear the right one.
  panel_->resize(400, 500);
  // Geometry is checked after show at 400x500: the text area overhangs each side by one pixel (x
  // -1, width 402), and the gear's right edge is 5 pixels in from the panel's (375 + 20 = 395).
  panel_->show();
  EXPECT_EQ(Text()->geometry(), QRect(-1, 38, 402, 450));
  EXPECT_EQ(panel_->findChild<SettingButton*>()->geometry(), QRect(375, 10, 20, 20));
}

TEST_F(ListToolPanelTest, SearchIsEnabledByAnyText) {
  // Whitespace alone is enough: Search depends on the text being non-empty, not on it naming a
  // glyph.
  Text()->setPlainText(" \n");
  EXPECT_TRUE(SearchButton()->isEnabled());
  // Search tracks the text however it changes: setPlainText, SetSolvedText or a typed key.
  Text()->SetSolvedText(QString());
  EXPECT_FALSE(SearchButton()->isEnabled());
  QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  QCoreApplication::sendEvent(Text(), &key);
  EXPECT_TRUE(SearchButton()->isEnabled());
}

TEST_F(ListToolPanelTest, EachSearchOpensANumberedWindowListingTheLines) {
  const struct {
    int kind;
    const char* text;
    QStringList cids;
  } searches[] = {
      {kKindCid, "12\n\n12\nx", {"12", "12"}},
      {kKindCodePoint, "U+4E00\nu+4e00\n4e00", {"12", "12", "12"}},
      {kKindCid, " \n\n ", {}},                // an empty window with the count 0
      {kKindCid, "3\n1\n2", {"3", "1", "2"}},  // line order, unsorted
  };
  int number = 0;
  // The panel and host persist across iterations, so the Nth search opens the Nth window, whose
  // title carries N.
  for (const auto& search : searches) {
    panel_->SetKind(search.kind);
    Text()->setPlainText(QString::fromUtf8(search.text));
    SearchButton()->click();
    ++number;
    const QList<DocumentWindow*> windows = host_.DocumentWindows();
    // Every click adds exactly one window, including a search that finds nothing.
    ASSERT_EQ(windows.size(), number);
    const DocumentWindow* window = windows.last();
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Find with List Tool %1").arg(number));
    EXPECT_EQ(Cids(window), search.cids) << search.text;
    EXPECT_EQ(window->countLabel()->text(), QString::number(search.cids.size()));
    // A fresh result window has no row selected, even when rows were found.
    EXPECT_EQ(window->glyphList()->SelectedRowIndex(), -1);
  }
  // The panel's text stays for the next search.
  EXPECT_EQ(Text()->toPlainText(), "3\n1\n2");
  EXPECT_TRUE(dialogs_.alerts.isEmpty());
}

TEST_F(ListToolPanelTest, GearOpensTheToolsMenuBelowItAndRunsTheChoice) {
  panel_->move(100, 100);
  panel_->show();
  Text()->setPlainText("1-20");
  auto* gear = panel_->findChild<SettingButton*>();
  QStringList captions;
  QList<bool> enabled;
  QPoint at;
  // The zero-delay timer fires inside the modal loop of the menu that Press opens, the one moment
  // the popup can be inspected and driven.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    at = menu->pos();
    for (QAction* action : menu->actions()) {
      // Separators are recorded as a dash and left out of the enabled list, so the four flags
      // cover the four real items.
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
      if (!action->isSeparator()) enabled << action->isEnabled();
    }
    // Chosen as the keyboard chooses it.
    menu->setActiveAction(menu->actions().first());
    // Return on the active first item runs Generate Sequential Number for CIDs, which turns 1-20
    // into twenty lines.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
  });
  Press(gear, Qt::NoModifier);
  EXPECT_EQ(captions,
            QStringList({"Generate Sequential Number - CID", "Ascending Sort - CID",
                         "Remove Duplicates", "-", "Read File..."}));
  EXPECT_EQ(enabled, QList<bool>({true, true, true, true}));
  // The menu's position is compared with ToolsMenuCorner applied to the panel's global origin and
  // the gear's geometry.
  EXPECT_EQ(at, ToolsMenuCorner(panel_->mapToGlobal(QPoint(0, 0)), gear->geometry()));
  EXPECT_EQ(Text()->toPlainText().split('\n').size(), 20);
  // One Undo takes the whole result back.
  Text()->undo();
  EXPECT_EQ(Text()->toPlainText(), "1-20");

  // With Ctrl held the gear does nothing.
  bool opened = false;
  // If a popup did appear, closing it here keeps its modal loop from blocking the test.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      opened = true;
      popup->close();
    }
  });
  Press(gear, Qt::ControlModifier);
  // Lets the pending timer run, since no menu loop was entered to run it.
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(ListToolPanelTest, ToolsRewriteTheTextAsOneUndoableStep) {
  const struct {
    int kind;
    int tag;
    const char* before;
    const char* after;
  } cases[] = {
      {kKindCid, kTagGenerate, "1-3, 7", "1\n2\n3\n7"},
      {kKindCodePoint, kTagGenerate, "4e00-4e02", "4E00\n4E01\n4E02"},
      {kKindCid, kTagSort, "10\n9\n100", "9\n10\n100"},
      {kKindCodePoint, kTagSort, "U+4E00\n3042", "3042\n4E00"},
      {kKindCharacter, kTagRemoveDuplicates, "漢\n字\n漢", "漢\n字"},
      {kKindCharacter, kTagGenerate, "1-3", "1-3"},  // no generator for characters
      {kKindCharacter, kTagSort, "b\na", "b\na"},
  };
  for (const auto& c : cases) {
    panel_->SetKind(c.kind);
    Text()->setPlainText(QString::fromUtf8(c.before));
    // RunTool is called by tag, bypassing the menu, so items that are disabled for the character
    // kind still run and must leave the text as it was.
    panel_->RunTool(c.tag);
    EXPECT_EQ(Text()->toPlainText(), QString::fromUtf8(c.after)) << c.before;
    Text()->undo();
    // Undo restoring the exact input shows each tool's rewrite is one undo step, not a series of
    // edits.
    EXPECT_EQ(Text()->toPlainText(), QString::fromUtf8(c.before)) << c.before;
  }
}

TEST_F(ListToolPanelTest, ARangeOfTooManyLinesIsRefusedWithTheTextUnchanged) {
  panel_->SetKind(kKindCodePoint);
  // 0 to 10FFFF is 1,114,112 lines, over the million that the generators accept, so the tool
  // refuses.
  Text()->setPlainText("0-10FFFF");
  panel_->RunTool(kTagGenerate);
  EXPECT_EQ(Text()->toPlainText(), "0-10FFFF");
  ASSERT_EQ(dialogs_.alerts.size(), 1);
  EXPECT_EQ(dialogs_.alerts[0].message, kToo_many_lines());
}

TEST_F(ListToolPanelTest, ReadFileReplacesTheTextWithTheFilesLines) {
  // A folder whose name looks like a text file; choosing it makes the read fail as not a file.
  const QString folder = folder_.filePath(QStringLiteral("folder.txt"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const struct {
    QByteArray bytes;  // empty: the dialog is cancelled
    QString path;      // chosen instead of a file of the bytes when set
    const char* text;  // the panel's text afterwards
    QString alert;     // message and explanation of the alert shown, if any
  } cases[] = {
      {"1\n2\n", {}, "1\n2", {}},
      {"1\r\n2\r\n\r\n\r\n", {}, "1\n2", {}},
      {"1\r2\r", {}, "1\n2", {}},
      {"\xEF\xBB\xBF"
       "12\n4E00",
       {},
       "12\n4E00",
       {}},  // the byte-order mark is dropped
      {"\n  \n1\n\n2  \n \n", {}, "1\n\n2", {}},
      // Refused files say why.
      {"1\n\xFF\xFE\n2", {}, "old", "Error accessing file.|The file is not UTF-8 text."},
      {{}, folder, "old", "Error accessing file.|Not a file: " + folder},
      {QByteArray(), {}, "old", {}},
  };
  // Each case starts from the text old with no alerts, so a refused file shows up as old left in
  // place plus the alert recorded for it.
  for (const auto& c : cases) {
    Text()->setPlainText("old");
    dialogs_.alerts.clear();
    // A set path wins; otherwise empty bytes make the file dialog answer an empty string, taken as
    // Cancel, and any other bytes are written to a fresh file whose path becomes the answer.
    dialogs_.fileAnswers = {!c.path.isEmpty()   ? c.path
                            : c.bytes.isEmpty() ? QString()
                                                : WriteFile(c.bytes)};
    panel_->RunTool(kTagReadFile);
    EXPECT_EQ(Text()->toPlainText(), QString::fromUtf8(c.text)) << c.bytes.toStdString();
    QStringList shown;
    for (const DialogSeam::Alert& alert : dialogs_.alerts)
      shown << alert.message + '|' + alert.explanation;
    EXPECT_EQ(shown.join('/'), c.alert) << c.bytes.toStdString();
    // Read File reports through alerts only, never through the plain message dialog.
    EXPECT_TRUE(dialogs_.messages.isEmpty());
  }
  // Reading a file can be taken back like the other tools.
  Text()->setPlainText("old");
  dialogs_.fileAnswers = {WriteFile("new\n")};
  panel_->RunTool(kTagReadFile);
  EXPECT_EQ(Text()->toPlainText(), "new");
  Text()->undo();
  EXPECT_EQ(Text()->toPlainText(), "old");
  // A file that vanished after it was chosen changes nothing.
  dialogs_.fileAnswers = {folder_.filePath("gone.txt")};
  panel_->RunTool(kTagReadFile);
  EXPECT_EQ(Text()->toPlainText(), "old");
}

// The cursor over the application at a moment: the override's shape, or none.
QString CursorNow() {
  // Only the application's override cursor is read, so none means no override is active.
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor == nullptr ? QStringLiteral("none") : QString::number(cursor->shape());
}

// Passes every dialog on to the scripted one and notes the cursor it is
// shown under.
class CursorAtDialogs final : public DialogSeam::Provider {
 public:
  // Installing in the constructor and reinstalling the scripted provider in the destructor limits
  // the interception to this object's lifetime; the scripted dialogs still record and answer every
  // call.
  explicit CursorAtDialogs(ScriptedDialogs& scripted) : scripted_(scripted) {
    DialogSeam::Install(this);
  }
  ~CursorAtDialogs() override { DialogSeam::Install(&scripted_); }
  bool ShowAlert(const DialogSeam::Alert& alert) override {
    // The cursor is sampled before forwarding, at the moment the dialog would be on screen.
    seen << CursorNow();
    return scripted_.ShowAlert(alert);
  }
  void ShowMessage(const QString& text) override {
    seen << CursorNow();
    scripted_.ShowMessage(text);
  }
  QString ChooseSaveFile(const QString& name, const QString& extension,
                         const QString& folder, QWidget* parent) override {
    seen << CursorNow();
    return scripted_.ChooseSaveFile(name, extension, folder, parent);
  }
  QString ChooseOpenFile(const QString& extension, const QString& folder,
                         QWidget* parent) override {
    seen << CursorNow();
    return scripted_.ChooseOpenFile(extension, folder, parent);
  }
  QString ChooseFolder(const QString& prompt, const QString& folder,
                       QWidget* parent) override {
    seen << CursorNow();
    return scripted_.ChooseFolder(prompt, folder, parent);
  }
  // One entry per dialog, in call order, each a CursorNow result.
  QStringList seen;

 private:
  ScriptedDialogs& scripted_;
};

// A tool over a long list takes seconds on the main thread: the busy cursor
// shows while it rewrites the text, and is gone once it is done. Dialogs,
// the open dialog and the alerts about the work, keep the ordinary cursor.
TEST_F(ListToolPanelTest, ToolsAndReadFileShowTheBusyCursorWhileTheyRun) {
  const QString busy = QString::number(Qt::WaitCursor);
  QStringList atChange;
  // Records the override cursor at every text change, showing whether the rewrite ran under the
  // busy cursor.
  QObject::connect(Text(), &TextArea::textChanged, [&] { atChange << CursorNow(); });
  CursorAtDialogs dialogs(dialogs_);
  const struct {
    int tag;
    QByteArray file;  // read by Read File
    QStringList atChange;
    QStringList atDialogs;
  } cases[] = {
      {kTagGenerate, {}, {busy}, {}},
      {kTagSort, {}, {busy}, {}},
      {kTagRemoveDuplicates, {}, {busy}, {}},
      {kTagReadFile, "7\n8\n", {busy}, {"none"}},
      // Refused: the alert comes with the ordinary cursor, the text stays.
      {kTagReadFile, "\xFF\xFE", {}, {"none", "none"}},
  };
  for (const auto& c : cases) {
    // Every case starts from the same text with the kind left at CID, so each tool changes it:
    // generate expands 1-2, sort reorders, and duplicate removal drops the second 3.
    Text()->setPlainText("3\n1-2\n3");
    atChange.clear();
    dialogs.seen.clear();
    // Only Read File consults the file dialog, so only it needs an answer.
    if (c.tag == kTagReadFile) dialogs_.fileAnswers = {WriteFile(c.file)};
    panel_->RunTool(c.tag);
    // One edit may be reported as several changes; each came under the cursor.
    atChange.removeDuplicates();
    EXPECT_EQ(atChange, c.atChange) << c.tag;
    EXPECT_EQ(dialogs.seen, c.atDialogs) << c.tag;
    // After each run no override is left, on success and on refusal alike.
    EXPECT_EQ(CursorNow(), "none") << c.tag;
  }
  // A range of too many lines is refused in an alert, also without it.
  panel_->SetKind(kKindCodePoint);
  Text()->setPlainText("0-10FFFF");
  dialogs.seen.clear();
  panel_->RunTool(kTagGenerate);
  // The refusal alert is shown under no override cursor.
  EXPECT_EQ(dialogs.seen, QStringList{"none"});
  EXPECT_EQ(CursorNow(), "none");
}

TEST_F(ListToolPanelTest, ClosingKeepsTheFrameAndKindInThePreferences) {
  // The position is read from the geometry after show, while the size is expected exactly as set.
  panel_->setGeometry(150, 160, 320, 300);
  panel_->SetKind(kKindCharacter);
  panel_->show();
  bool closed = false;
  QObject::connect(panel_, &ListToolPanel::Closed, [&] { closed = true; });
  const QRect frame = panel_->geometry();
  panel_->close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(Preferences::pListToolPanelXYWH,
            Preferences::PanelFrame({frame.x(), frame.y(), 320, 300}));
  EXPECT_EQ(Preferences::pListToolKind, kKindCharacter);
  // Closing schedules the panel's deletion; flushing deferred deletes shows that close ends by
  // deleting the panel, not just hiding it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(panel_.isNull());  // the panel and its text are gone
}

}  // namespace
